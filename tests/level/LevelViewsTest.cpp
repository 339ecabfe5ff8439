/*
 * Tests how views are built from layouts, shown and closed. ProbeView is a minimal view that
 * counts its live instances and the events it hears, so the builder's handling of listeners,
 * failed inits and lifetime can be read from two counters. Its layout is registered by the fixture
 * before each test. The later tests run the target prompt and the tip through the level and
 * UiManager, stepping frames to catch the moment each closes by itself and what the UI stack holds
 * then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "screens/ViewBuilder.h"
#include "support/LevelTest.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kProbeLayout = "Probe/Probe.csb";

// A view that hears "Event_Probe" while it is on screen; its init fails for a value 0.
class ProbeView : public BaseView {
public:
    // Reset in SetUp, whereas s_alive is left to the constructor and destructor: a view leaked by
    // an earlier test in the same run would still show in it.
    static int s_heard;
    static int s_alive;

    ProbeView() { ++s_alive; }
    ~ProbeView() override { --s_alive; }

    // The root is stored before the value is judged, so a view kept despite a failed init still
    // has it. An empty list raises from at(0) before any result is returned.
    bool initwithWithVec(Node* root, const ViewArgs& values) {
        m_proot = root;
        return values.at(0).asInt() != 0;
    }
    void registerEventDispatcher() override {
        auto* listener = EventListenerCustom::create("Event_Probe", [](EventCustom*) { ++s_heard; });
        // Bound to the view's place in the scene graph, the listener hears nothing until the
        // view's root is in the running scene, and it goes when the view does.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    static Node* build(ViewArgs values, ViewBuilder::FailedInit failed) {
        // The lambda borrows values by reference, so it may only be called before this function
        // returns.
        return ViewBuilder::build<ProbeView>(
            kProbeLayout,
            [&values](ProbeView& view, Node* root) { return view.initwithWithVec(root, values); }, failed);
    }

    Node* m_proot = nullptr;
};

int ProbeView::s_heard = 0;
int ProbeView::s_alive = 0;

class LevelViewsTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        ProbeView::s_heard = 0;
        LayoutBuilder probe(kProbeLayout);
        probe.size(200.0f, 100.0f);
        probe.node("Inside");
        probe.registerLayout();
    }

    // A scene whose main layer takes views, running.
    Node* runViewScene() {
        Layer* layer = Layer::create();
        director()->replaceScene(sceneWithRootLayer(layer));
        // The new scene takes over in the next frame, so without this step the layer would not be
        // running yet when it is handed out.
        step();
        return layer;
    }

    void post(const char* name) { director()->getEventDispatcher()->dispatchCustomEvent(name); }
};

TEST_F(LevelViewsTest, TheBuilderPutsTheViewUnderItsRootWithListenersThatGoWithIt) {
    Node* layer = runViewScene();
    Node* root = ProbeView::build({Variant(1)}, ViewBuilder::FailedInit::Keep);
    ASSERT_NE(root, nullptr);
    auto* view = root->getChildByName<ProbeView*>(BaseView::kViewName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_proot, root);
    EXPECT_NE(root->getChildByName("Inside"), nullptr);  // the layout's own tree

    post("Event_Probe");  // not on screen yet
    EXPECT_EQ(ProbeView::s_heard, 0);
    layer->addChild(root);
    post("Event_Probe");
    EXPECT_EQ(ProbeView::s_heard, 1);
    root->removeFromParent();
    step();  // the autoreleased view is gone with its root
    EXPECT_EQ(ProbeView::s_alive, 0);
    post("Event_Probe");
    EXPECT_EQ(ProbeView::s_heard, 1);
}

TEST_F(LevelViewsTest, AFailedInitGivesNothingOnlyForViewsThatSaySoAndTooFewValuesRaise) {
    struct InitCase {
        ViewArgs values;
        ViewBuilder::FailedInit failed;
        bool built;
    };
    const InitCase cases[] = {
        {{Variant(0)}, ViewBuilder::FailedInit::Keep, true},
        {{Variant(0)}, ViewBuilder::FailedInit::Discard, false},
        {{Variant(1)}, ViewBuilder::FailedInit::Discard, true},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.values.at(0).asInt() * 10 + static_cast<int>(c.failed));
        Node* root = ProbeView::build(c.values, c.failed);
        EXPECT_EQ(root != nullptr, c.built);
        if (root) {
            EXPECT_NE(root->getChildByName<ProbeView*>(BaseView::kViewName), nullptr);
        }
    }
    // The mode makes no difference here: the exception leaves build before there is a result to
    // keep or discard.
    for (ViewBuilder::FailedInit failed : {ViewBuilder::FailedInit::Keep, ViewBuilder::FailedInit::Discard})
        EXPECT_THROW(ProbeView::build({}, failed), std::out_of_range);
    step();
    EXPECT_EQ(ProbeView::s_alive, 0);  // none of them stays behind

    // Without a layout there is no root to return, so even Keep gives null. This comes last
    // because the builds above need the layout.
    LayoutLoader::getInstance()->unregisterLayout(kProbeLayout);
    EXPECT_EQ(ProbeView::build({Variant(1)}, ViewBuilder::FailedInit::Keep), nullptr);
}

TEST_F(LevelViewsTest, TheTargetPromptNamesTheLevelAndItsGoldAndClosesByItselfOnce) {
    // Shop 2 chapter 1 is the restaurant's first level, with a target of 300.
    int stackWhenPosted = -1;
    // The variable starts at a count the stack cannot have, so a later 0 proves that the listener
    // ran and found the stack empty at the moment of posting.
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_TargetPromptClose",
        [&stackWhenPosted](EventCustom*) { stackWhenPosted = UiManager::getUiCount(); });
    testing_support::TestLevelScene* level = enterLevel(2, 1);
    ASSERT_NE(level, nullptr);
    tick(2);  // state 0 leads to 1, which opens the prompt
    Node* prompt = level->m_ptargetprompt;
    ASSERT_NE(prompt, nullptr);
    auto* title = dynamic_cast<TextBMFont*>(UiManager::GetChildByName(prompt, "Title_Label"));
    auto* describe = dynamic_cast<TextBMFont*>(UiManager::GetChildByName(prompt, "Descri_Label"));
    auto* target = dynamic_cast<TextAtlas*>(UiManager::GetChildByName(prompt, "TargetNum_Label"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(describe, nullptr);
    ASSERT_NE(target, nullptr);
    // With a missing text both sides of the next comparison could be just "1", and it would pass
    // without proving anything.
    ASSERT_FALSE(UiManager::getStrByKey("text4").empty());
    EXPECT_EQ(title->getString(), UiManager::getStrByKey("text4") + "1");
    EXPECT_EQ(title->getFntFile(), "title.fnt");
    EXPECT_EQ(describe->getString(), UiManager::getStrByKey("text168"));
    EXPECT_EQ(describe->getFntFile(), "describe.fnt");
    EXPECT_EQ(target->getString(), "300");

    // At 60 frames a second 134 steps are 2.23 s, one short of the 135 that make 2.25 s, so the
    // next single step must bring the event.
    step(134);  // 2.25 s after it opened
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 0);
    step();
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
    EXPECT_EQ(stackWhenPosted, 0);  // it had left the stack
    stepSeconds(5.0f);
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
}

TEST_F(LevelViewsTest, ATipShowsItsKeysTextOrKeepsItsLabelAndClosesByItself) {
    struct TipCase {
        const char* key;
        bool known;
    };
    const TipCase cases[] = {{"text168", true}, {"text99999", false}};
    startGame();
    runViewScene();
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.key);
        m_host->clearCalls();
        // The count runs on over both cases, so each is judged by an increase of one.
        const int closings = eventCount("Event_UICloseShowAd");
        Node* root = UiManager::ShowUI("TipPrompt/TipPrompt.csb", {Variant(c.key)}, CloseType::Timed, 2.0f);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(hostInts("hideNative").size(), 1u);
        auto* label = dynamic_cast<TextBMFont*>(UiManager::GetChildByName(root, "Decri_Label"));
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(UiManager::getStrByKey(c.key).empty(), !c.known);
        EXPECT_EQ(label->getString(), c.known ? UiManager::getStrByKey(c.key) : "as laid out");
        stepSeconds(2.3f);
        EXPECT_EQ(UiManager::getUiCount(), 0);
        EXPECT_EQ(eventCount("Event_UICloseShowAd"), closings + 1);
    }
}

}  // namespace
