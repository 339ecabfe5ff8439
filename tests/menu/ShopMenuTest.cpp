/*
 * Runs the restaurant menu over a live main map and checks what the player sees and what a tap
 * sets off. A test lays out the levels, enters the map, writes columns of the save data, and only
 * then opens the menu, so that the menu is built from those values. The checks read pictures,
 * visibility and list offsets from the widgets, and the effects from sound counts, posted guide
 * keys, host reports, the store and the disk. setLevels() has to come before enter(), which starts
 * the game. Sounds, events and reports pile up during a test, so they are compared with a count
 * taken beforehand or with the whole list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ShopMenuFixture.h"
#include "app/LoadingScene.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBMFont.h"
#include "menu/ShopMenu.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using menu_test::ShopMenuFixture;

// Widgets report the full path of their picture, so "S73.png" has to become
// "AllRes/Picture/ShopMenu/S73.png" before the two can be compared.
std::string shopPicture(const std::string& name) {
    return "AllRes/Picture/ShopMenu/" + name;
}

// The ten digit pictures are numbered in a row from S221: digit(0) is S221.png and digit(9) is
// S230.png. Valid for 0 to 9 only.
std::string digit(int d) {
    return shopPicture("S" + std::to_string(221 + d) + ".png");
}

class ShopMenuTest : public ShopMenuFixture {
protected:
    // The key is shop 1 and then the chapter. The value is -1 for a locked level, 0 for one that
    // is open but not won, and 1 to 3 for the stars won.
    void setStars(int chapter, int stars) { setColumn("chapterdata", "starlv", stars, {1, chapter}); }
    // A star counts only when every node above it is visible too, so a star under a hidden parent
    // adds nothing. The result is how many of the three show, not which.
    int shownStars(Button* level) const {
        int count = 0;
        for (int k = 1; k <= 3; ++k)
            if (shown(findNode("Star_Image" + std::to_string(k), level))) ++count;
        return count;
    }
    // Null both when no scene runs and when the running scene has no loading layer under that
    // name, since the cast of a missing child is null as well. Tests can therefore take null to
    // mean that no level is being loaded.
    LoadingScene* runningLoading() const {
        Scene* running = Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<LoadingScene*>(running->getChildByName("rootlayer")) : nullptr;
    }
};

TEST_F(ShopMenuTest, AFirstLevelNeverPlayedShowsOpenWithoutStarsAndIsSavedSo) {
    setLevels(11);
    enter();
    // Never opened, as before the map's arrival opens the first chapters: the menu opens it itself.
    setColumn("chapterdata", "starlv", -1, {1, 1});
    // The -1 has to be on disk before the menu opens. Only then does the "0" read further down
    // prove that opening the menu saved the level as open.
    store()->FlushChapterData(1, 1, true);
    ASSERT_EQ(savedStars(1, 1), "-1");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(menu()->getShopId(), 1);
    // The store keeps both numberings, the id from 1 and the index from 0, so opening at index 0
    // gives id 1.
    EXPECT_EQ(store()->curShopId, 1);
    EXPECT_EQ(store()->curShopIndex, 0);

    Button* first = levelButton(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(picture(first), shopPicture("S73.png"));
    EXPECT_FALSE(shown(findNode("StarFrame_Image", first)));
    EXPECT_EQ(shownStars(first), 0);
    EXPECT_EQ(savedStars(1, 1), "0");
    // Positions 1 to 10 are chapters 2 to 11. They must stay locked on screen and on disk, so
    // opening the menu opens the first level and no further one.
    for (int p = 1; p < 11; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(picture(levelButton(p)), shopPicture("S72.png"));
        EXPECT_EQ(savedStars(1, p + 1), "-1");
    }
    EXPECT_FALSE(levelList()->isScrollBarEnabled());
    EXPECT_FLOAT_EQ(levelList()->getItemsMargin(), 12.0f);
}

// Five levels go in a row, so 22 levels need four full rows and a fifth with two, levels 21 and
// 22.
TEST_F(ShopMenuTest, TwentyTwoLevelsFillFiveRowsWithTwoDigitsAndScrollToTheRowToPlay) {
    setLevels(22);
    enter();
    // Chapters 1 to 7 are won and 8 is open without stars, which makes 8 the level to play. It is
    // in row (8 - 1) / 5 = 1, counted from 0.
    for (int c = 1; c <= 7; ++c) setStars(c, 2);
    setStars(8, 0);
    ASSERT_NE(open(), nullptr);
    ListView* list = levelList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 5u);
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        // The last row still has five buttons. The three without a level are hidden, not removed,
        // so they can be looked up by name.
        EXPECT_EQ(shown(findNode("Item_Button" + std::to_string(j), list->getItems()[4])), j <= 2);
    }
    // The tag holds the level number, one more than the position.
    EXPECT_EQ(levelButton(20)->getTag(), 21);
    EXPECT_EQ(levelButton(21)->getTag(), 22);

    struct DigitCase {
        int level, tens, ones;
    };
    // The cases cover both sides of the step to two digits: level 9 shows a leading zero, 0 and 9,
    // while level 10 shows 1 and 0.
    for (const DigitCase& c :
         {DigitCase{9, 0, 9}, DigitCase{10, 1, 0}, DigitCase{1, 0, 1}, DigitCase{22, 2, 2}}) {
        SCOPED_TRACE(c.level);
        Button* button = levelButton(c.level - 1);
        EXPECT_EQ(picture(findNode("Num_Image1", button)), digit(c.tens));
        EXPECT_EQ(picture(findNode("Num_Image2", button)), digit(c.ones));
    }

    // Row 1 holds level 8: 1 x 100 / (5 - 3) percent.
    const Vec2 shown = list->getInnerContainerPosition();
    // Jumping to the percentage the menu should have chosen must not move the list, which proves
    // that it already stood there.
    list->jumpToPercentVertical(50.0f);
    EXPECT_EQ(list->getInnerContainerPosition(), shown);
    // The counter-check: a list that could not scroll at all would pass the comparison above too,
    // so the top has to be a different position.
    list->jumpToTop();
    EXPECT_NE(list->getInnerContainerPosition(), shown);
}

// Lists of three rows or fewer have nothing to scroll to: the top stays in view, also when the level to
// play is in the last row.
TEST_F(ShopMenuTest, AShortListKeepsItsTop) {
    setLevels(15);
    enter();
    for (int toPlay : {15, 6, 1}) {
        SCOPED_TRACE(toPlay);
        // All 15 levels are written in each pass because the level to play moves backwards and the
        // last pass left later levels won. For 6, levels 1 to 5 get one star, 6 gets 0 and 7 to 15
        // get -1.
        for (int c = 1; c <= 15; ++c) setStars(c, c < toPlay ? 1 : c == toPlay ? 0 : -1);
        ASSERT_NE(open(), nullptr);
        ListView* list = levelList();
        ASSERT_EQ(list->getItems().size(), 3u);
        const Vec2 shown = list->getInnerContainerPosition();
        // If the list already shows its top, this jump changes nothing. That holds for level 15 in
        // row 2 just as for level 1 in row 0.
        list->jumpToTop();
        EXPECT_EQ(list->getInnerContainerPosition(), shown);
        closeAll();
    }
}

TEST_F(ShopMenuTest, MarksAndStarsFollowTheLevelsRow) {
    const std::string plainOpen = shopPicture("S73.png"), plainLocked = shopPicture("S72.png");
    // The two picture sets number their states the opposite way round: open is S73 but NY72, and
    // locked is S72 but NY73.
    const std::string newYearOpen = shopPicture("NY72.png"), newYearLocked = shopPicture("NY73.png");
    const std::string newYearFrame = shopPicture("NY74.png");
    const std::string collect1 = "AllRes/Picture/CommonActivity/CommonAcitivty44.png";
    const std::string collect0 = "AllRes/Picture/CommonActivity/CommonAcitivty35.png";
    // One state of level 2 and how its button must look. For newyear and comact, -1 means the
    // level has no such item, 0 that it is still to be won and 1 that it was taken.
    struct MarkCase {
        const char* what;
        int newyear, comact, collectType, stars;
        std::string button, frame;  // frame: "" when hidden
        bool gift, allStars;
        std::string collect;  // "" when hidden
    };
    const std::string layoutFrame = shopPicture("S74.png");
    const MarkCase cases[] = {
        {"locked", -1, -1, 0, -1, plainLocked, "", false, false, ""},
        {"opened", -1, -1, 0, 0, plainOpen, "", false, false, ""},
        {"one star", -1, -1, 0, 1, plainOpen, layoutFrame, false, false, ""},
        {"two stars", -1, -1, 0, 2, plainOpen, layoutFrame, false, false, ""},
        {"three stars", -1, -1, 0, 3, plainOpen, layoutFrame, false, true, ""},
        {"New Year gift to win", 0, -1, 0, 1, newYearOpen, newYearFrame, true, false, ""},
        {"New Year gift locked", 0, -1, 0, -1, newYearLocked, "", true, false, ""},
        {"New Year gift taken", 1, -1, 0, 2, newYearOpen, newYearFrame, false, false, ""},
        {"collect item, kind 1", -1, 0, 1, 0, plainOpen, "", false, false, collect1},
        {"collect item, kind 0", -1, 0, 0, 3, plainOpen, layoutFrame, false, true, collect0},
        {"collect item taken", -1, 1, 1, 0, plainOpen, "", false, false, ""},
    };
    setLevels(11);
    enter();
    // Level 1 is won and stays so; the cases change level 2 only.
    setStars(1, 3);
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every column a case depends on is written in each pass, so nothing carries over from the
        // case before.
        setColumn("chapterdata", "newyear", c.newyear, {1, 2});
        setColumn("chapterdata", "comact", c.comact, {1, 2});
        setColumn("chapterdata", "starlv", c.stars, {1, 2});
        setColumn("comactdata", "collecttype", c.collectType);
        ASSERT_NE(open(), nullptr);
        Button* level = levelButton(1);
        // The New Year look follows from the level having a gift, not from the gift still being
        // there: with newyear at 1 and two stars the button and frame keep their NY pictures, and
        // only the gift mark goes.
        EXPECT_EQ(picture(level), c.button);
        EXPECT_EQ(level->getPressedPicture(), "");
        EXPECT_EQ(level->getDisabledPicture(), "");
        Node* frame = findNode("StarFrame_Image", level);
        EXPECT_EQ(shown(frame), !c.frame.empty());
        // A hidden frame's picture does not matter, so it is compared only where the frame must
        // show.
        if (!c.frame.empty()) {
            EXPECT_EQ(picture(frame), c.frame);
        }
        // A locked level has -1 in its row, which must show as no stars.
        EXPECT_EQ(shownStars(level), c.stars > 0 ? c.stars : 0);
        EXPECT_EQ(shown(findNode("Allstar_Image", level)), c.allStars);
        EXPECT_EQ(shown(findNode("Gift_Image", level)), c.gift);
        Node* mark = findNode("Collect_Image", level);
        EXPECT_EQ(shown(mark), !c.collect.empty());
        if (!c.collect.empty()) {
            EXPECT_EQ(picture(mark), c.collect);
        }
        closeAll();
    }
}

TEST_F(ShopMenuTest, ALockedLevelWobblesAndTakesTouchesAgainAfterwards) {
    setLevels(11);
    enter();
    ASSERT_NE(open(), nullptr);
    Button* locked = levelButton(2);
    // Entering and opening may have played the sound already, so the taps are counted from here.
    const int sounds = soundsPlayed("voice/Tap_Button");
    tapNode(locked);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 1);
    // Touch goes off within the tap itself, before any frame has run; this is what makes the
    // second tap below count for nothing.
    EXPECT_FALSE(locked->isTouchEnabled());
    step();
    EXPECT_NE(locked->getRotation(), 0.0f);
    // A tap during the wobble is not taken.
    tapNode(locked);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 1);
    // Long enough for the wobble to end, which must switch touch on again or the level would stay
    // dead to taps.
    stepSeconds(0.65f);
    EXPECT_TRUE(locked->isTouchEnabled());
    // None of the effects of starting a level may have happened: no loading scene, no guide key,
    // no report, and the menu still the only open view.
    EXPECT_EQ(runningLoading(), nullptr);
    EXPECT_TRUE(m_guideKeys.empty());
    EXPECT_TRUE(hostInts("ComActCollectEvent").empty());
    EXPECT_EQ(openPaths(), std::vector<std::string>{ShopMenu::kLayout});
}

TEST_F(ShopMenuTest, AnOpenedLevelIsSelectedAndLoadedWithTheGuideKeyAndTheChallengeReports) {
    struct StartCase {
        const char* what;
        int stars, comact, sprintOpen, sprintCurrent;
        bool native;
        bool collectReport, sprintReport;
        LoadingType loading;
    };
    // The first case meets every condition and the others take some away. The collect report needs
    // comact at 0. The sprint report needs a level not yet won, an open sprint and a current value
    // below the target of 10, so 4 reports and 10 does not. The loading type follows the host's
    // answer to "hasNative" alone.
    const StartCase cases[] = {
        {"to play, collect item, sprint running", 0, 0, 1, 4, true, true, true, kLoadingSceneChangeWithAd},
        {"won, no collect item", 2, 1, 1, 4, false, false, false, kLoadingSceneChange},
        {"to play, sprint at its top", 0, -1, 1, 10, false, false, false, kLoadingSceneChange},
        {"to play, sprint closed", 0, -1, 0, 0, true, false, false, kLoadingSceneChangeWithAd},
    };
    setLevels(11);
    enter();
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting a level replaces the map with the loading scene, so from the second case on the
        // map has to be entered again.
        if (!map()) {
            ASSERT_NE(enterMap(), nullptr);
        }
        const size_t collects = hostInts("ComActCollectEvent").size();
        const size_t sprints = hostInts("ComActChallengeEvent").size();
        hostAnswers("hasNative", c.native);
        setStars(1, 3);
        setColumn("chapterdata", "starlv", c.stars, {1, 4});
        setColumn("chapterdata", "comact", c.comact, {1, 4});
        setColumn("comactdata", "sprintopen", c.sprintOpen);
        setColumn("comactdata", "sprintcur", c.sprintCurrent);
        setColumn("comactdata", "sprinttarget3", 10);
        store()->guideEvent = "Gt0_0_2";
        // The entry page and the next scene start at values other than the expected ones, so the
        // checks below can tell that the tap wrote them.
        store()->levelEntryPage = "replaypage";
        store()->nextSceneId = 0;
        ASSERT_NE(open(), nullptr);

        bool mapRunning = false;
        Scene* map = Director::getInstance()->getRunningScene();
        // Notes whether the map was still the running scene when the guide key arrived. The key
        // has to go out before the scene changes; if it came later, or not at all, mapRunning
        // would stay false.
        auto* watch = director()->getEventDispatcher()->addCustomEventListener(
            "Event_UpdateGuideData", [&mapRunning, map](EventCustom*) {
                mapRunning = Director::getInstance()->getRunningScene() == map;
            });
        tapNode(levelButton(3));
        // The listener holds a reference to mapRunning, a local of this pass, so it has to be gone
        // before the pass ends.
        director()->getEventDispatcher()->removeEventListener(watch);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt0_0_3"});
        EXPECT_TRUE(mapRunning);
        EXPECT_EQ(hostInts("ComActCollectEvent").size(), collects + (c.collectReport ? 1 : 0));
        if (c.collectReport) {
            EXPECT_EQ(hostInts("ComActCollectEvent").back(), std::vector<int>{2});
        }
        EXPECT_EQ(hostInts("ComActChallengeEvent").size(), sprints + (c.sprintReport ? 1 : 0));
        if (c.sprintReport) {
            EXPECT_EQ(hostInts("ComActChallengeEvent").back(), (std::vector<int>{2, 0}));
        }
        EXPECT_EQ(store()->curShopId, 1);
        EXPECT_EQ(store()->curShopIndex, 0);
        // Position 3 is chapter id 4 and chapter index 3.
        EXPECT_EQ(store()->curChapterId, 4);
        EXPECT_EQ(store()->curChapterIndex, 3);
        EXPECT_EQ(store()->levelEntryPage, "lvpage");
        EXPECT_EQ(store()->nextSceneId, 1);
        // The loading scene is looked up a frame after the tap, once the scene change has taken
        // effect.
        step();
        ASSERT_NE(runningLoading(), nullptr);
        EXPECT_EQ(runningLoading()->getLoadingType(), c.loading);
        m_guideKeys.clear();
    }
}

TEST_F(ShopMenuTest, TabsSwitchTheRightSideAndTheCurrentTabTappedAgainDoesNothing) {
    setLevels(11);
    enter();
    ASSERT_NE(open(), nullptr);
    auto* middle = menuWidget<ImageView>("MiddleBg_Image");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->getContentSize(), Size(802.0f, 494.0f));
    EXPECT_EQ(menu()->getCurrentTheme(), 0);
    const int sounds = soundsPlayed("voice/Tap_Button");
    // Tab 1 is current on opening. Tabs count from 1 and themes from 0, so it is theme 0, and
    // tapping it makes no sound.
    tapTab(1);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds);
    EXPECT_EQ(menu()->getCurrentTheme(), 0);

    const std::string current = shopPicture("S209.png"), other = shopPicture("null.png");
    // No tab in this order is current when it is tapped, so each tap is a real switch and the
    // sound count ends exactly four higher.
    for (int tab : {3, 2, 4, 1}) {
        SCOPED_TRACE(tab);
        tapTab(tab);
        EXPECT_EQ(menu()->getCurrentTheme(), tab - 1);
        for (int t = 1; t <= 4; ++t) {
            Button* button = tabButton(t);
            EXPECT_EQ(button->getNormalPicture(), t == tab ? current : other) << t;
            EXPECT_EQ(button->getDisabledPicture(), t == tab ? current : other) << t;
            EXPECT_EQ(shown(findNode("Arrow_Image", inMenu("ShopMenuItem" + std::to_string(t)))), t == tab)
                << t;
        }
        EXPECT_EQ(shown(inMenu("Chapter_ListView")), tab == 1);
        // Tabs 2, 3 and 4 share this one list, which is why the right side ends with two children
        // and not four.
        EXPECT_EQ(shown(inMenu("Material_ListView")), tab != 1);
        EXPECT_EQ(middle->getContentSize(), Size(tab == 1 ? 802.0f : 557.0f, 494.0f));
    }
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 4);
    // Each panel was built once.
    EXPECT_EQ(menuWidget<Node>("Right_Panel")->getChildrenCount(), 2u);
}

TEST_F(ShopMenuTest, ANewFoodsBadgeShakesUntilItsTabIsTapped) {
    setLevels(11);
    enter();
    // With every other "newopen" cleared, food 1002 is the only reason for a badge, so exactly one
    // tab may show one.
    for (Variant& row : store()->foodRows) row.asMap()["newopen"] = 0;
    for (Variant& row : store()->equipmentRows) row.asMap()["newopen"] = 0;
    for (Variant& row : store()->interiorRows) row.asMap()["newopen"] = 0;
    VariantMap* food = store()->getMaterialDatabyNameAndId("food", 1, 1002);
    ASSERT_NE(food, nullptr);
    (*food)["newopen"] = 1;
    ASSERT_NE(open(), nullptr);
    Node* badge = findNode("New_Image", inMenu("ShopMenuItem2"));
    ASSERT_TRUE(shown(badge));
    EXPECT_GT(badge->getNumberOfRunningActions(), 0);
    for (int t : {1, 3, 4})
        EXPECT_FALSE(shown(findNode("New_Image", inMenu("ShopMenuItem" + std::to_string(t))))) << t;
    // Three swings, a rest of one or two seconds, and again.
    stepSeconds(5.0f);
    EXPECT_GT(badge->getNumberOfRunningActions(), 0);

    tapTab(3);
    // Visiting another tab does not clear the badge; only its own tab does, and it stays away
    // after the player leaves that tab.
    EXPECT_TRUE(shown(badge));
    tapTab(2);
    EXPECT_FALSE(shown(badge));
    tapTab(1);
    EXPECT_FALSE(shown(badge));
}

TEST_F(ShopMenuTest, TheCloseButtonClosesTheMenuOnceAndTellsTheMap) {
    setLevels(11);
    enter();
    ASSERT_NE(open(), nullptr);
    const int before = eventCount("Event_UICloseShowAd");
    const int sounds = soundsPlayed("voice/Tap_Button");
    tapNode(inMenu("Close_Button"));
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 1);
    // Leaves time for the menu to close, and for a second close event to show up if one were
    // posted.
    stepSeconds(1.0f);
    EXPECT_TRUE(openViews().empty());
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), before + 1);
}

TEST_F(ShopMenuTest, OpeningAtTheFirstTutorialsFirstKeyMovesItOnOnce) {
    setLevels(11);
    enter(false);
    step();  // the arrival starts the tutorial on the frame after it
    ASSERT_TRUE(store()->isGuideEvent("Gt0_0_1"));
    // Shown directly instead of through open(), which would run on past the opening call-back.
    // Here the moment before it matters: the key must not be posted yet.
    UiManager::ShowUI(ShopMenu::kLayout, {Variant(0)}, CloseType::Code, 2.0f);
    EXPECT_TRUE(m_guideKeys.empty());
    stepSeconds(0.5f);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt0_0_2"});
    EXPECT_TRUE(store()->isGuideEvent("Gt0_0_2"));
    closeAll();
    // The stored key is now "Gt0_0_2", so a second opening finds nothing to move on and the
    // recorded list keeps its single entry.
    ASSERT_NE(open(), nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt0_0_2"});
}

TEST_F(ShopMenuTest, ARestaurantOutsideOneToTwelveShowsNothing) {
    enter();
    // Index 12 is restaurant 13.
    EXPECT_EQ(UiManager::createUi(ShopMenu::kLayout, {Variant(12)}), nullptr);
    EXPECT_TRUE(logged("m_nshopid = 13"));
    // An index far beyond the restaurants, or none at all, throws instead of giving back null.
    EXPECT_THROW(UiManager::createUi(ShopMenu::kLayout, {Variant(40)}), std::out_of_range);
    EXPECT_THROW(UiManager::createUi(ShopMenu::kLayout, {}), std::out_of_range);
}

}  // namespace
