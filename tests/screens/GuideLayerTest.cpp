/*
 * Drives the guide overlay through touches, layouts and events and checks what it draws, what it
 * lets through and what it posts. Each test writes its sub-steps as JSON into the guide table,
 * opens one through UiManager and then inspects the overlay's child nodes or taps the screen.
 * Three recorders collect the effects: a full-screen button under the overlay counts the taps that
 * get through, and two event listeners store the posted event names and pause values. The
 * recorders fill up over a test, so a test that loops over cases has to clear the ones it compares
 * per case. The tables have to be loaded before an overlay is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextBMFont.h"
#include "screens/GuideLayer.h"
#include "state/GlobalData.h"
#include "support/UiTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Looks at direct children and not at deeper descendants, so a mask inside a clipping node is
// found by asking the clipping node and not the overlay. The cast also accepts subclasses of T.
// The result keeps the child order, which lets a test compare by index.
template <typename T>
std::vector<T*> childrenOf(Node* node) {
    std::vector<T*> found;
    for (Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// The overlay over a game that counts the taps reaching it, with the guide sheet's arrows, the frame
// picture, the dialogue and hand layouts, and texts up to "text560". The hand's "Clicked" shrinks its finger
// over half a second; "clickeddown" turns it by 30 degrees over half a second.
class GuideLayerTest : public testing_support::UiTest {
protected:
    // The base fixture goes first because the scene and director used further down belong to it.
    // The recording host is installed before any overlay exists, so calls made while one is being
    // created are captured too.
    void SetUp() override {
        UiTest::SetUp();
        m_host = std::make_shared<RecordingHost>();
        HostBridge::setBackend(m_host);
        // Both arrows are 200 long on their main side. The drag test relies on that: an arrow
        // stretched over 503.59 points must have a scale of 503.59 / 200 = 2.518.
        addFrame(GuideLayer::kVerticalArrow, 40.0f, 200.0f);
        addFrame(GuideLayer::kHorizontalArrow, 200.0f, 40.0f);
        writeAsset(std::string("res/") + GuideLayer::kFramePicture, pngBytes(64, 64));
        FileUtils::getInstance()->addSearchPath("res");
        FileUtils::getInstance()->addSearchPath("res/AllRes/Data");

        LayoutBuilder dialogue(GuideLayer::kDialogueLayout);
        dialogue.size(1664.0f, 768.0f);
        // Both labels are children of the picture. A layout without "Person_Image" therefore has
        // no labels either, which the test of lacking widgets depends on.
        LayoutNodeBuilder person = dialogue.image("Person_Image").at(400.0f, 200.0f).size(300.0f, 300.0f);
        person.label("Dialogue_Label", "", "describe.fnt").at(150.0f, 250.0f);
        person.label("Next_Label", "", "describe.fnt").at(150.0f, 40.0f);
        dialogue.registerLayout();

        LayoutBuilder hand(GuideLayer::kHandLayout);
        hand.image("Finger_Image").size(60.0f, 80.0f);
        hand.animation("Clicked", 0, 30);
        hand.animation("clickeddown", 30, 60);
        // Thirty frames last half a second, so 0.25 s into "Clicked" is frame 15 and the scale is
        // halfway between 1.0 and 0.5, at 0.75. In the same way 0.25 s into "clickeddown" is frame
        // 45, with a rotation of 15 degrees.
        hand.track("Finger_Image", TimelineProperty::Scale).key(0, 1.0f, 1.0f).key(30, 0.5f, 0.5f);
        hand.track("Finger_Image", TimelineProperty::Rotation).key(30, 0.0f).key(60, 30.0f);
        hand.registerLayout();

        std::string texts = "[";
        // The text of "text100" is "t100", so a label's string tells which row it came from. The
        // last row alone has the type "label"; the tap line must end up with "label.fnt" although
        // its layout names "describe.fnt", which shows that the font follows the text's row.
        for (int i = 1; i <= 560; ++i) {
            if (i > 1) texts += ",";
            const std::string type = i == 560 ? "label" : "describe";
            texts += "{\"name\": \"text" + std::to_string(i) + "\", \"Type\": \"" + type +
                     "\", \"Chinese\": \"t" + std::to_string(i) + "\"}";
        }
        writeAsset("res/AllRes/Data/Language.json", texts + "]");
        GlobalData::shareGlobalData()->setcurLanguage("Chinese");

        // The game under the overlay: a full-screen button that counts the taps reaching it.
        Button* game = Button::create();
        // With its centre at (832, 384) the button covers 0 to 1664 by 0 to 768, the whole screen,
        // so a tap at any tested point counts unless the overlay swallows it.
        game->setContentSize(Size(1664.0f, 768.0f));
        game->setPosition(Vec2(832.0f, 384.0f));
        game->addClickEventListener([this](Ref*) { ++m_gameTaps; });
        scene()->addChild(game);

        EventDispatcher* dispatcher = director()->getEventDispatcher();
        // The user data is read as a C string and copied into a std::string at once, so the record
        // does not depend on how long the sender keeps its buffer.
        dispatcher->addCustomEventListener("Event_UpdateGuideData", [this](EventCustom* event) {
            m_posted.emplace_back(static_cast<const char*>(event->getUserData()));
        });
        // This event carries a pointer to an int, unlike the one above. The value is read inside
        // the handler, while the sender's variable still exists.
        dispatcher->addCustomEventListener("Event_GuidePauseGame", [this](EventCustom* event) {
            m_pauses.push_back(*static_cast<int*>(event->getUserData()));
        });
    }

    // The backend and the singletons are dropped before the base fixture, so the next test starts
    // with no tables, store or host left from this one.
    void TearDown() override {
        HostBridge::reset();
        DataManager::destroyInstance();
        GlobalData::destroyGlobalData();
        UiTest::TearDown();
    }

    // One guide row ("sid" 1, "lv" 1) of these sub-steps, as JSON objects, and the texts; an overlay shown
    // before goes with the tables it was read from.
    void loadGuide(const std::vector<std::string>& subSteps) {
        UiManager::CloseGuide();
        // The closing brackets added when the file is written end the sub-step array, the row and
        // the table. As this is the table's single row, the tests address it as step 0.
        std::string row = R"([{"mainstep": 1, "sid": 1, "lv": 1, "substep": [)";
        for (size_t i = 0; i < subSteps.size(); ++i) row += (i ? "," : "") + subSteps[i];
        writeAsset("res/AllRes/Data/guide.json", row + "]}]");
        // The tables live in the singleton, so it is destroyed after the file is written. The new
        // instance starts empty, which is why "Language" is read again as well, although its file
        // has not changed.
        DataManager::destroyInstance();
        DataManager* data = DataManager::shareDataManager();
        for (const char* table : {"Language", "guide"}) {
            data->readDataFromFile(table);
            data->initTableDataKey(table);
        }
    }

    // Returns the overlay found in the scene by its name and not the call's own result, so a null
    // pointer means that none is on the scene afterwards.
    GuideLayer* show(int subStep) {
        UiManager::ShowGuidebyStep(0, subStep);
        return overlay();
    }
    GuideLayer* overlay() const { return scene()->getChildByName<GuideLayer*>("guidelayer"); }

    // Adds up comparisons, each worth 0 or 1. It counts from the start of the test, since the
    // recorded calls are not cleared in between.
    int hostCalls(const std::string& name) const {
        int count = 0;
        for (const auto& call : m_host->calls()) count += call.method.name == name;
        return count;
    }

    // The fixture keeps its own reference so that it can read the calls recorded through the
    // bridge. GoogleTest builds a new fixture object for each test, so the counters below start
    // out empty every time.
    std::shared_ptr<RecordingHost> m_host;
    int m_gameTaps = 0;
    std::vector<std::string> m_posted;
    std::vector<int> m_pauses;
};

// Covers x 600 to 800 and y 300 to 400, with its centre at (700, 350). The shield, stencil and
// hand positions expected below all derive from these numbers.
const char* const kRect = R"("rectx": 600, "recty": 300, "rectwidth": 200, "rectheight": 100)";

// Takes the fields without braces, so a test can join fragments such as the rectangle before
// wrapping them.
std::string subStep(const std::string& fields) {
    return "{" + fields + "}";
}

// Every case loads its own one-step guide, taps once and compares two independent results: whether
// the button underneath was hit and which events were posted.
TEST_F(GuideLayerTest, TheTouchTableDecidesWhatReachesTheGame) {
    struct TouchCase {
        const char* what;
        std::string fields;
        Vec2 point;
        bool reachesGame;
        std::vector<std::string> posted;
    };
    const std::string rect = kRect;
    // Types 1 and 2 pass a tap inside the rectangle and hold back one outside it, and post nothing
    // themselves. Without a rectangle, or with a lock, even (650, 350) is held back. Type 0 holds
    // back every tap and posts its event wherever it lands, unless it is locked. Type 5 stands for
    // a value with no rule of its own: a tap outside its rectangle still reaches the game.
    const TouchCase cases[] = {
        {"click inside", R"("type": 1, "event": "C", )" + rect, Vec2(650, 350), true, {}},
        {"click outside", R"("type": 1, "event": "C", )" + rect, Vec2(100, 100), false, {}},
        {"drag inside", R"("type": 2, "event": "D", )" + rect, Vec2(790, 310), true, {}},
        {"drag outside", R"("type": 2, "event": "D", )" + rect, Vec2(1500, 700), false, {}},
        {"click without a rectangle", R"("type": 1, "event": "C")", Vec2(650, 350), false, {}},
        {"locked click inside", R"("type": 1, "lock": 1, "event": "C", )" + rect, Vec2(650, 350), false, {}},
        {"dialogue inside",
         R"("type": 0, "text": "text100", "event": "T", )" + rect,
         Vec2(650, 350),
         false,
         {"T"}},
        {"dialogue anywhere",
         R"("type": 0, "text": "text100", "event": "T", )" + rect,
         Vec2(100, 700),
         false,
         {"T"}},
        {"dialogue without text", R"("type": 0, "event": "T")", Vec2(100, 700), false, {"T"}},
        {"locked dialogue",
         R"("type": 0, "lock": 1, "text": "text100", "event": "T")",
         Vec2(100, 700),
         false,
         {}},
        {"unknown type", R"("type": 5, "event": "X", )" + rect, Vec2(100, 100), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadGuide({subStep(c.fields)});
        ASSERT_NE(show(0), nullptr);
        // Cleared after the overlay is up, so the comparison sees the effects of the tap alone and
        // not those of earlier cases.
        m_gameTaps = 0;
        m_posted.clear();
        tap(c.point);
        EXPECT_EQ(m_gameTaps, c.reachesGame ? 1 : 0);
        EXPECT_EQ(m_posted, c.posted);
        UiManager::CloseGuide();
        // Lets a frame run with the overlay closed before the next case builds another one.
        step();
    }
}

// The first sub-step is checked piece by piece: frame, shields, mask and hand. The second differs
// just in its lock, so the missing hand can be put down to that.
TEST_F(GuideLayerTest, AClickStepFramesItsRectangleShieldsAroundItAndPointsTheHandAtItsCentre) {
    loadGuide({subStep(R"("type": 1, "event": "C", )" + std::string(kRect)),
               subStep(R"("type": 1, "lock": 1, "event": "C", )" + std::string(kRect))});
    GuideLayer* layer = show(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(hostCalls("hideBanner"), 1);
    EXPECT_EQ(hostCalls("hideNative"), 1);

    auto frames = childrenOf<ImageView>(layer);
    ASSERT_EQ(frames.size(), 1u);
    ImageView* frame = frames[0];
    EXPECT_EQ(frame->getPictureName(), GuideLayer::kFramePicture);
    EXPECT_TRUE(frame->isScale9Enabled());
    EXPECT_EQ(frame->getCapInsets(), Rect(17, 17, 1, 1));
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0, 0));
    // The frame is one point larger than the rectangle on each side: 600 - 1 = 599 for the left
    // edge and 200 + 2 = 202 for the width, and likewise 299 and 102 vertically.
    EXPECT_EQ(frame->getPosition(), Vec2(599, 299));
    EXPECT_EQ(frame->getContentSize(), Size(202, 102));
    EXPECT_EQ(frame->getOpacity(), 150);

    struct Shield {
        const char* side;
        Rect area;
    };
    // The four areas meet without overlapping and leave the rectangle itself free. Above starts at
    // 300 + 100 = 400 and is 768 - 400 = 368 high; right starts at 600 + 200 = 800 and is 1664 -
    // 800 = 864 wide. The order counts, because the panels are compared by index.
    const Shield shields[] = {{"left", Rect(0, 0, 600, 768)},
                              {"above", Rect(600, 400, 200, 368)},
                              {"right", Rect(800, 0, 864, 768)},
                              {"below", Rect(600, 0, 200, 300)}};
    auto panels = childrenOf<engine::Panel>(layer);
    ASSERT_EQ(panels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(shields[i].side);
        EXPECT_EQ(panels[i]->getBoundingBox(), shields[i].area);
        EXPECT_TRUE(panels[i]->isTouchEnabled());
    }

    auto clippers = childrenOf<ClippingNode>(layer);
    ASSERT_EQ(clippers.size(), 1u);
    // An inverted clipper draws its content outside the stencil. The dark layer covers the whole
    // screen and the stencil has the rectangle's corners, so the rectangle stays bright.
    EXPECT_TRUE(clippers[0]->isInverted());
    EXPECT_EQ(clippers[0]->getAlphaThreshold(), 0.0f);
    auto* stencil = dynamic_cast<DrawNode*>(clippers[0]->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getShapes().size(), 1u);
    EXPECT_EQ(stencil->getShapes()[0].points,
              (std::vector<Vec2>{Vec2(600, 300), Vec2(600, 400), Vec2(800, 400), Vec2(800, 300)}));
    auto masks = childrenOf<LayerColor>(clippers[0]);
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0]->getFillColor(), Color4B(0, 0, 0, 150));
    EXPECT_EQ(masks[0]->getContentSize(), Size(1664, 768));

    Node* hand = findNode("Finger_Image", layer);
    ASSERT_NE(hand, nullptr);
    // The finger is a child of the hand layout's root, and it is the root that gets placed: 600 +
    // 200 / 2 = 700 and 300 + 100 / 2 = 350.
    EXPECT_EQ(hand->getParent()->getPosition(), Vec2(700, 350));
    stepSeconds(0.25f);
    EXPECT_NEAR(hand->getScale(), 0.75f, 0.02f);
    stepSeconds(0.5f);  // "Clicked" loops
    // At 0.75 s the second pass is again at its frame 15, hence the same 0.75. An animation played
    // once would have stayed at 0.5.
    EXPECT_NEAR(hand->getScale(), 0.75f, 0.02f);

    // The new overlay replaces the old one, so the frame, hand and other nodes fetched above must
    // not be used from here on.
    layer = show(1);  // locked: no hand
    EXPECT_EQ(findNode("Finger_Image", layer), nullptr);
    EXPECT_EQ(childrenOf<engine::Panel>(layer).size(), 4u);
}

// Goes through three dialogues: with text and a rectangle, without text, and locked. They differ
// in the picture, the tap line and the kind of mask.
TEST_F(GuideLayerTest, ADialogueShowsItsTextAndPulsesTheTapLineUnlessLocked) {
    loadGuide({subStep(R"("type": 0, "text": "text100", "event": "T", )" + std::string(kRect)),
               subStep(R"("type": 0, "event": "T")"),
               subStep(R"("type": 0, "lock": 1, "text": "text100", "event": "T")")});
    GuideLayer* layer = show(0);
    ASSERT_NE(layer, nullptr);
    auto* text = find<TextBMFont>("Dialogue_Label", layer);
    auto* next = find<TextBMFont>("Next_Label", layer);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(findNode("Person_Image", layer)->isVisible());
    EXPECT_EQ(text->getString(), "t100");
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->getString(), "t560");
    EXPECT_EQ(next->getFntFile(), "label.fnt");
    // Samples at 0.5, 1.0, 1.5 and 2.0 s alternate between 1.0 and 1.25. The second pair proves
    // the repetition: a pulse that ended after the first pair would still be at 1.25 at the third
    // sample.
    const std::pair<float, float> pulse[] = {{0.5f, 1.0f}, {0.5f, 1.25f}, {0.5f, 1.0f}, {0.5f, 1.25f}};
    for (const auto& [seconds, scale] : pulse) {
        stepSeconds(seconds);
        EXPECT_NEAR(next->getScale(), scale, 0.01f);
    }
    EXPECT_EQ(childrenOf<ClippingNode>(layer).size(), 1u);  // the rectangle shows through
    EXPECT_EQ(childrenOf<ImageView>(layer).size(), 1u);
    // A dialogue has no shields even when it has a rectangle, because a tap at any point has to
    // complete it and must not reach the game.
    EXPECT_TRUE(childrenOf<engine::Panel>(layer).empty());

    layer = show(1);  // no text: only the mask, over the whole screen
    EXPECT_FALSE(findNode("Person_Image", layer)->isVisible());
    EXPECT_TRUE(childrenOf<ClippingNode>(layer).empty());
    EXPECT_TRUE(childrenOf<ImageView>(layer).empty());
    // Here the dark layer is a direct child of the overlay; with a rectangle it sits inside the
    // clipping node instead.
    ASSERT_EQ(childrenOf<LayerColor>(layer).size(), 1u);
    EXPECT_EQ(childrenOf<LayerColor>(layer)[0]->getFillColor(), Color4B(0, 0, 0, 150));

    layer = show(2);  // locked: no tap line
    EXPECT_TRUE(findNode("Person_Image", layer)->isVisible());
    EXPECT_FALSE(find<TextBMFont>("Next_Label", layer)->isVisible());
    // Being hidden is not enough: the pulse must not have been started on the invisible label
    // either.
    EXPECT_EQ(find<TextBMFont>("Next_Label", layer)->getNumberOfRunningActions(), 0u);
}

// Each case registers the dialogue layout again with one widget left out. The overlay must still
// come up, name the missing widget in the log and react to the tap.
TEST_F(GuideLayerTest, ADialogueLayoutLackingAWidgetLogsItAndTheTapStillCompletesTheStep) {
    struct LackingCase {
        const char* lacking;
        bool tapLine;  // the tap line still shows and pulses
    };
    // Without the picture the tap line is gone too, since it is the picture's child. Without the
    // text label it has to go on pulsing.
    const LackingCase cases[] = {{"Dialogue_Label", true}, {"Next_Label", false}, {"Person_Image", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        const std::string lacking = c.lacking;
        LayoutBuilder dialogue(GuideLayer::kDialogueLayout);
        dialogue.size(1664.0f, 768.0f);
        if (lacking != "Person_Image") {
            LayoutNodeBuilder person = dialogue.image("Person_Image").at(400.0f, 200.0f).size(300.0f, 300.0f);
            if (lacking != "Dialogue_Label")
                person.label("Dialogue_Label", "", "describe.fnt").at(150.0f, 250.0f);
            if (lacking != "Next_Label") person.label("Next_Label", "", "describe.fnt").at(150.0f, 40.0f);
        }
        dialogue.registerLayout();
        loadGuide({subStep(R"("type": 0, "text": "text100", "event": "T")")});
        m_posted.clear();

        // The capture spans just the creation of the overlay, so lines logged while the tables
        // load are not counted.
        Log::startCapture();
        GuideLayer* layer = show(0);
        const std::vector<std::string> lines = Log::stopCapture();
        ASSERT_NE(layer, nullptr);
        const std::string line = std::string(GuideLayer::kDialogueLayout) + ": no widget \"" + lacking + "\"";
        // Counts the line naming this one widget. Without the picture the labels are absent too,
        // but lines about them do not enter into the count.
        EXPECT_EQ(linesWith(lines, line), 1);
        auto* next = find<TextBMFont>("Next_Label", layer);
        // The pointer is tested first, as the label does not exist in two of the three cases. The
        // tap line counts as working when it is both visible and animated.
        EXPECT_EQ(next && next->isVisible() && next->getNumberOfRunningActions() > 0, c.tapLine);
        tap(Vec2(100, 100));
        EXPECT_EQ(m_posted, std::vector<std::string>{"T"});
        // This counter is not reset between the cases, so it also covers the taps of the earlier
        // ones.
        EXPECT_EQ(m_gameTaps, 0);
    }
}

// The first part checks the still picture of the arrow for several directions; the second follows
// the hand through two passes of its animation.
TEST_F(GuideLayerTest, ADragHintPointsTheArrowAlongTheDragAndWalksTheHandAtFiveHundredPointsASecond) {
    struct DragCase {
        Vec2 start, end;
        const char* arrow;
        bool flippedX, flippedY;
        Vec2 anchor;
        float rotation;
        float scaleX, scaleY;
    };
    // The lengths come from Pythagoras: the root of 500² + 60² is 503.587 and the root of 20² +
    // 400² is 400.4997.
    const float d1 = 503.5871f;  // (400, 200) to (900, 260)
    const float d2 = 400.4997f;  // (800, 600) to (820, 200)
    // In these cases the larger of the two distances selects the arrow. The horizontal one is
    // flipped when the drag goes right, the vertical one when it goes down. The angle is the lean
    // off the main axis: atan(60 / 500) = 6.84 degrees and atan(20 / 400) = 2.86 degrees. Just the
    // side along the drag is stretched; the other keeps the scale 1.
    const DragCase cases[] = {
        {Vec2(400, 200), Vec2(900, 260), GuideLayer::kHorizontalArrow, true, false, Vec2(1.0f, 0.25f), -6.84f,
         d1 / 200.0f, 1.0f},
        {Vec2(800, 600), Vec2(820, 200), GuideLayer::kVerticalArrow, false, true, Vec2(0.7f, 0.0f), -2.86f,
         1.0f, d2 / 200.0f},
        // Leaning the other way turns the other way.
        {Vec2(900, 260), Vec2(400, 200), GuideLayer::kHorizontalArrow, false, false, Vec2(1.0f, 0.25f),
         -6.84f, d1 / 200.0f, 1.0f},
        {Vec2(820, 200), Vec2(800, 600), GuideLayer::kVerticalArrow, false, false, Vec2(0.7f, 0.0f), -2.86f,
         1.0f, d2 / 200.0f},
        {Vec2(400, 200), Vec2(900, 200), GuideLayer::kHorizontalArrow, true, false, Vec2(1.0f, 0.25f), 0.0f,
         2.5f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.x);
        char fields[256];
        // "%g" prints whole coordinates without decimals, so 400.0f becomes 400 in the JSON. The
        // size argument bounds the output to the buffer.
        std::snprintf(fields, sizeof fields,
                      R"("type": 2, "event": "D", %s, "startx": %g, "starty": %g, "endx": %g, "endy": %g)",
                      kRect, c.start.x, c.start.y, c.end.x, c.end.y);
        loadGuide({subStep(fields)});
        GuideLayer* layer = show(0);
        ASSERT_NE(layer, nullptr);
        auto arrows = childrenOf<Sprite>(layer);
        ASSERT_EQ(arrows.size(), 1u);
        Sprite* arrow = arrows[0];
        EXPECT_EQ(arrow->getPictureName(), c.arrow);
        EXPECT_EQ(arrow->getPosition(), c.start);
        EXPECT_EQ(arrow->isFlippedX(), c.flippedX);
        EXPECT_EQ(arrow->isFlippedY(), c.flippedY);
        EXPECT_EQ(arrow->getAnchorPoint(), c.anchor);
        EXPECT_NEAR(arrow->getRotation(), c.rotation, 0.01f);
        EXPECT_NEAR(arrow->getScaleX(), c.scaleX, 0.001f);
        EXPECT_NEAR(arrow->getScaleY(), c.scaleY, 0.001f);
        EXPECT_EQ(childrenOf<engine::Panel>(layer).size(), 4u);
        EXPECT_EQ(childrenOf<ClippingNode>(layer).size(), 1u);
        UiManager::CloseGuide();
    }

    // The first example's hand: press for 0.4167 s at the start, 503.59 points in 1.007 s, rest 0.2 s.
    char fields[256];
    std::snprintf(
        fields, sizeof fields,
        R"("type": 2, "lock": 1, "event": "D", %s, "startx": 400, "starty": 200, "endx": 900, "endy": 260)",
        kRect);
    loadGuide({subStep(fields)});
    GuideLayer* layer = show(0);
    Node* finger = findNode("Finger_Image", layer);
    ASSERT_NE(finger, nullptr);  // shown on a locked step too
    // The position is checked on the layout's root, which walks, while the rotation is checked on
    // the finger inside it, which the animation turns.
    Node* hand = finger->getParent();
    const Vec2 start(400, 200), end(900, 260);
    // 503.587 points at 500 a second take 1.007 s, so a whole pass lasts 0.4167 + 1.0072 + 0.2 =
    // about 1.624 s.
    const float travel = d1 / 500.0f;
    const float pass = 0.41666666f + travel + 0.2f;
    // At 60 frames a second the hand moves 8.33 points per frame. A sample may fall a frame early
    // or late, so 8.83 points are allowed.
    const float slack = 500.0f / 60.0f + 0.5f;  // one frame's travel
    // The second round makes the same checks at the same phase, which holds only if the hand jumps
    // back to the start and the whole sequence repeats.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        stepSeconds(0.25f);
        EXPECT_NEAR(finger->getRotation(), 15.0f, 1.0f);  // "clickeddown" plays again each pass
        EXPECT_EQ(hand->getPosition(), start);
        // Steps over the rest of the press and half the walk, to about 0.92 s into the pass. The
        // middle is then (650, 230).
        stepSeconds(0.41666666f - 0.25f + travel / 2.0f);
        const Vec2 middle = (start + end) * 0.5f;
        EXPECT_NEAR(hand->getPosition().x, middle.x, slack);
        EXPECT_NEAR(hand->getPosition().y, middle.y, slack);
        // Finishes the walk and goes 0.1 s into the rest of 0.2 s, when the hand stands exactly at
        // the end point and needs no tolerance.
        stepSeconds(travel / 2.0f + 0.1f);
        EXPECT_EQ(hand->getPosition(), end);
        // Uses up the remaining 0.1 s of rest, so that the next round begins at the start of a
        // pass.
        stepSeconds(pass - (0.41666666f + travel + 0.1f));
    }
}

TEST_F(GuideLayerTest, APauseValueIsPostedAtCreationAndOnlyWhenGiven) {
    struct PauseCase {
        const char* fields;
        std::vector<int> posted;
    };
    // A value of 0 is posted just like 1, so what decides is whether the field is present and not
    // whether it is zero. The third case shows that a dialogue posts it as well.
    const PauseCase cases[] = {
        {R"("type": 1, "pause": 1)", {1}},
        {R"("type": 1, "pause": 0)", {0}},
        {R"("type": 0, "pause": 1, "event": "T")", {1}},
        {R"("type": 1)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        loadGuide({subStep(c.fields)});
        // Has to come before the overlay is shown, because the value is posted during its
        // creation.
        m_pauses.clear();
        ASSERT_NE(show(0), nullptr);
        EXPECT_EQ(m_pauses, c.posted);
    }
}

TEST_F(GuideLayerTest, ShowingAStepAgainReplacesTheOverlay) {
    loadGuide({subStep(R"("type": 1, "event": "C", )" + std::string(kRect))});
    GuideLayer* first = show(0);
    GuideLayer* second = show(0);
    ASSERT_NE(second, nullptr);
    // The first pointer is compared as an address and not followed, since its overlay has been
    // replaced by then.
    EXPECT_NE(first, second);
    int overlays = 0;
    for (Node* child : scene()->getChildren()) overlays += child->getName() == "guidelayer";
    EXPECT_EQ(overlays, 1);
    // The overlay has to be the last child of the scene, which puts it in front of the game button
    // added during the set-up.
    EXPECT_EQ(scene()->getChildren().back(), second);
    EXPECT_FALSE(UiManager::ShowGuidebyStep(0, 1));  // no such sub-step: none comes, the shown one goes
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(UiManager::ShowGuidebyStep(3, 0));  // no such row
    // After two failed requests a valid one must still succeed.
    EXPECT_TRUE(UiManager::ShowGuidebyStep(0, 0));
}

// Each tapped dialogue completes its sub-step, and the save store's "Event_Guide" makes the level show the
// next overlay, which takes this one off the scene while its own touch handler still runs.
TEST_F(GuideLayerTest, DialoguesTappedInARowEachShowTheNextOverlayFromTheirOwnTouch) {
    loadGuide({subStep(R"("type": 0, "text": "text100", "event": "G1")"),
               subStep(R"("type": 0, "text": "text101", "event": "G2")"),
               subStep(R"("type": 0, "text": "text102", "event": "G3")"),
               subStep(R"("type": 1, "event": "G4", )" + std::string(kRect))});
    GlobalData* store = GlobalData::shareGlobalData();
    // The store is placed by hand at the first sub-step and waits for its event "G1". Tapping the
    // first dialogue posts that name and moves the store on.
    store->guideStep = 0;
    store->guideSubStep = 0;
    store->guideEvent = "G1";
    // Passing -1 for both numbers names no step, so the overlay shown follows the store's current
    // position.
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_Guide", [](EventCustom*) { UiManager::ShowGuidebyStep(-1, -1); });
    // Heard after the store has moved on and the next overlay has replaced the tapped one, whose handler is
    // still posting.
    GuideLayer* tapped = nullptr;
    std::vector<int> replacedTypes;
    // A null parent proves that the tapped overlay has already left the scene, and reading its
    // type needs the object itself to be alive still. The variable is captured by reference, so
    // the listener sees whichever overlay the loop has set last.
    director()->getEventDispatcher()->addCustomEventListener("Event_UpdateGuideData", [&](EventCustom*) {
        EXPECT_EQ(tapped->getParent(), nullptr);
        replacedTypes.push_back(tapped->getType());
    });
    ASSERT_TRUE(UiManager::ShowGuidebyStep(-1, -1));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Fetched anew in each round and before the tap, as the listener reads it while the tap is
        // being handled.
        tapped = overlay();
        // Round 1 expects "t100", round 2 "t101" and round 3 "t102", so a skipped or repeated
        // dialogue would show at once.
        EXPECT_EQ(find<TextBMFont>("Dialogue_Label", tapped)->getString(), "t" + std::to_string(99 + i));
        tap(Vec2(100, 100));
        EXPECT_EQ(store->guideSubStep, i);
        step();
    }
    EXPECT_EQ(m_posted, (std::vector<std::string>{"G1", "G2", "G3"}));
    EXPECT_EQ(replacedTypes, (std::vector<int>{0, 0, 0}));
    // The third tap leads to the click step, which stays up as it has not been tapped. None of the
    // three dialogue taps may have reached the game.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), 1);
    EXPECT_EQ(m_gameTaps, 0);
}

}  // namespace
