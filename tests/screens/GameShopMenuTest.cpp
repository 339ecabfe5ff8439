/*
 * Tests the menu screen shown after a level, driven through real taps, events and stepped time
 * rather than by calling its handlers. A typical test edits the store or a table, opens the screen
 * with a star count and chapter, taps a widget, then compares the widgets, the store, the recorded
 * sounds and events, and sometimes the save database. Order matters throughout: tables and save
 * rows are changed before the part of the screen that reads them is built, and pending writes are
 * drained before the database is queried. Loops over cases rebuild the game or reopen the screen
 * where a case would otherwise inherit state from the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "level/GameState.h"
#include "screens/GameShopMenu.h"
#include "screens/GameShopMenuTest.h"
#include "screens/UpGradePrompt.h"
#include "state/GlobalData.h"
#include "support/LevelTest.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;
using namespace game_shop_menu_test;
using testing_support::TestLevelScene;

namespace {

// The layout paths double as the names views are known by: the same string goes to createUi,
// isexistUI and removeFromLayout, and findNode finds the node named after it.
const char* const kMenu = "GameShopMenu/GameShopMenu.csb";
const char* const kAchieve = "Achieve/AchieveView.csb";
const char* const kChargeShop = "ChargeShop/ChargeShopView.csb";
const char* const kMoneyPrompt = "GoChargeShopPrompt/GoChargeShopPrompt.csb";

// A level of shop 1 with 23 chapters (ids 1 to 23), and one chapter of shops 2 to 4.
std::string levelTable(int chapters) {
    // Builds the level table as JSON text. A row's id is shop * 100 + chapter, so chapter 23 of
    // shop 1 gets 123 and the single chapter of shop 2 gets 201; "lv" carries the chapter number
    // itself.
    std::string rows = "[";
    // The text already holds the opening bracket, so a size above 1 means that a row has been
    // written and a comma is due.
    auto add = [&rows](int shop, int chapter) {
        if (rows.size() > 1) rows += ",";
        rows +=
            R"({"sid": )" + std::to_string(shop) + R"(, "lv": )" + std::to_string(chapter) + R"(, "id": )" +
            std::to_string(shop * 100 + chapter) +
            R"(, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0}], "req": [{"id": 1}]})";
    };
    for (int chapter = 1; chapter <= chapters; ++chapter) add(1, chapter);
    for (int shop = 2; shop <= 4; ++shop) add(shop, 1);
    return rows + "]";
}

// The stars just won decide where Next goes. With none the same chapter is loaded again, with some
// the following one, and after the last chapter (3 here) there is nothing to load, so it leaves
// for the main map.
TEST_F(GameShopMenuTest, NextReplaysWithoutAStarLoadsTheNextChapterWithStarsAndTheMainMapAfterTheLast) {
    struct NextCase {
        const char* name;
        int chapter;
        int stars;
        const char* picture;
        int chapterAfter;
        int indexAfter;
        int sceneAfter;
    };
    // The index is the chapter id minus one and stays in step with it: going from chapter 2 to 3
    // moves the index from 1 to 2. Scene 1 is the level, scene 0 the main map.
    const NextCase cases[] = {
        {"no star: the same level", 2, 0, "S235.png", 2, 1, 1},
        {"stars: the next chapter", 2, 2, "S236.png", 3, 2, 1},
        {"the last chapter: the main map", 3, 3, "S236.png", 3, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.stars, c.chapter), nullptr);
        auto* next = menuWidget<Button>("Next_Button");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getNormalPicture(), shopPicture(c.picture));
        // Set to a known value first, so that the check below tells a write from no write: moving
        // on to a new chapter changes it to "lvpage", while a replay and the way to the main map
        // leave it alone.
        store()->levelEntryPage = "replaypage";
        const int sounds = tapSounds();
        tapNode(next);
        EXPECT_EQ(store()->curChapterId, c.chapterAfter);
        EXPECT_EQ(store()->curChapterIndex, c.indexAfter);
        EXPECT_EQ(store()->nextSceneId, c.sceneAfter);
        EXPECT_EQ(store()->levelEntryPage, c.sceneAfter == 1 && c.stars > 0 ? "lvpage" : "replaypage");
        // Unlike Main and the tabs, Next adds no tap sound.
        EXPECT_EQ(tapSounds(), sounds);
        // The tap only records the destination in the store; the loading scene is looked for after
        // the next frame.
        step();
        EXPECT_TRUE(loading());
    }
}

// Main ignores the stars and the chapter: scene 0 is set at the tap and the loading scene is there
// one step later.
TEST_F(GameShopMenuTest, MainLeavesForTheMainMapWithTheTapSound) {
    ASSERT_NE(open(1), nullptr);
    const int sounds = tapSounds();
    tapNode(inMenu("Main_Button"));
    EXPECT_EQ(store()->nextSceneId, 0);
    EXPECT_EQ(tapSounds(), sounds + 1);
    step();
    EXPECT_TRUE(loading());
}

// In "starlv", -1 is a locked chapter, 0 an open one without stars, and 1 to 3 the stars won.
// Showing the list for the first time must leave chapter 1 at 0 and the chapters after it at -1.
TEST_F(GameShopMenuTest, TheFirstChapterOpensWhenTheListIsFirstShownAndIsOnDiskAfterTheDrain) {
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(inMenu("Chapter_ListView"), nullptr);  // made on the first visit of its tab
    tapTab(1);
    ASSERT_NE(chapterButton(0, 1), nullptr);
    struct ButtonCase {
        int slot;
        bool visible;
        const char* picture;
        const char* tens;
        const char* ones;
    };
    // Two pictures make up the chapter number, digit d being S(221 + d): chapter 2 is "02", so
    // S221 and S223. S73 is the open chapter's button and S72 the locked one's. A row has five
    // buttons, and the two beyond the third chapter are hidden.
    const ButtonCase buttons[] = {
        {1, true, "S73.png", "S221.png", "S222.png"},
        {2, true, "S72.png", "S221.png", "S223.png"},
        {3, true, "S72.png", "S221.png", "S224.png"},
        {4, false, "", "", ""},
        {5, false, "", "", ""},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.slot);
        Button* button = chapterButton(0, b.slot);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), b.visible);
        if (!b.visible) continue;
        EXPECT_EQ(button->getTag(), b.slot);
        // The tag holds the chapter id counted from 1, the user object its index counted from 0.
        EXPECT_EQ(button->getUserObject(), b.slot - 1);
        EXPECT_EQ(button->getNormalPicture(), shopPicture(b.picture));
        EXPECT_EQ(button->getPressedPicture(), "");
        EXPECT_EQ(picture(findNode("Num_Image1", button)), shopPicture(b.tens));
        EXPECT_EQ(picture(findNode("Num_Image2", button)), shopPicture(b.ones));
        EXPECT_FALSE(shown("StarFrame_Image", button));
        EXPECT_FALSE(shown("Allstar_Image", button));
        EXPECT_FALSE(shown("Gift_Image", button));
        EXPECT_FALSE(shown("Collect_Image", button));
    }
    // Memory is checked first, then the database after drain(), since the save is written behind
    // the change. Chapter 2 is read as well to show that nothing but the first chapter was opened.
    EXPECT_EQ(store()->getChapterDatabyid(1, 1)->at("starlv").asInt(), 0);
    drain();
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 1"), "0");
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "-1");
}

// Chapter 1 has "newyear" 0 and chapter 2 has 1: both get the NY button art, but only the 0 shows
// Gift_Image. Likewise a "comact" of 0 shows the collect mark, and chapter 2, whose value is left
// as it was, shows none.
TEST_F(GameShopMenuTest, ChaptersShowTheirStarsAndTheirNewYearAndCollectMarks) {
    struct KindCase {
        int collectKind;
        const char* collect;  // the mark's picture
    };
    // Kinds 0 and 3 share one picture and kind 1 has its own; 7 expects neither of these.
    const KindCase kinds[] = {
        {0, "AllRes/Picture/CommonActivity/CommonAcitivty35.png"},
        {1, "AllRes/Picture/CommonActivity/CommonAcitivty44.png"},
        {3, "AllRes/Picture/CommonActivity/CommonAcitivty35.png"},
        {7, "AllRes/Picture/CommonActivity/laid-out.png"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.collectKind);
        // The rows must be edited before the chapter tab is tapped, because the list is built from
        // them on that first visit.
        reinstallGame();
        store()->getComActData()["collecttype"] = k.collectKind;
        VariantMap& first = *store()->getChapterDatabyid(1, 1);
        first["starlv"] = 3;
        first["newyear"] = 0;
        first["comact"] = 0;
        VariantMap& second = *store()->getChapterDatabyid(1, 2);
        second["starlv"] = 2;
        second["newyear"] = 1;
        VariantMap& third = *store()->getChapterDatabyid(1, 3);
        third["starlv"] = 0;
        third["comact"] = 0;
        ASSERT_NE(open(3, 3), nullptr);
        tapTab(1);

        Button* allStars = chapterButton(0, 1);
        ASSERT_NE(allStars, nullptr);
        EXPECT_EQ(allStars->getNormalPicture(), shopPicture("NY72.png"));
        EXPECT_TRUE(shown("StarFrame_Image", allStars));
        EXPECT_EQ(picture(findNode("StarFrame_Image", allStars)), shopPicture("NY74.png"));
        EXPECT_TRUE(shown("Allstar_Image", allStars));
        for (const char* star : {"Star_Image1", "Star_Image2", "Star_Image3"})
            EXPECT_TRUE(shown(star, allStars));
        EXPECT_TRUE(shown("Gift_Image", allStars));
        EXPECT_TRUE(shown("Collect_Image", allStars));
        EXPECT_EQ(picture(findNode("Collect_Image", allStars)), k.collect);

        // Two stars light the first two star images and leave the third and the all-stars mark
        // hidden.
        Button* twoStars = chapterButton(0, 2);
        EXPECT_EQ(twoStars->getNormalPicture(), shopPicture("NY72.png"));
        EXPECT_TRUE(shown("StarFrame_Image", twoStars));
        EXPECT_FALSE(shown("Allstar_Image", twoStars));
        EXPECT_TRUE(shown("Star_Image2", twoStars));
        EXPECT_FALSE(shown("Star_Image3", twoStars));
        EXPECT_FALSE(shown("Gift_Image", twoStars));
        EXPECT_FALSE(shown("Collect_Image", twoStars));

        // An open chapter without stars hides its star frame, yet the frame's picture is still
        // set, here to the plain S74 and not the NY74 of chapter 1.
        Button* open = chapterButton(0, 3);
        EXPECT_EQ(open->getNormalPicture(), shopPicture("S73.png"));
        EXPECT_FALSE(shown("StarFrame_Image", open));
        EXPECT_EQ(picture(findNode("StarFrame_Image", open)), shopPicture("S74.png"));
        EXPECT_TRUE(shown("Collect_Image", open));
    }
}

// The index is keyed by shop id and then chapter id, both as strings. Dropping chapter 2 from it
// must not shift the others: its button is hidden and chapter 3 keeps the third slot.
TEST_F(GameShopMenuTest, AChapterWithoutASaveRowIsLeftHidden) {
    startGame();
    store()->chapterDataIndex["1"].asMap().erase("2");
    ASSERT_NE(open(1, 3), nullptr);
    tapTab(1);
    EXPECT_TRUE(chapterButton(0, 1)->isVisible());
    EXPECT_FALSE(chapterButton(0, 2)->isVisible());
    EXPECT_TRUE(chapterButton(0, 3)->isVisible());
}

TEST_F(GameShopMenuTest, TwentyThreeChaptersMakeFiveRowsTheLastWithThreeButtonsNumbered01To23) {
    // Has to come before open(), as the number of rows is worked out from this table.
    setTable("level", levelTable(23));
    ASSERT_NE(open(1, 1), nullptr);
    tapTab(1);
    auto* list = menuWidget<ListView>("Chapter_ListView");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 5u);
    // Walks all 25 buttons of the five rows. Position p sits in row p / 5, slot p % 5 + 1, so the
    // last chapter, p = 22, is row 4, slot 3, and positions 23 and 24 must be hidden.
    for (int p = 0; p < 25; ++p) {
        SCOPED_TRACE(p + 1);
        Button* button = chapterButton(p / 5, p % 5 + 1);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), p < 23);
        if (p >= 23) continue;
        EXPECT_EQ(button->getTag(), p + 1);
        // The tens and ones are split by / 10 and % 10: chapter 17 shows S222 and S228.
        EXPECT_EQ(picture(findNode("Num_Image1", button)),
                  shopPicture("S" + std::to_string(221 + (p + 1) / 10) + ".png"));
        EXPECT_EQ(picture(findNode("Num_Image2", button)),
                  shopPicture("S" + std::to_string(221 + (p + 1) % 10) + ".png"));
    }
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 12.0f);
    EXPECT_FALSE(list->isScrollBarEnabled());
}

// The row to jump to is that of the last chapter standing at 0 stars, (chapter - 1) / 5: chapter 9
// gives row 1, chapter 17 gives row 3. Row 0, or no such chapter at all, means no jump.
TEST_F(GameShopMenuTest, TheListJumpsToTheLastRowWithAChapterToPlay) {
    struct JumpCase {
        int lastWon;    // chapters 1 to lastWon have stars
        int openUpTo;   // chapters after them up to this one are open
        float percent;  // -1: it stays at the top
    };
    const JumpCase cases[] = {
        {0, 1, -1.0f},     // row 0 of 5
        {5, 9, 50.0f},     // row 1 of 5: 1 x 100 / 2
        {15, 17, 100.0f},  // row 3: 150, held at 100
        {23, 23, -1.0f},   // nothing left to play
    };
    setTable("level", levelTable(23));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openUpTo);
        reinstallGame();
        for (int chapter = 1; chapter <= 23; ++chapter) {
            // Three bands: won chapters up to lastWon, open ones up to openUpTo, locked ones after
            // that. In the last case both limits are 23, so no chapter is left at 0.
            int stars = chapter <= c.lastWon ? 2 : chapter <= c.openUpTo ? 0 : -1;
            (*store()->getChapterDatabyid(1, chapter))["starlv"] = stars;
        }
        ASSERT_NE(open(1, 1), nullptr);
        tapTab(1);
        auto* list = menuWidget<ListView>("Chapter_ListView");
        ASSERT_NE(list, nullptr);
        // No pixel position is written down here. The position the screen chose is kept, the list
        // is then sent to the expected place, and if it does not move it was there already.
        const Vec2 shown = list->getInnerContainerPosition();
        if (c.percent < 0.0f)
            list->jumpToTop();
        else
            list->jumpToPercentVertical(c.percent);
        EXPECT_EQ(list->getInnerContainerPosition(), shown);
    }
}

// The tap on a locked chapter plays the sound and starts a wobble, with touches off until it ends
// so that a second tap cannot start another on top. It must not load a level.
TEST_F(GameShopMenuTest, ALockedChapterWobblesWithoutTouchesAndAnOpenOneStartsWithTheGuideKeyFirst) {
    ASSERT_NE(open(1), nullptr);
    tapTab(1);
    Button* locked = chapterButton(0, 3);
    ASSERT_NE(locked, nullptr);
    const int sounds = tapSounds();
    tapNode(locked);
    EXPECT_EQ(tapSounds(), sounds + 1);
    EXPECT_FALSE(locked->isTouchEnabled());
    step();
    EXPECT_NE(locked->getRotation(), 0.0f);
    // The wobble takes 3 x 4 x 0.05 = 0.6 s, so by now it is over and touches must be back on.
    stepSeconds(0.65f);  // three wobbles of four 0.05 s turns
    EXPECT_TRUE(locked->isTouchEnabled());
    EXPECT_FALSE(loading());

    // Chapter 2 was locked when its button was made. Its stars are changed afterwards without
    // rebuilding the list, so the tap has to read the save row at that moment and not what the
    // button shows.
    store()->guideEvent = "Gt0_0_2";
    (*store()->getChapterDatabyid(1, 2))["starlv"] = 1;
    store()->levelEntryPage = "replaypage";
    tapNode(chapterButton(0, 2));
    // The tap moves the tutorial on from step 2 to step 3, and it is the new key that is posted.
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt0_0_3"});
    EXPECT_EQ(store()->curShopId, 1);
    EXPECT_EQ(store()->curChapterId, 2);
    EXPECT_EQ(store()->curChapterIndex, 1);
    EXPECT_EQ(store()->levelEntryPage, "lvpage");
    EXPECT_EQ(store()->nextSceneId, 1);
    step();
    EXPECT_TRUE(loading());
}

// The screen opens on tab 2. Tab 1 shows the chapters in a wider panel without Next; tabs 2 and 4
// share the material list and the narrower panel with Next.
TEST_F(GameShopMenuTest, TheSelectedTabsClickDoesNothingAndAnotherSwitchesTheRightPanel) {
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(menuWidget<TextBMFont>("Title_FontLabel")->getFntFile(), "Font_Common.fnt");  // "text9"'s type
    auto* background = menuWidget<ImageView>("Bg_Image");
    auto* middle = menuWidget<ImageView>("MiddleBg_Image");
    auto* next = menuWidget<Button>("Next_Button");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(picture(background), shopPicture("S237.png"));
    EXPECT_EQ(middle->getContentSize(), Size(557.0f, 494.0f));
    EXPECT_EQ(background->getCapInsets(), Rect(12.0f, 296.0f, 1.0f, 1.0f));
    EXPECT_EQ(middle->getCapInsets(), Rect(226.0f, 245.0f, 1.0f, 1.0f));
    EXPECT_EQ(menuWidget<ImageView>("Mask_Image")->getCapInsets(), Rect(29.0f, 296.0f, 1.0f, 1.0f));
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(shown("Material_ListView"));
    EXPECT_EQ(tabButton(2)->getNormalPicture(), shopPicture("S209.png"));
    // Only the selected tab carries S209; the unselected ones are given the null picture.
    EXPECT_EQ(tabButton(1)->getNormalPicture(), shopPicture("null.png"));
    EXPECT_EQ(picture(findNode("Item_Image", findNode("ShopMenuItem3"))), shopPicture("S91.png"));

    // A tap on the tab already selected must be silent and leave its picture alone.
    const int sounds = tapSounds();
    tapTab(2);
    EXPECT_EQ(tapSounds(), sounds);
    EXPECT_EQ(tabButton(2)->getNormalPicture(), shopPicture("S209.png"));

    tapTab(1);
    EXPECT_EQ(tapSounds(), sounds + 1);
    EXPECT_EQ(tabButton(1)->getNormalPicture(), shopPicture("S209.png"));
    EXPECT_EQ(tabButton(1)->getPressedPicture(), shopPicture("S209.png"));
    EXPECT_EQ(tabButton(2)->getNormalPicture(), shopPicture("null.png"));
    EXPECT_TRUE(shown("Arrow_Image", findNode("ShopMenuItem1")));
    EXPECT_FALSE(shown("Arrow_Image", findNode("ShopMenuItem2")));
    EXPECT_EQ(picture(background), shopPicture("S145.png"));
    EXPECT_EQ(picture(menuWidget<ImageView>("Mask_Image")), shopPicture("S204.png"));
    // The middle panel grows from 557 to 802 wide at the same height, and Next is hidden at the
    // same time.
    EXPECT_EQ(middle->getContentSize(), Size(802.0f, 494.0f));
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(shown("Chapter_ListView"));
    EXPECT_FALSE(shown("Material_ListView"));

    // Coming back from the chapters has to undo each of those changes: Next, the list and the
    // background are checked again. It also shows that a list is hidden rather than left behind
    // under the other.
    tapTab(4);
    EXPECT_EQ(tapSounds(), sounds + 2);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(shown("Chapter_ListView"));
    EXPECT_TRUE(shown("Material_ListView"));
    EXPECT_EQ(picture(background), shopPicture("S237.png"));
}

// A dot appears on a tab when one of its items has "newopen" set, and goes once the tab is
// visited. The food item is marked too, but its tab is the one selected at opening, so no dot may
// show there.
TEST_F(GameShopMenuTest, TabsOfNewlyOpenedItemsWobbleTheirDotUntilVisited) {
    TestLevelScene* level = enterLevel(1, 2);
    ASSERT_NE(level, nullptr);
    // The level has marked what it opened; only these two are new now.
    for (VariantList* rows : {&store()->foodRows, &store()->equipmentRows, &store()->interiorRows})
        for (Variant& row : *rows) row.asMap()["newopen"] = 0;
    (*store()->getEquipmentDatabyid(1, 2002))["newopen"] = 1;
    (*store()->getFoodDatabyid(1, 1000))["newopen"] = 1;
    RandomSource::script({0, 0, 0, 0});
    ASSERT_NE(finish(level, 1), nullptr);
    Node* machines = findNode("New_Image", findNode("ShopMenuItem3"));
    ASSERT_NE(machines, nullptr);
    EXPECT_TRUE(machines->isVisible());
    // The whole endless wobble is one action. The count is checked again in the second round,
    // where a wobble that restarted itself by adding actions would show up as more than one.
    EXPECT_EQ(machines->getNumberOfRunningActions(), 1);
    EXPECT_FALSE(shown("New_Image", findNode("ShopMenuItem2")));  // the food tab counts as visited
    EXPECT_FALSE(shown("New_Image", findNode("ShopMenuItem4")));
    EXPECT_FALSE(shown("New_Image", findNode("ShopMenuItem1")));

    // Three swings of 4 x 0.04 s and a rest of 1 s, then the next round; the screen has been open 0.25 s.
    stepSeconds(0.1f);
    EXPECT_NE(machines->getRotation(), 0.0f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(machines->getRotation(), 0.0f);
    stepSeconds(0.75f);
    EXPECT_NE(machines->getRotation(), 0.0f);
    EXPECT_EQ(machines->getNumberOfRunningActions(), 1);

    tapTab(3);
    EXPECT_FALSE(machines->isVisible());
    // Leaving the tab again must not bring the dot back.
    tapTab(1);
    EXPECT_FALSE(machines->isVisible());
}

// While the tutorial waits for the machine tab, a tap elsewhere must neither switch the panel,
// play a sound nor move the step on. The tap on tab 3 then does all three.
TEST_F(GameShopMenuTest, AtTheFirstMachineGuidesKeyOnlyTheMachineTabReactsAndTheListFreezes) {
    setTable("guide", R"([
  {"mainstep": 1, "sid": 0, "lv": 5, "substep": [{"event": "Gt0_5_1", "type": 0}, {"event": "Gt0_5_2", "type": 0},
                                                {"event": "Gt0_5_3", "type": 0}]}
])");
    ASSERT_NE(open(1), nullptr);
    // The arguments match the guide row's "sid" and "lv", 0 and 5, which also make up the start of
    // its keys, Gt0_5.
    store()->SetUpGuideStepData(0, 5);
    ASSERT_TRUE(store()->isGuideEvent("Gt0_5_1"));
    const int sounds = tapSounds();
    for (int tab : {1, 4, 2}) {
        SCOPED_TRACE(tab);
        tapTab(tab);
        EXPECT_EQ(tabButton(2)->getNormalPicture(), shopPicture("S209.png"));
        EXPECT_TRUE(store()->isGuideEvent("Gt0_5_1"));
    }
    EXPECT_EQ(tapSounds(), sounds);
    auto* list = menuWidget<ListView>("Material_ListView");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ScrollDirection::Vertical);
    tapTab(3);
    EXPECT_TRUE(store()->isGuideEvent("Gt0_5_2"));
    EXPECT_EQ(tabButton(3)->getNormalPicture(), shopPicture("S209.png"));
    EXPECT_EQ(tapSounds(), sounds + 1);
    // With no scroll direction the list cannot be dragged, so the item the tutorial goes on with
    // stays in place.
    EXPECT_EQ(list->getDirection(), ScrollDirection::None);
}

// Three guides compete when a level of restaurant 1 ends, tried in the order 3, 5, 7: decoration
// 10004, machine 2004, machine 2003. The first whose conditions hold is started. A case starts
// from a state where all three hold and breaks some of them, so the expected key shows which guide
// was next in line.
TEST_F(GameShopMenuTest, OneShopZeroGuideStartsWhenItsRowsAndThePlayersMoneyAllowIt) {
    struct GuideCase {
        const char* name;
        std::function<void(GlobalData*)> change;
        const char* started;  // the key the tutorial stands at, "" none
        // These two have defaults so that most cases can leave them out.
        bool oneLevelMachines = false;
        int shop = 1;
    };
    // Gives back a change that marks one guide of shop 0 as finished. The guide number is captured
    // by value, as the returned function outlives this call.
    auto done = [](int guide) {
        return [guide](GlobalData* s) { (*s->getGuideDataById(0, guide))["status"] = 1; };
    };
    const GuideCase cases[] = {
        {"all three hold: the decoration's first", [](GlobalData*) {}, "Gt0_3_1"},
        {"the decoration's done", done(3), "Gt0_5_1"},
        {"and the first machine past level 0",
         [done](GlobalData* s) {
             done(3)(s);
             (*s->getEquipmentDatabyid(1, 2004))["materiallv"] = 1;
         },
         "Gt0_7_1"},
        {"chapter 11 without a star", [](GlobalData* s) { (*s->getChapterDatabyid(1, 11))["starlv"] = 0; },
         "Gt0_5_1"},
        {"4 diamonds: short for the decoration only",
         [](GlobalData* s) { s->getPlayerData()["diamond"] = 4; }, "Gt0_5_1"},
        {"700 gold: enough for the second machine only",
         [](GlobalData* s) { s->getPlayerData()["glod"] = 700; }, "Gt0_7_1"},
        {"the decoration's save row missing",
         [](GlobalData* s) { s->interiorDataIndex["1"].asMap().erase("10004"); }, "Gt0_5_1"},
        {"all done",
         [done](GlobalData* s) {
             for (int guide : {3, 5, 7}) done(guide)(s);
         },
         ""},
        {"machines without a level 1", done(3), "", true},
        {"another restaurant", [](GlobalData*) {}, "", false, 2},
    };
    // Chapter 11, whose stars the decoration's guide depends on, exists only in a table longer
    // than three chapters.
    setTable("level", levelTable(23));
    // All four numbers are the same guide number: for 3 the row has "lv" 3 and the events Gt0_3_1
    // and Gt0_3_2.
    const std::string guide =
        R"({"mainstep": %d, "sid": 0, "lv": %d, "substep": [{"event": "Gt0_%d_1", "type": 0}, {"event": "Gt0_%d_2", "type": 0}]})";
    std::string guides = "[";
    for (int n : {3, 5, 7}) {
        char row[256];
        std::snprintf(row, sizeof row, guide.c_str(), n, n, n, n);
        guides += (n == 3 ? "" : ",") + std::string(row);
    }
    setTable("guide", guides + "]");
    giveItems(2, {"food", "adorn"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* twoLevels =
            R"({"time": 0, "num": 1, "sg": 0, "sd": 0, "exp": 0}, {"time": 1, "num": 2, "sg": %d, "sd": %d, "exp": 20})";
        char second[160];
        char first[160];
        // Sets the price of the first upgrade in gold and diamonds. Machine 2003 costs 500 and 2,
        // machine 2004 costs 800 and 3, so 700 gold pays for 2003 alone while 4 diamonds are
        // enough for either.
        std::snprintf(second, sizeof second, twoLevels, 500, 2);
        std::snprintf(first, sizeof first, twoLevels, 800, 3);
        const std::string oneLevel = R"({"time": 0, "num": 1, "sg": 0, "sd": 0, "exp": 0})";
        // Written anew for each case, because one of them leaves the machines with their starting
        // level only. There is then no upgrade to buy, and neither machine's guide may start.
        setTable(
            "facility",
            std::string(R"([{"sid": 1, "ID": 2003, "name": "Plates", "key": "text221", "plv": 0, "lv": [)") +
                (c.oneLevelMachines ? oneLevel : second) +
                R"(]}, {"sid": 1, "ID": 2004, "name": "Patty pan", "key": "text222", "plv": 1, "lv": [)" +
                (c.oneLevelMachines ? oneLevel : first) + "]}]");
        giveItems(2, {"facility"});
        // From here to the two money lines is the common starting state: the three items at level
        // 0, a star in chapter 11, and money for everything. The case's own change must come after
        // it, or it would be overwritten.
        GlobalData* s = reinstallGame();
        (*s->getInteriorDatabyid(1, 10004))["materiallv"] = 0;
        (*s->getEquipmentDatabyid(1, 2004))["materiallv"] = 0;
        (*s->getEquipmentDatabyid(1, 2003))["materiallv"] = 0;
        (*s->getChapterDatabyid(1, 11))["starlv"] = 1;
        s->getPlayerData()["glod"] = 5000;
        s->getPlayerData()["diamond"] = 50;
        c.change(s);
        // The level is entered and finished here because the case chooses the restaurant.
        ASSERT_NE(finish(enterLevel(c.shop, 1), 1), nullptr);
        EXPECT_EQ(s->guideEvent, c.started);
    }
}

// Each case stands at a key, tries a tab the tutorial does not want, then does what it waits for.
// The refused tap must leave its tab unselected, and the accepted one posts the key with the next
// number, such as Gt0_3_4 after Gt0_3_3.
TEST_F(GameShopMenuTest, TabsAndNextMoveTheirTutorialStepOn) {
    struct GateCase {
        const char* standsAt;
        int refusedTab;  // 0: none
        int tab;         // -1: Next
        const char* posted;
        bool frozen;
    };
    // Only the machine's step, Gt0_7_1, freezes the list. The decoration's steps switch tabs too,
    // one of them to the same tab 3, but leave it scrolling.
    const GateCase cases[] = {
        {"Gt0_3_3", 4, 3, "Gt0_3_4", false},
        {"Gt0_3_5", 3, 4, "Gt0_3_6", false},
        {"Gt0_7_1", 1, 3, "Gt0_7_2", true},
        {"Gt0_3_9", 0, -1, "Gt0_3_10", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standsAt);
        ASSERT_NE(open(1), nullptr);
        // The comparison below is with the complete list of posted keys, so those of the opening
        // and of earlier cases have to go.
        m_guideKeys.clear();
        store()->guideEvent = c.standsAt;
        if (c.refusedTab > 0) {
            tapTab(c.refusedTab);
            EXPECT_EQ(tabButton(c.refusedTab)->getNormalPicture(), shopPicture("null.png"));
        }
        if (c.tab > 0)
            tapTab(c.tab);
        else
            tapNode(inMenu("Next_Button"));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posted});
        if (c.tab > 0) {
            EXPECT_EQ(tabButton(c.tab)->getNormalPicture(), shopPicture("S209.png"));
            EXPECT_EQ(menuWidget<ListView>("Material_ListView")->getDirection() == ScrollDirection::None,
                      c.frozen);
        }
        // Ends this round's game so that the next open() starts with a new screen, on tab 2 and
        // with an unfrozen list.
        stopGame();
    }
}

// The event can arrive again while the trophy is wobbling. The second one must not stack another
// action on the first, so the count stays at one.
TEST_F(GameShopMenuTest, TheTrophyWobblesOnceForWaitingAchievementsAndStandsUprightWithoutThem) {
    ASSERT_NE(open(1), nullptr);
    auto* trophy = menuWidget<Button>("Trophy_Button");
    ASSERT_NE(trophy, nullptr);
    post("Event_AchieveStatus", 1);
    step(3);
    post("Event_AchieveStatus", 1);
    EXPECT_EQ(trophy->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(shown("RedDot_Image"));
    // The number comes from the store's count of unclaimed achievements, not from the event's
    // value.
    EXPECT_EQ(digits("UnRec_Label"), std::to_string(store()->getUnReceiveAchieveCount()));
    step(3);
    EXPECT_NE(trophy->getRotation(), 0.0f);
    // The wobble is stopped in mid-swing, so the rotation must be set back to 0 explicitly or the
    // trophy would stay tilted.
    post("Event_AchieveStatus", 0);
    EXPECT_EQ(trophy->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(trophy->getRotation(), 0.0f);
    EXPECT_FALSE(shown("RedDot_Image"));
}

// A counter spreads the difference over about a second. From 1200 to 7200 gold is 6000 over 60
// frames, 100 a frame; from 45 to 75 diamonds is 30 a second, one every second frame.
TEST_F(GameShopMenuTest, CountersRollInAboutASecondFromWhatTheyShow) {
    startGame();
    player()["glod"] = 1200;
    player()["diamond"] = 45;
    ASSERT_NE(open(1), nullptr);
    // 45 diamonds step one every 1/45 s, which the 1/60 s tick takes every second frame.
    stepSeconds(1.6f);
    EXPECT_EQ(digits("Gold_Label"), "1200");
    EXPECT_EQ(digits("Diamond_Label"), "45");

    player()["glod"] = 7200;
    player()["diamond"] = 75;
    post("Event_UserDataUpdate");
    EXPECT_EQ(digits("Gold_Label"), "7200");  // written at once, then rolled from what was shown
    step();
    EXPECT_EQ(digits("Gold_Label"), "1300");
    EXPECT_EQ(digits("Diamond_Label"), "45");
    step();
    EXPECT_EQ(digits("Gold_Label"), "1400");
    EXPECT_EQ(digits("Diamond_Label"), "46");
    // This makes 58 frames since the event: 1200 + 58 x 100 = 7000 gold and 45 + 58 / 2 = 74
    // diamonds. Two more frames reach both targets exactly, without overshooting.
    step(56);
    EXPECT_EQ(digits("Gold_Label"), "7000");
    EXPECT_EQ(digits("Diamond_Label"), "74");
    step(2);
    EXPECT_EQ(digits("Gold_Label"), "7200");
    EXPECT_EQ(digits("Diamond_Label"), "75");

    // Nothing to roll: the counters keep a rate they can step at.
    post("Event_UserDataUpdate");
    step(3);
    EXPECT_EQ(digits("Gold_Label"), "7200");
    // With a difference of 0, a rate made by dividing by it would be infinite or not a number, so
    // both intervals of each counter are checked to be finite.
    for (Node* child : menu()->getChildren()) {
        if (auto* counter = dynamic_cast<NumberCount*>(child)) {
            EXPECT_TRUE(std::isfinite(counter->m_fvalueInterval));
            EXPECT_TRUE(std::isfinite(counter->m_fmaxInterval));
        }
    }
}

// A "maxexp" of 0 stands for an unknown need. The screen fills it in for the player's level, and
// the bar follows from it: 55 / 220 is 25 percent.
TEST_F(GameShopMenuTest, AMissingExperienceNeedIsTakenFromTheTableInMemoryOnly) {
    startGame();
    player()["level"] = 3;
    player()["curexp"] = 55;
    player()["maxexp"] = 0;
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(player().at("maxexp").asInt(), 220);  // "xp" of the table's row at level - 1, that of level 3
    auto* bar = menuWidget<LoadingBar>("Exp_LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25.0f);
    EXPECT_EQ(digits("LV_Label"), "3");
    stepSeconds(2.0f);
    EXPECT_EQ(digits("Exp_Label"), "55/220");
    // The drain gives a write of the filled-in value its chance to reach the database. The column
    // must still be 0, so the value lives in memory only.
    drain();
    EXPECT_EQ(saveValue("select maxexp from userdata"), "0");

    // Past the table's end there is no need to take: an empty bar, not a division by zero.
    stopGame();
    startGame();
    player()["level"] = 41;
    player()["maxexp"] = 0;
    ASSERT_NE(open(1), nullptr);
    EXPECT_FLOAT_EQ(menuWidget<LoadingBar>("Exp_LoadingBar")->getPercent(), 0.0f);
    EXPECT_EQ(player().at("maxexp").asInt(), 0);
}

// Each button opens its view over the menu, which shrinks until its panel is hidden but stays open
// as a view. Closing the upper view must bring the panel back at full scale.
TEST_F(GameShopMenuTest, NavigationButtonsShrinkTheScreenUnderTheirViewAndItsClosingGrowsItBack) {
    struct NavigationCase {
        const char* button;
        const char* inside;  // the node holding it, null: found from the root
        const char* path;
        int page;  // -1: no values
    };
    // Both charge buttons are called Add_Button, so they are told apart by the node they sit in.
    // They open the same shop with a different first value: 0 for the first, 1 for the second.
    const NavigationCase cases[] = {
        {"Trophy_Button", nullptr, kAchieve, -1},
        {"Add_Button", "ChargeNode1", kChargeShop, 0},
        {"Add_Button", "ChargeNode2", kChargeShop, 1},
    };
    ASSERT_NE(open(1), nullptr);
    // The back key does not close the screen itself.
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.3f);
    EXPECT_TRUE(UiManager::isexistUI(kMenu));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const int sounds = tapSounds();
        tapNode(findNode(c.button, c.inside ? findNode(c.inside) : nullptr));
        EXPECT_EQ(tapSounds(), sounds + 1);
        EXPECT_TRUE(UiManager::isexistUI(c.path));
        stepSeconds(0.3f);
        EXPECT_FALSE(panel()->isVisible());
        if (c.page >= 0) {
            // The view opened last is at the back of the list, paired with the values it was
            // created with.
            const auto open = UiManager::getOpenViews();
            ASSERT_EQ(open.back().first, c.path);
            EXPECT_EQ(open.back().second.at(0).asInt(), c.page);
        }
        // The back key closes the view over the screen.
        pressKey(KeyCode::KEY_BACK);
        stepSeconds(0.3f);
        EXPECT_FALSE(UiManager::isexistUI(c.path));
        EXPECT_TRUE(panel()->isVisible());
        // The panel is visible as soon as it begins to grow; full scale is checked only after this
        // further wait.
        stepSeconds(0.25f);
        EXPECT_FLOAT_EQ(panel()->getScale(), 1.0f);
        EXPECT_TRUE(UiManager::isexistUI(kMenu));
    }
}

// Two ways out of the prompt. Cancel must bring the menu back at once, while Confirm leads on to
// the charge shop, where growing back early would put the menu under an open view.
TEST_F(GameShopMenuTest, TheScreenGrowsBackWhenTheShortOfMoneyPromptIsDismissedWithoutTheShop) {
    ASSERT_NE(open(1), nullptr);
    // A refused purchase: the save store opens the prompt, and the purchase shrinks the screen away.
    EXPECT_FALSE(store()->updateUserData(-1000000, 0, 0));
    ASSERT_TRUE(UiManager::isexistUI(kMoneyPrompt));
    // Called directly, in place of the purchase that would normally shrink the screen.
    menu()->actionMenuHide();
    stepSeconds(0.3f);
    EXPECT_FALSE(panel()->isVisible());
    // The node named after the layout is a sibling of the prompt's buttons, hence the step up to
    // the parent.
    tapNode(findNode(kMoneyPrompt)->getParent()->getChildByName("Cancel_Button"));
    stepSeconds(0.3f);
    EXPECT_FALSE(UiManager::isexistUI(kMoneyPrompt));
    EXPECT_TRUE(panel()->isVisible());
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(panel()->getScale(), 1.0f);

    // Going to the shop instead: the screen stays away until the shop closes.
    EXPECT_FALSE(store()->updateUserData(0, -1000000, 0));
    menu()->actionMenuHide();
    stepSeconds(0.3f);
    // Events pile up over the whole test, so the count is noted and only those after it are
    // compared, in their order.
    const size_t before = events().size();
    tapNode(findNode(kMoneyPrompt)->getParent()->getChildByName("Confirm_Button"));
    stepSeconds(0.3f);
    EXPECT_EQ(std::vector<std::string>(events().begin() + static_cast<long>(before), events().end()),
              (std::vector<std::string>{"Event_GoToCharge", "Event_UserDataMoneyLack"}));
    ASSERT_TRUE(UiManager::isexistUI(kChargeShop));
    // Running short of diamonds opens the shop with value 1, the same as the second Add_Button.
    EXPECT_EQ(UiManager::getOpenViews().back().second.at(0).asInt(), 1);
    stepSeconds(0.3f);
    EXPECT_FALSE(panel()->isVisible());
    tapNode(findNode(kChargeShop)->getParent()->getChildByName("Close_Button"));
    // Long enough for both the shop's closing and the growing back that follows it.
    stepSeconds(0.6f);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FLOAT_EQ(panel()->getScale(), 1.0f);
}

// The player's new level is reported to the host in all cases, even past the table's end. Prizes
// and the prompt need an experience row for the level; without one a single line is logged and
// nothing is paid out.
TEST_F(GameShopMenuTest, ALevelUpReportsItsPrizesAndOpensThePromptAndTheRestaurantItOpensIsSaved) {
    struct LevelUpCase {
        const char* name;
        int level;   // the event's value: the new level minus one
        int before;  // "shopstatus" of restaurant 2 in memory (2 on disk)
        int after;
        ViewArgs values;  // empty: no prompt
    };
    // The values are the new level, the gold, the diamonds and, if the level opens a restaurant,
    // its id. The status goes from 2 to 1 only if it was still waiting at 2; a restaurant at 0 is
    // not set back.
    const LevelUpCase cases[] = {
        {"a restaurant waiting for the level", 2, 2, 1, {3, 1500, 5, 2}},
        {"a restaurant open already", 2, 0, 0, {3, 1500, 5, 2}},
        {"a level without a restaurant", 1, 2, 2, {2, 1000, 5}},
        {"past the table", 40, 2, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinstallGame();
        ASSERT_NE(open(1), nullptr);
        (*store()->getShopDatabyid(2))["shopstatus"] = c.before;
        // The host calls are recorded across cases, so the prizes are looked up from this position
        // on.
        const size_t bonuses = hostInts("bonus").size();
        Log::startCapture();
        post("Event_UserUpGrade", c.level);
        const std::vector<std::string> lines = Log::stopCapture();
        EXPECT_EQ(hostInts("setPlayerLevel").back(), std::vector<int>{c.level + 1});
        const auto bonus = hostInts("bonus");
        Node* root =
            UiManager::isexistUI(UpGradePrompt::kLayout) ? findNode("Prize_Label")->getParent() : nullptr;
        if (c.values.empty()) {
            EXPECT_EQ(bonus.size(), bonuses);
            EXPECT_EQ(root, nullptr);
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& line) {
                                        return line.find("no experience row for level 41") !=
                                               std::string::npos;
                                    }),
                      1);
        } else {
            // Two calls, in this order: the gold first, then the diamonds.
            ASSERT_EQ(bonus.size(), bonuses + 2);
            EXPECT_EQ(bonus[bonuses], (std::vector<int>{c.values[1].asInt(), 1}));
            EXPECT_EQ(bonus[bonuses + 1], (std::vector<int>{c.values[2].asInt(), 10}));
            ASSERT_NE(root, nullptr);
            auto* prompt = root->getChildByName<UpGradePrompt*>(BaseView::kViewName);
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->getLevel(), c.values[0].asInt());
            EXPECT_EQ(prompt->getGold(), c.values[1].asInt());
            EXPECT_EQ(prompt->getDiamond(), c.values[2].asInt());
            // The prompt reports -1 when it was given no fourth value.
            EXPECT_EQ(prompt->getUnlockShop(), c.values.size() > 3 ? c.values[3].asInt() : -1);
            // It closes by itself over the screen, which stays, once the ribbon has left.
            stepSeconds(6.5f);
            EXPECT_FALSE(UiManager::isexistUI(UpGradePrompt::kLayout));
            EXPECT_TRUE(UiManager::isexistUI(kMenu));
        }
        // Memory and disk must agree afterwards. In the second case the disk held 2 while memory
        // held 0, so the level-up has to write the status even though it does not change it.
        EXPECT_EQ(store()->getShopDatabyid(2)->at("shopstatus").asInt(), c.after);
        drain();
        EXPECT_EQ(saveValue("select shopstatus from shopdata where shopid = 2"), std::to_string(c.after));
    }
}

TEST_F(GameShopMenuTest, ClosedByTheViewManagerItPostsTheBannersEvent) {
    ASSERT_NE(open(1), nullptr);
    UiManager::CloseUI(0.0f);
    // Noted after CloseUI(), so the event must come while the closing runs and must be the only
    // one in that time.
    const size_t before = events().size();
    stepSeconds(0.3f);
    EXPECT_FALSE(UiManager::isexistUI(kMenu));
    EXPECT_EQ(std::vector<std::string>(events().begin() + static_cast<long>(before), events().end()),
              std::vector<std::string>{"Event_UICloseShowAd"});
}

// A lookup that fails must be logged and then skipped by all later code that uses the widget. The
// events, the tabs and the counters are therefore run after opening, as they touch what was
// removed.
TEST_F(GameShopMenuTest, AWidgetMissingFromTheLayoutIsLoggedAndTheScreenStillWorks) {
    // Without Next, the whole trophy group, the gold digits and the third tab.
    removeFromLayout(kMenu, {"Next_Button", "TrophyNavigation", "Gold_Label", "ShopMenuItem3"});

    Log::startCapture();
    ASSERT_NE(open(1), nullptr);
    post("Event_AchieveStatus", 1);
    post("Event_UserDataUpdate");
    stepSeconds(1.5f);
    tapTab(1);
    tapTab(4);
    const std::vector<std::string> lines = Log::stopCapture();
    // The names the code looks up: the group's own and those below it, the dropped tab's.
    for (const char* name : {"Next_Button", "TrophyNavigation", "Trophy_Button", "RedDot_Image",
                             "UnRec_Label", "Gold_Label", "ShopMenuItem3"}) {
        SCOPED_TRACE(name);
        // At least one line, because the same name may be looked up more than once. Removing the
        // trophy group also takes its button, dot and label away, and each of them is reported
        // under its own name.
        EXPECT_GE(linesWith(lines, std::string(kMenu) + ": no widget \"" + name + "\""), 1);
    }
    EXPECT_TRUE(shown("Material_ListView"));
    // The diamonds still roll to their value although the gold digits beside them are gone.
    EXPECT_EQ(digits("Diamond_Label"), std::to_string(player()["diamond"].asInt()));
    tapNode(inMenu("Main_Button"));
    step();
    EXPECT_TRUE(loading());
}

// Shop ids 1 to 12 are valid. 0 and 13 test both edges, -1 a negative id, and 12 must still open.
// An invalid shop gives a null view, whereas too few values throw.
TEST_F(GameShopMenuTest, AShopOutsideOneToTwelveShowsNothingAndTooFewValuesRaise) {
    giveItems(12);
    startGame();
    hostAnswers("hasBanner", "()Z", true);
    for (int shop : {0, 13, -1}) {
        SCOPED_TRACE(shop);
        store()->curShopId = shop;
        EXPECT_EQ(UiManager::createUi(kMenu, {Variant(0), Variant(1)}), nullptr);
    }
    store()->curShopId = 12;
    // Counted after the refused attempts, so the one extra call belongs to the screen that did
    // open. With a banner reported as available, that screen also asks the host to show it.
    const size_t natives = hostInts("hideNative").size();
    EXPECT_NE(UiManager::createUi(kMenu, {Variant(0), Variant(1)}), nullptr);
    EXPECT_EQ(hostInts("hideNative").size(), natives + 1);
    EXPECT_EQ(hostInts("showBanner").back(), std::vector<int>{1});
    EXPECT_THROW(UiManager::createUi(kMenu, {Variant(0)}), std::out_of_range);
}

}  // namespace
