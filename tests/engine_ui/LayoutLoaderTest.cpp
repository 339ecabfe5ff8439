/*
 * Checks how a layout key becomes a node tree and a timeline. Layouts come from two sources: JSON
 * assets written by the tests, and LayoutBuilder trees that registerLayout() makes known under a
 * key. LayoutLoader::createNode() then builds the tree, following nested layouts and loading the
 * sheets they name, and the tests look nodes up by name to compare them with what the layout
 * stated. Failures are observed as a null result together with captured log text, so capture has
 * to start before the load and be searched before it stops.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "support/UiTest.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class LayoutLoaderTest : public UiTest {
protected:
    // Runs before each test of this fixture, so the PauseView and GlodBlink files exist even in
    // tests that register layouts of their own.
    void SetUp() override {
        UiTest::SetUp();
        // S18.png is 120 by 60; tests that state no size for an image expect exactly these numbers
        // back.
        addFrame("AllRes/Picture/Common/S18.png", 120, 60);
        // Two layouts of a top bar, the second holding the first twice.
        writeAsset("MTopNavigation/GlodBlink.csb.json", R"({
            "root": {"type": "Node", "name": "BlinkRoot", "children": [
                {"type": "ImageView", "name": "Gold", "image": "AllRes/Picture/Common/S18.png", "position": [5, 6]}
            ]},
            "timeline": {"animations": [{"name": "GlodBlink", "start": 0, "end": 30}]}
        })");
        writeAsset("PauseView/PauseView.csb.json", R"({
            "root": {"type": "Node", "name": "PauseRoot", "size": [1664, 768], "children": [
                {"type": "Panel", "name": "Bg_Panel", "size": [800, 500], "touchEnabled": true, "children": [
                    {"type": "NestedLayout", "name": "ChargeNode1", "file": "MTopNavigation/GlodBlink.csb",
                     "position": [100, 400], "scale": 0.5},
                    {"type": "Button", "name": "Resume_Button", "image": "AllRes/Picture/Common/S18.png",
                     "position": [400, 100], "tag": 7},
                    {"type": "LoadingBar", "name": "Exp_LoadingBar", "percent": 35, "size": [300, 20]}
                ]},
                {"type": "NestedLayout", "name": "ChargeNode2", "file": "MTopNavigation/GlodBlink.csb",
                 "visible": false},
                {"type": "TextAtlas", "name": "Num_Label", "text": "+20", "charMap": "Number/figure5.png",
                 "itemWidth": 22, "itemHeight": 25, "startChar": "+"},
                {"type": "TextBMFont", "name": "Title_FontLabel", "text": "pause", "font": "title.fnt"},
                {"type": "Particle", "name": "Bottom_Particle", "duration": 1.5, "active": false}
            ]}
        })");
    }
};

TEST_F(LayoutLoaderTest, FileWithNestedLayoutsLoadsUnderItsKey) {
    Node* root = LayoutLoader::createNode("PauseView/PauseView.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "PauseRoot");
    EXPECT_EQ(root->getContentSize(), Size(1664, 768));

    Node* bar = findNode("ChargeNode1", root);
    ASSERT_NE(bar, nullptr);
    // The including entry names and places the included root; the included children come with it.
    EXPECT_EQ(bar->getPosition(), Vec2(100, 400));
    // The scale of 0.5 is stated once in the including entry and applies to the included root.
    EXPECT_EQ(bar->getScaleX(), 0.5f);
    // The search starts at bar and not at root because GlodBlink is included twice, so the tree
    // holds two nodes named Gold.
    auto* gold = find<ImageView>("Gold", bar);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getPosition(), Vec2(5, 6));
    EXPECT_EQ(gold->getContentSize(), Size(120, 60));  // no size stated: the picture's
    // Only the second inclusion states that it is hidden; properties of an including entry affect
    // that one copy.
    EXPECT_FALSE(find<Node>("ChargeNode2", root)->isVisible());

    auto* resume = find<Button>("Resume_Button", root);
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->getTag(), 7);
    // The file says nothing about touch for this button, so touch is on by default; Bg_Panel has
    // to state it.
    EXPECT_TRUE(resume->isTouchEnabled());
    EXPECT_TRUE(find<Widget>("Bg_Panel", root)->isTouchEnabled());
    EXPECT_FLOAT_EQ(find<LoadingBar>("Exp_LoadingBar", root)->getPercent(), 35.0f);
    // A glyph index is the character's distance from startChar. With '+' (43) as the start, '+'
    // gives 0, '2' (50) gives 7 and '0' (48) gives 5.
    EXPECT_EQ(find<TextAtlas>("Num_Label", root)->getGlyphIndices(), (std::vector<int>{0, 7, 5}));
    EXPECT_EQ(find<TextBMFont>("Title_FontLabel", root)->getFntFile(), "title.fnt");
    auto* particles = find<ParticleSystem>("Bottom_Particle", root);
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->isActive());
    EXPECT_FLOAT_EQ(particles->getDuration(), 1.5f);

    // Each call builds a tree of its own.
    EXPECT_NE(LayoutLoader::createNode("PauseView/PauseView.csb"), root);
}

TEST_F(LayoutLoaderTest, TheSheetsALayoutNamesAreLoadedBeforeItsPictures) {
    // These pictures are not added with addFrame(), so their sizes can only come from the sheets:
    // Bun.png is 150 by 40 and Cup.png 90 by 120, the last two numbers of each rect.
    writeAsset("Pics/Shop.plist.json", R"({"texture": "Shop.png", "size": [256, 256], "frames": [
        {"name": "Pics/Bun.png", "rect": [0, 0, 150, 40]}]})");
    writeAsset("Pics/Cup.plist.json", R"({"texture": "Cup.png", "size": [128, 128], "frames": [
        {"name": "Pics/Cup.png", "rect": [0, 0, 90, 120]}]})");
    writeAsset("Shop/Cup.csb.json", R"({"sheets": ["Pics/Cup.plist"],
        "root": {"type": "ImageView", "name": "Cup_Image", "image": "Pics/Cup.png"}})");
    // Shop names only its own sheet and one that was never written; Cup.plist is named solely by
    // the nested layout, which shows that the nested list is honoured too.
    writeAsset("Shop/Shop.csb.json", R"({"sheets": ["Pics/Shop.plist", "Pics/Missing.plist"],
        "root": {"type": "Node", "children": [
            {"type": "ImageView", "name": "Bun_Image", "image": "Pics/Bun.png"},
            {"type": "NestedLayout", "name": "Cup_Node", "file": "Shop/Cup.csb"}]}})");
    Log::startCapture();
    Node* root = LayoutLoader::createNode("Shop/Shop.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(find<ImageView>("Bun_Image", root)->getContentSize(), Size(150, 40));
    // An included layout brings its own sheets.
    EXPECT_EQ(findNode("Cup_Node", root)->getContentSize(), Size(90, 120));
    // A list that cannot be read leaves its pictures missing; the layout still loads.
    EXPECT_TRUE(Log::capturedContains("Pics/Missing.plist"));
    Log::stopCapture();
}

// Three nodes share the name Target and differ by tag. A search of the whole tree enters First and
// Deep before it reaches the direct child, so it gives tag 1.
TEST_F(LayoutLoaderTest, SearchByNameTakesTheFirstMatchDepthFirstInChildOrder) {
    LayoutBuilder layout("Search/Search.csb");
    layout.node("First").node("Deep").image("Target").tag(1);
    layout.image("Target").tag(2);  // a direct child, but after the first subtree
    layout.node("Last").image("Target").tag(3);
    layout.registerLayout();

    Node* root = LayoutLoader::createNode("Search/Search.csb");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(findNode("Target", root), nullptr);
    EXPECT_EQ(findNode("Target", root)->getTag(), 1);
    // The game's own search, which its screens use on loaded layouts.
    ASSERT_NE(UiManager::GetChildByName(root, "Target"), nullptr);
    EXPECT_EQ(UiManager::GetChildByName(root, "Target")->getTag(), 1);
    // The node's own getChildByName() looks at direct children only: it passes over First without
    // entering it and gives tag 2.
    EXPECT_EQ(root->getChildByName("Target")->getTag(), 2);
}

TEST_F(LayoutLoaderTest, MissingKeyGivesNullAndALogLine) {
    Log::startCapture();
    // Nodes and timelines are loaded by separate calls, and both give null for an unknown key.
    EXPECT_EQ(LayoutLoader::createNode("NoSuchView/NoSuchView.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createTimeline("NoSuchView/NoSuchView.csb"), nullptr);
    EXPECT_TRUE(Log::capturedContains("NoSuchView/NoSuchView.csb.json"));
    Log::stopCapture();
}

TEST_F(LayoutLoaderTest, KeyIsTheFileNameWithJsonAppended) {
    EXPECT_EQ(LayoutLoader::fileForKey("Scene/HamburgerScene/HamburgerScene.csb"),
              "Scene/HamburgerScene/HamburgerScene.csb.json");
    // Keys are exact: another letter case is another file.
    EXPECT_EQ(LayoutLoader::createNode("pauseview/PauseView.csb"), nullptr);
}

// SetUp() has written a file under this same key. Finding Only_Button but no Resume_Button proves
// that the registered tree replaces the file's content and is not merged with it.
TEST_F(LayoutLoaderTest, RegisteredLayoutStandsBeforeTheFileOfTheSameKey) {
    LayoutBuilder layout("PauseView/PauseView.csb");
    layout.button("Only_Button");
    layout.registerLayout();
    Node* root = LayoutLoader::createNode("PauseView/PauseView.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(findNode("Only_Button", root), nullptr);
    EXPECT_EQ(findNode("Resume_Button", root), nullptr);
}

TEST_F(LayoutLoaderTest, MalformedFilesLoadNothingAndSayWhy) {
    // Pairs a file's text with a fragment of the message expected in the log. The match is by
    // substring, so rewording a loader message can break a case here.
    struct BadCase {
        const char* text;
        const char* reason;
    };
    // Two of these have a valid root and a faulty timeline, and two a valid root and a faulty
    // sheet list; createNode() still gives null, so a fault outside the node tree rejects the
    // whole file.
    const BadCase cases[] = {
        {"not json", "Invalid value"},
        {R"({"children": []})", "\"root\" is required"},
        {R"({"root": {"name": "x"}})", "\"type\" is required"},
        {R"({"root": {"type": "Widgetish"}})", "unknown type"},
        {R"({"root": {"type": "Node", "position": [1]}})", "\"position\" must be [x, y]"},
        {R"({"root": {"type": "NestedLayout"}})", "needs \"file\""},
        {R"({"root": {"type": "Node"}, "timeline": {"animations": [{"name": "a", "start": 9, "end": 3}]}})",
         "start <= end"},
        {R"({"root": {"type": "Node"}, "timeline": {"tracks": [{"property": "skew", "frames": [{"frame": 0}]}]}})",
         "unknown property"},
        {R"({"root": {"type": "Node"}, "sheets": "Common.plist"})", "must be a list of texts"},
        {R"({"root": {"type": "Node"}, "sheets": [3]})", "must be a list of texts"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh key for each case, Bad/Bad0.csb to Bad/Bad9.csb, so no case can be answered with
        // the layout of an earlier one.
        std::string key = "Bad/Bad" + std::to_string(n++) + ".csb";
        writeAsset(LayoutLoader::fileForKey(key), c.text);
        Log::startCapture();
        EXPECT_EQ(LayoutLoader::createNode(key), nullptr);
        EXPECT_TRUE(Log::capturedContains(c.reason)) << "the log names the reason";
        Log::stopCapture();
    }
}

// The layout's only child includes the layout again, which would never end without a limit.
// Reaching the limit is logged but does not fail the load: the tree built so far is returned.
TEST_F(LayoutLoaderTest, LayoutThatIncludesItselfStopsAtADepthAndStillLoads) {
    LayoutBuilder layout("Loop/Loop.csb");
    layout.nested("Again", "Loop/Loop.csb");
    layout.registerLayout();
    Log::startCapture();
    Node* root = LayoutLoader::createNode("Loop/Loop.csb");
    EXPECT_TRUE(Log::capturedContains("nested more than"));
    Log::stopCapture();
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Follows the first child down until a node has none. A root without children would count 0,
    // so 16 means sixteen levels below the root.
    for (Node* node = root; !node->getChildren().empty(); node = node->getChildren().front()) ++depth;
    EXPECT_EQ(depth, 16);
}

TEST_F(LayoutLoaderTest, ListViewChildrenBecomeItsItems) {
    LayoutBuilder layout("Recipes/RecipesView.csb");
    auto list = layout.listView("Recipes_ListView").size(400, 300).itemMargin(10);
    // size() here applies to the panel just added and not to the list, whose own size was set
    // above.
    for (int i = 1; i <= 3; ++i) list.panel("Item" + std::to_string(i)).size(400, 100);
    layout.registerLayout();

    Node* root = LayoutLoader::createNode("Recipes/RecipesView.csb");
    auto* view = find<ListView>("Recipes_ListView", root);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getItems().size(), 3u);
    // Items are counted from 0 and keep the order in which the panels were added, so index 2 is
    // Item3.
    EXPECT_EQ(view->getItem(2)->getName(), "Item3");
    // The inner height is the items plus the margins between them: 3 * 100 + 2 * 10 = 320. There
    // is no margin after the last item, and the result may exceed the view's own height of 300.
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 320));
}

}  // namespace

namespace {

// The documented example must stay a layout that loads.
TEST_F(LayoutLoaderTest, ExampleOfTheFormatDocumentLoads) {
    // The document is read from the source tree, so the build has to define SW_SOURCE_DIR as a
    // string literal.
    std::ifstream doc(std::string(SW_SOURCE_DIR) + "/docs/layout-format.md");
    ASSERT_TRUE(doc.good());
    std::stringstream text;
    text << doc.rdbuf();
    std::string all = text.str();
    // Takes the first json block of the document. A json block placed before the AddRewardTip
    // example would be loaded in its stead and fail the name checks below.
    size_t start = all.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // Skips the opening fence, which is 8 characters: three backticks, the word json and the
    // newline. Searching for the closing fence from here also keeps the opening one from matching.
    start += 8;
    size_t end = all.find("```", start);
    writeAsset("SettlementView/AddRewardTip.csb.json", all.substr(start, end - start));
    // Registered in memory, so the nested effect resolves without an asset file being written for
    // it.
    LayoutBuilder shine("Effect/Shine.csb");
    shine.sprite("Shine");
    shine.registerLayout();

    Node* root = LayoutLoader::createNode("SettlementView/AddRewardTip.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(findNode("Num_Label", root), nullptr);
    EXPECT_NE(findNode("Shine", root), nullptr);
    ActionTimeline* timeline = LayoutLoader::createTimeline("SettlementView/AddRewardTip.csb");
    ASSERT_NE(timeline, nullptr);
    // Ties the test to the document's animation name and length: changing either in the example
    // means changing it here.
    EXPECT_FLOAT_EQ(timeline->getAnimationDuration("tip"), 0.5f);
}

}  // namespace

namespace {

// The three images use the same 120 by 60 picture, so any other size seen must come from the
// layout.
TEST_F(LayoutLoaderTest, StatedSizeWinsOverThePictureAndNineSliceStartsAtThePicture) {
    LayoutBuilder layout("Sizes/Sizes.csb");
    layout.image("Stated", "AllRes/Picture/Common/S18.png").size(300, 40);
    // The Rect marks the slice and is not a size: the image still starts at 120 by 60, not at 1 by
    // 1.
    layout.image("Sliced", "AllRes/Picture/Common/S18.png").scale9(Rect(12, 12, 1, 1));
    layout.image("Unified", "AllRes/Picture/Common/S18.png").size(300, 40).unifySize(true);
    layout.registerLayout();
    Node* root = LayoutLoader::createNode("Sizes/Sizes.csb");
    EXPECT_EQ(findNode("Stated", root)->getContentSize(), Size(300, 40));
    EXPECT_EQ(findNode("Sliced", root)->getContentSize(), Size(120, 60));
    EXPECT_FALSE(find<ImageView>("Sliced", root)->isUnifySizeEnabled());
    auto* unified = find<ImageView>("Unified", root);
    EXPECT_EQ(unified->getContentSize(), Size(300, 40));
    // Even with unify on, the stated 300 by 40 holds for the picture the layout loads; only this
    // later load, though of the same picture, changes the size to 120 by 60.
    unified->loadTexture("AllRes/Picture/Common/S18.png");
    EXPECT_EQ(unified->getContentSize(), Size(120, 60)) << "later pictures bring their size";
}

}  // namespace
