/*
 * Builds levels from small tables and a test layout and checks what set-up reads, what the states
 * show, pay and report, and what the level gives back when it leaves. enterLevel constructs the
 * scene, which reads its row and unlocks materials before its hooks run; after that each tick runs
 * the update of the current state alone. An update opens its view once and keeps the root in a
 * latch, and the view's closing event clears the latch and moves the state on. Player data, the
 * save, scripted random draws and the recorded host calls are shared across the cases of a loop,
 * so they are reset or read beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/christmas/ChristmasMan.h"
#include "level/BaseMachine.h"
#include "meta/PrizeBoxView.h"
#include "screens/GameShopMenu.h"
#include "screens/PauseView.h"
#include "state/GlobalData.h"
#include "support/LevelTest.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

class LevelSceneTest : public testing_support::LevelTest {
protected:
    static GlobalData* store() { return GlobalData::shareGlobalData(); }
    // The save row of a shop-1 material, whichever kind it is; null when it has none.
    static VariantMap* material(int id) {
        // The three kinds are tried in turn and the first row found wins: 1000 is found among the
        // foods, 2002 among the equipment, and 10001 only after both of those have failed.
        if (VariantMap* row = store()->getFoodDatabyid(1, id)) return row;
        if (VariantMap* row = store()->getEquipmentDatabyid(1, id)) return row;
        return store()->getInteriorDatabyid(1, id);
    }
    // The row is dereferenced unchecked, so the chapter must have one. Writing through the
    // reference changes the live data that the next level reads, not the saved file.
    static VariantMap& chapter(int shopId, int chapterId) {
        return *store()->getChapterDatabyid(shopId, chapterId);
    }
    // Counts lines rather than asking whether one exists, which lets a test tell a message logged
    // once from one logged on every tick. Capturing must have been started.
    static int logLinesWith(const std::string& fragment) {
        int lines = 0;
        for (const std::string& line : Log::captured())
            if (line.find(fragment) != std::string::npos) ++lines;
        return lines;
    }
    // The member that keeps the root of the state's view.
    static Node* viewOf(TestLevelScene* level, GameState state) {
        // States without a view of their own, such as Playing, fall to the default and give null.
        // A state that gains a view needs a case here before the table-driven tests can check it.
        switch (state) {
            case kGameStateUnlock:
                return level->m_punlockview;
            case kGameStateReady:
                return level->m_ptargetprompt;
            case kGameStateChristmasPrize:
                return level->m_pchristmasprizeview;
            case kGameStatePause:
                return level->m_ppauseview;
            case kGameStateEvalute:
                return level->m_pevaluteview;
            case kGameStateRedPackage:
                return level->m_predpackageview;
            case kGameStateSurprisePrizeBox:
                return level->m_pprizeboxview;
            case kGameStateFinishMenu:
                return level->m_pgameshopmenu;
            case kGameStateCookBook:
                return level->m_precipesview;
            default:
                return nullptr;
        }
    }
    // Past the state-0 notice: a level without a "Tip" is in state 1 after one tick.
    TestLevelScene* enterChapter2() {
        TestLevelScene* level = enterLevel(1, 2);
        if (level) tick();
        return level;
    }
};

// A raw draw of the random source that CommonMethod::getRand(1, 100) turns into draw.
int rawForDraw(int draw) {
    // Aims at the middle of the draw's hundredth of the 2^31 range, so that rounding cannot slip
    // into a neighbour. For 80 it is 0.795 * 2147483648, cut to 1707249500. Even draw 100 stays
    // below 2^31 and fits an int.
    return static_cast<int>((draw - 0.5) / 100.0 * 2147483648.0);
}

}  // namespace

TEST_F(LevelSceneTest, ConstructionRunsItsStepsInOrderAndSeedsOncePerProcess) {
    startGame();
    // The two scripted values are never meant to be used: both must still be waiting after two
    // levels are built, which shows that construction draws no random numbers.
    RandomSource::script({11, 22});
    TestLevelScene* first = enterLevel(1, 1);
    ASSERT_NE(first, nullptr);
    // The exact list fixes the order of the steps as well as their presence; a step added, dropped
    // or moved during construction fails here.
    EXPECT_EQ(first->hooks(),
              (std::vector<std::string>{"initwithfile", "setUpApparatus", "registerEventDispatcher",
                                        "registerGuideEventDispatcher", "registerGameSceneSystemKeyBoard"}));
    // By the first hook the system data, the layout, the level's row and the unlocking were done.
    const TestLevelScene::SetUpSnapshot& before = first->setUpSnapshot();
    EXPECT_EQ(before.seedCount, 1);
    EXPECT_TRUE(before.layoutLoaded);
    EXPECT_EQ(before.targetGold, 420);
    EXPECT_TRUE(before.unlockRead);
    EXPECT_TRUE(first->isKeyboardEnabled());

    TestLevelScene* second = enterLevel(1, 2);
    ASSERT_NE(second, nullptr);
    // The count is still 1 after the second level, so the seeding belongs to the process and is
    // not repeated by each scene.
    EXPECT_EQ(RandomSource::seedCount(), 1);
    EXPECT_EQ(RandomSource::scriptedLeft(), 2u);
    EXPECT_FALSE(second->isKeyboardEnabled());
}

TEST_F(LevelSceneTest, SetUpReadsTheLevelRowIntoCountersAndHeadUpDisplay) {
    struct RowCase {
        int chapter;
        int target, piggem;
        float time;
        const char* timer;
        int customers;
        float firstWait;
        int tip;
        bool filter;
        std::vector<int> roles;
        bool starGold;
    };
    // The timer text follows from the time: 100 seconds are 1 minute 40, and 125 are 2 minutes 5
    // with a padded zero. Chapter 2 has no tip food, which reads as -1, and is the only one of the
    // three with its own star gold.
    const RowCase cases[] = {
        {1, 420, 2, 100.0f, "01:40", 7, 2.0f, 1002, false, {1, 2, 3}, false},
        {2, 800, 3, 75.0f, "01:15", 5, 1.5f, -1, false, {2, 3}, true},
        {3, 660, 2, 125.0f, "02:05", 11, 2.5f, 1004, true, {1, 2, 3}, false},
    };
    startGame();
    VariantMap& player = store()->getPlayerData();
    // These values feed the experience widgets: 50 of 200 fills the bar to 25 percent and reads
    // "50/200", next to level 3.
    player["level"] = 3;
    player["curexp"] = 50;
    player["maxexp"] = 200;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Both fields are given values that set-up must remove; left at their defaults, the checks
        // after entering would prove nothing.
        store()->lastLevelFailed = true;
        Node* mapVideoButton = Node::create();
        store()->mainVideoButton = mapVideoButton;
        TestLevelScene* level = enterLevel(1, c.chapter);
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(store()->lastLevelFailed);
        EXPECT_EQ(store()->mainVideoButton, nullptr);

        EXPECT_EQ(level->m_nshopid, 1);
        EXPECT_EQ(level->m_nchapterid, c.chapter);
        EXPECT_EQ(level->m_ntargetgold, c.target);
        EXPECT_EQ(level->m_npiggem, c.piggem);
        EXPECT_FLOAT_EQ(level->m_flefttime, c.time);
        EXPECT_FLOAT_EQ(level->m_ftotaltime, c.time);
        EXPECT_EQ(level->m_ntotalcustomer, c.customers);
        EXPECT_EQ(level->m_nleftcustomer, c.customers);
        EXPECT_FLOAT_EQ(level->m_fcreatetime, c.firstWait);
        EXPECT_EQ(level->m_ntipfoodid, c.tip);
        EXPECT_EQ(level->m_bfilter, c.filter);
        std::vector<int> roles;
        for (const Variant& role : level->m_vroleid) roles.push_back(role.asInt());
        EXPECT_EQ(roles, c.roles);
        EXPECT_EQ(level->m_vstargold != nullptr, c.starGold);
        // The wave data must exist and hold something, whereas the request list only has to exist,
        // so it may be empty.
        ASSERT_NE(level->m_vwavedata, nullptr);
        EXPECT_FALSE(level->m_vwavedata->empty());
        ASSERT_NE(level->m_vreqdata, nullptr);

        // No tick has run yet, so the level is still in state 0, and its previous state is the
        // same.
        EXPECT_EQ(level->m_ngamestate, kGameStateUnlock);
        EXPECT_EQ(level->m_nprestate, kGameStateUnlock);
        EXPECT_EQ(level->m_nbgstate, 0);
        EXPECT_EQ(level->m_ndragtype, -1);
        EXPECT_EQ(level->m_picklift, Vec2(0.0f, 10.0f));
        EXPECT_EQ(
            level->m_vseatpos,
            (std::vector<Vec2>{{391.0f, 435.0f}, {644.0f, 435.0f}, {895.0f, 435.0f}, {1143.0f, 435.0f}}));

        EXPECT_EQ(level->m_ptimerlabel->getString(), c.timer);
        // The timer label's user object tracks its blinking: 0 is not blinking, 1 blinking, 2
        // blinking but held by a pause.
        EXPECT_EQ(level->m_ptimerlabel->getUserObject(), 0);
        EXPECT_EQ(level->m_pnumlabel->getString(), std::to_string(c.customers));
        EXPECT_EQ(level->m_pgoldlabel->getString(), "0");
        EXPECT_FLOAT_EQ(level->m_pgoldbar->getPercent(), 0.0f);
        EXPECT_FLOAT_EQ(level->m_pexpbar->getPercent(), 25.0f);
        EXPECT_EQ(level->m_pexplabel->getString(), "50/200");
        EXPECT_EQ(level->m_plvlabel->getString(), "3");
    }
}

TEST_F(LevelSceneTest, TheTimerShowsWholeMinutesAndSeconds) {
    // Negative time is shown as zero, fractions are cut off and not rounded (59.9 gives 59), and
    // minutes run past 59 without turning into hours: 6000 seconds read "100:00".
    const std::pair<float, const char*> cases[] = {{-5.0f, "00:00"},   {0.0f, "00:00"},  {0.9f, "00:00"},
                                                   {59.9f, "00:59"},   {60.0f, "01:00"}, {3599.0f, "59:59"},
                                                   {6000.0f, "100:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(BaseGameScene::CalculateLeftTime(seconds), text) << seconds;
}

TEST_F(LevelSceneTest, StarsStandAtTheirShareOfTheTargetAlongTheGoldBar) {
    struct StarCase {
        int chapter;
        float x[3];  // the gold bar is 400 points wide
    };
    // Chapter 1 has no "stargold": 0.6, 0.8 and 1.0; chapter 2: [300, 500, 800] of 800.
    const StarCase cases[] = {{1, {240.0f, 320.0f, 400.0f}}, {2, {150.0f, 250.0f, 400.0f}}};
    // A star stands at gold / target * 400. For chapter 2 that is 300 / 800 * 400 = 150, then 250,
    // then 400; for chapter 1 the shares apply directly, 0.6 * 400 = 240.
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.chapter);
        TestLevelScene* level = enterLevel(1, c.chapter);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->m_vstarimage.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            ImageView* star = level->m_vstarimage[i];
            EXPECT_FLOAT_EQ(star->getPosition().x, c.x[i]) << i;
            EXPECT_EQ(star->getPictureName(), "AllRes/Picture/Gameshop/public/S147.png");
            EXPECT_EQ(star->getUserObject(), 0);
            EXPECT_GE(star->getReferenceCount(), 2u);  // the scene's own reference
        }
        EXPECT_EQ(level->m_strstarfull, "AllRes/Picture/Gameshop/public/S148.png");
    }
}

TEST_F(LevelSceneTest, BonusesAddTheOwnedDecorationsAndTheRestaurantRow) {
    startGame();
    // 10001 at level 1, 10002 at level 2, 10003 not owned, 10004 past the end of its two entries.
    const std::pair<int, int> owned[] = {{10001, 1}, {10002, 2}, {10003, -1}, {10004, 5}};
    for (const auto& [id, level] : owned) (*store()->getInteriorDatabyid(1, id))["materiallv"] = level;
    TestLevelScene* level = enterLevel(1, 2);
    ASSERT_NE(level, nullptr);
    // The decorations' entries plus "adron" row 0 (0.5, 0.25, 1).
    EXPECT_FLOAT_EQ(level->m_fcwt, 1.0f + 100.0f + 0.5f);
    EXPECT_FLOAT_EQ(level->m_ftu, 0.5f + 200.0f + 0.25f);
    EXPECT_FLOAT_EQ(level->m_fttu, 2.0f + 300.0f + 1.0f);

    // A restaurant without decorations has its "adron" row only; none past the group's end.
    level = enterLevel(2, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(level->m_fcwt, 2.0f);
    EXPECT_FLOAT_EQ(level->m_ftu, 1.0f);
    EXPECT_FLOAT_EQ(level->m_fttu, 0.0f);
    // Set-up is run again on the same level with an index that has no row. The result is 0 and not
    // the former 2, so the sums start afresh on each run instead of piling up.
    store()->curShopIndex = 9;
    level->setUpUIWithData();
    EXPECT_FLOAT_EQ(level->m_fcwt, 0.0f);
}

TEST_F(LevelSceneTest, UnlockingGivesTheChapterItsListAndEarlierChaptersTheirsWithoutTheMark) {
    struct Owned {
        // A level of -1 means not owned and 0 unlocked; newopen is the mark of something newly
        // opened.
        int id, level, newopen;
    };
    struct UnlockCase {
        int chapter;
        bool ownList;
        std::vector<Owned> rows;
    };
    // Chapter 1 lists 1000, 1002 ("sflag" 0), 2002, 10001; chapter 2 lists 1004, 1003 (no row), 2003 ("sflag"
    // 0), 10003 (a decoration with "sflag" 0), 9999 (no row); chapter 3 lists nothing.
    const UnlockCase cases[] = {
        {1,
         true,
         {{1000, 0, 1},
          {1002, 0, 0},
          {2002, 0, 1},
          {10001, 0, 1},
          {1004, -1, 0},
          {2003, -1, 0},
          {10003, -1, 0},
          {1005, -1, 0}}},
        {2,
         true,
         {{1004, 0, 1},
          {2003, 0, 0},
          {10003, 0, 1},
          {1000, 0, 0},
          {1002, 0, 0},
          {2002, 0, 0},
          {10001, 0, 0},
          {1005, -1, 0}}},
        {3,
         false,
         {{1000, 0, 0},
          {1002, 0, 0},
          {2002, 0, 0},
          {10001, 0, 0},
          {1004, 0, 0},
          {2003, 0, 0},
          {10003, 0, 0},
          {1005, -1, 0}}},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Unlocks persist, so without a new save chapter 2 would find the foods of chapter 1
        // already owned, and the case would not show that entering it grants them.
        reinstallGame();
        TestLevelScene* level = enterLevel(1, c.chapter);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->m_vunlockmaterial != nullptr, c.ownList);
        for (const Owned& row : c.rows) {
            SCOPED_TRACE(row.id);
            ASSERT_NE(material(row.id), nullptr);
            EXPECT_EQ(material(row.id)->at("materiallv").asInt(), row.level);
            EXPECT_EQ(material(row.id)->at("newopen").asInt(), row.newopen);
        }
        // An id without a save row is passed over: the level is still built, and no row is created
        // for the id.
        EXPECT_EQ(material(1003), nullptr);
        EXPECT_EQ(material(9999), nullptr);
    }
}

TEST_F(LevelSceneTest, UnlockingLeavesOwnedMaterialsAsTheyAreAndWritesTheRowsItChanges) {
    startGame();
    (*material(1000))["materiallv"] = 2;
    (*material(10001))["materiallv"] = 1;
    (*material(1004))["materiallv"] = 1;
    (*material(1004))["newopen"] = 1;
    ASSERT_NE(enterLevel(1, 1), nullptr);
    EXPECT_EQ(material(1000)->at("materiallv").asInt(), 2);
    EXPECT_EQ(material(1000)->at("newopen").asInt(), 0);
    EXPECT_EQ(material(10001)->at("newopen").asInt(), 0);
    // Entering chapter 3 also unlocks what chapter 2 lists, which is how decoration 10003 comes to
    // be written to the save that is read below.
    ASSERT_NE(enterLevel(1, 3), nullptr);
    EXPECT_EQ(material(1004)->at("materiallv").asInt(), 1);
    EXPECT_EQ(material(1004)->at("newopen").asInt(), 1);

    // The save is read only after drain(), once the queued writes are through.
    drain();
    // In SQL || joins texts, so one query checks two columns: "0/0" is level 0 without the mark,
    // "0/1" the same level with it.
    EXPECT_EQ(
        saveValue("select materiallv || '/' || newopen from fooddata where shopid = 1 and materialid = 1002"),
        "0/0");
    EXPECT_EQ(
        saveValue("select materiallv || '/' || newopen from equipmentdata where shopid = 1 and materialid = "
                  "2002"),
        "0/1");
    EXPECT_EQ(
        saveValue("select materiallv || '/' || newopen from interiordata where shopid = 1 and materialid = "
                  "10003"),
        "0/0");
    // Owned before, so never written.
    EXPECT_EQ(saveValue("select materiallv from fooddata where shopid = 1 and materialid = 1000"), "-1");
}

TEST_F(LevelSceneTest, TheFirstChapterOfShopsTwoToFourReportsItsAttribution) {
    struct AdjustCase {
        int shop, chapter, milestone;  // -1: nothing reported
    };
    // The reported number is the shop id less 2, so shops 2, 3 and 4 give 0, 1 and 2. A later
    // chapter of shop 2, or the first one of shop 1, reports nothing.
    const AdjustCase cases[] = {{2, 1, 0}, {3, 1, 1}, {4, 1, 2}, {2, 2, -1}, {1, 1, -1}};
    startGame();
    for (const AdjustCase& c : cases) {
        SCOPED_TRACE(c.shop * 100 + c.chapter);
        m_host->clearCalls();
        ASSERT_NE(enterLevel(c.shop, c.chapter), nullptr);
        // The expected value is a list of calls: a milestone is one call with one number, and -1
        // stands for no call at all.
        const auto expected =
            c.milestone < 0 ? std::vector<std::vector<int>>{} : std::vector<std::vector<int>>{{c.milestone}};
        EXPECT_EQ(hostInts("AdjustRecordData"), expected);
    }
}

TEST_F(LevelSceneTest, TheTickRunsTheUpdateOfTheCurrentStateOnly) {
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    // The range goes one past the valid states 0 to 12 at both ends. Neither -1 nor 13 may run any
    // update, and kGameStateUnused has none either.
    for (int state = -1; state <= 13; ++state) {
        SCOPED_TRACE(state);
        std::vector<int> before;
        // The counters of all thirteen states are read beforehand, so an update that runs in
        // addition to the right one is caught too.
        for (int s = 0; s <= 12; ++s) before.push_back(level->updatesOf(static_cast<GameState>(s)));
        // Read from the level and not assumed to be state - 1, so the check holds whatever the
        // last tick did to the state.
        const GameState previous = level->m_ngamestate;
        level->ChangeGameState(static_cast<GameState>(state));
        EXPECT_EQ(level->m_nprestate, previous);
        tick();
        for (int s = 0; s <= 12; ++s) {
            const bool runs = s == state && state != kGameStateUnused;
            EXPECT_EQ(level->updatesOf(static_cast<GameState>(s)), before[s] + (runs ? 1 : 0)) << s;
        }
    }
}

TEST_F(LevelSceneTest, StateZeroShowsTheNewFoodNoticeOnlyForALevelNeverWonWithATip) {
    struct NoticeCase {
        int chapter, stars;
        bool notice;
    };
    // Star values of -1 and 0 both count as never won, while a single star is enough to silence
    // the notice. Chapter 2 has no tip food and shows none even without stars.
    const NoticeCase cases[] = {{1, -1, true}, {1, 0, true}, {1, 1, false}, {1, 3, false}, {2, 0, false}};
    startGame();
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.chapter * 10 + c.stars);
        chapter(1, c.chapter)["starlv"] = c.stars;
        TestLevelScene* level = enterLevel(1, c.chapter);
        ASSERT_NE(level, nullptr);
        // Five ticks instead of one: the notice must be opened by the first and not stacked again
        // by the following four.
        tick(5);
        if (c.notice) {
            EXPECT_EQ(level->m_ngamestate, kGameStateUnlock);
            EXPECT_EQ(UiManager::getUiCount(), 1);
            EXPECT_TRUE(UiManager::isexistUI("UnlockView/UnlockView.csb"));
            ASSERT_NE(level->m_punlockview, nullptr);
            const auto views = UiManager::getOpenViews();
            ASSERT_EQ(views.size(), 1u);
            // The second value passed to the view is the tip food, 1002, which set-up reads from
            // the row of chapter 1.
            EXPECT_EQ(views[0].second, (ViewArgs{Variant(1), Variant(1002)}));
        } else {
            EXPECT_NE(level->m_ngamestate, kGameStateUnlock);
            EXPECT_FALSE(UiManager::isexistUI("UnlockView/UnlockView.csb"));
        }
        UiManager::clearUI();
    }
}

TEST_F(LevelSceneTest, StateOneShowsTheTargetOnceAndReportsTheStart) {
    struct StartCase {
        const char* entryPage;
        int replay;
    };
    // Of these pages only "lvpage" counts as a first start and reports 0; a replay is reported as
    // 1.
    const StartCase cases[] = {{"lvpage", 0}, {"replaypage", 1}, {"", 1}};
    startGame();
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.entryPage);
        m_host->clearCalls();
        TestLevelScene* level = enterChapter2();
        ASSERT_NE(level, nullptr);
        // Set after the tick inside enterChapter2, which only leaves state 0, and before the first
        // update of state 1, which makes the report.
        store()->levelEntryPage = c.entryPage;
        tick(5);
        // All five updates have run, yet one view and one report of each kind are expected, so the
        // work belongs to the first update alone.
        EXPECT_EQ(level->updatesOf(kGameStateReady), 5);
        EXPECT_EQ(UiManager::getUiCount(), 1);
        ASSERT_NE(level->m_ptargetprompt, nullptr);
        // Chapter position 1 shown from 1, target 800.
        auto* title =
            dynamic_cast<TextBMFont*>(UiManager::GetChildByName(level->m_ptargetprompt, "Title_Label"));
        auto* target =
            dynamic_cast<TextAtlas*>(UiManager::GetChildByName(level->m_ptargetprompt, "TargetNum_Label"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(title->getString(), UiManager::getStrByKey("text4") + "2");
        EXPECT_EQ(target->getString(), "800");
        EXPECT_EQ(hostInts("startLevel"), (std::vector<std::vector<int>>{{1, 2, c.replay}}));
        EXPECT_EQ(hostInts("QZGameStart"), (std::vector<std::vector<int>>{{1, 2}}));
        EXPECT_EQ(level->m_ngamestate, kGameStateReady);
        UiManager::clearUI();
    }
    // The prompt closes itself; the restaurant's listener then starts play.
    TestLevelScene* level = enterChapter2();
    tick();
    // Longer than the prompt's display time, so its closing event and the change to play both fall
    // within this wait.
    stepSeconds(2.6f);
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_EQ(level->m_ptargetprompt, nullptr);
    EXPECT_EQ(UiManager::getUiCount(), 0);
}

TEST_F(LevelSceneTest, EveryViewStateOpensItsViewOnceWithItsValues) {
    struct ViewCase {
        GameState state;
        const char* path;
        ViewArgs values;
        bool holdsPlay;
    };
    // The values follow from the numbers set in the loop: 3 dishes served give the prize 10,
    // m_npaynum 4 and m_ntipnum 3 add up to the 7 of the pause view, draw 80 gives red packet kind
    // 2, and 2 stars are the second value of the upgrade screen.
    const ViewCase cases[] = {
        {kGameStateChristmasPrize, "ChristmasPrizeView/ChristmasPrizeView.csb", {Variant(10)}, false},
        {kGameStatePause, "PauseView/PauseView.csb", {Variant(0), Variant(true), Variant(7)}, true},
        {kGameStateEvalute, "Evaluate/Evaluate.csb", {Variant(20)}, false},
        {kGameStateRedPackage, "NYPrizePrompt/NYPrizePrompt.csb", {Variant(2)}, false},
        {kGameStateSurprisePrizeBox, "SettlementView/PrizeBoxView.csb", {}, false},
        {kGameStateFinishMenu, "GameShopMenu/GameShopMenu.csb", {Variant(0), Variant(2)}, false},
        {kGameStateCookBook, "Recipes/RecipesView.csb", {Variant(1)}, true},
    };
    startGame();
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.path);
        TestLevelScene* level = enterChapter2();
        ASSERT_NE(level, nullptr);
        level->m_npaynum = 4;
        level->m_ntipnum = 3;
        level->m_nstar = 2;
        level->m_nchristmasserved = 3;
        // The draw has to be scripted before the tick, because the red packet's update consumes it
        // when it opens its view.
        RandomSource::script({rawForDraw(80)});
        level->ChangeGameState(c.state);
        tick(5);
        EXPECT_EQ(level->m_ngamestate, c.state);
        EXPECT_EQ(level->updatesOf(c.state), 5);
        EXPECT_EQ(UiManager::getUiCount(), 1);
        EXPECT_TRUE(UiManager::isexistUI(c.path));
        Node* root = viewOf(level, c.state);
        // The view object is the child named kViewName under the root. A failed dynamic_cast gives
        // null, so any view that is not a PauseView goes on to the branches below.
        if (auto* pause = dynamic_cast<PauseView*>(root->getChildByName(BaseView::kViewName))) {
            // The pause view keeps only what it read: its layout type (the gold flag shows on leaving).
            EXPECT_EQ(pause->getType(), c.values.at(0).asInt());
        } else if (c.state == kGameStateSurprisePrizeBox) {
            // The box reads no values.
            EXPECT_NE(dynamic_cast<PrizeBoxView*>(root->getChildByName(BaseView::kViewName)), nullptr);
        } else if (c.state == kGameStateFinishMenu) {
            // The upgrade screen keeps none of its values: the stars chose its Next button (its own tests).
            EXPECT_NE(dynamic_cast<GameShopMenu*>(root->getChildByName(BaseView::kViewName)), nullptr);
        } else {
            const ViewArgs* values = viewValues(root);
            ASSERT_NE(values, nullptr);
            EXPECT_EQ(*values, c.values);
        }
        // Only the pause and the recipe book hold play. Five ticks must still give one
        // pauseMachine and one putdownFood, since the hold goes with opening the view.
        EXPECT_EQ(level->hookCount("pauseMachine"), c.holdsPlay ? 1 : 0);
        EXPECT_EQ(level->hookCount("putdownFood"), c.holdsPlay ? 1 : 0);
        UiManager::clearUI();
    }
}

TEST_F(LevelSceneTest, TheChristmasPrizeGrowsWithTheDishesServedAndIsPaidOnce) {
    // "ChristmasPrize": num 0 -> 5, 2 -> 10, 4 -> 20; a row counts when its "num" is below the dishes served.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 5}, {3, 10}, {5, 20}};
    startGame();
    for (const auto& [served, prize] : cases) {
        SCOPED_TRACE(served);
        TestLevelScene* level = enterChapter2();
        ASSERT_NE(level, nullptr);
        const int diamonds = store()->getPlayerData().at("diamond").asInt();
        level->m_nchristmasserved = served;
        level->ChangeGameState(kGameStateChristmasPrize);
        // The prize is paid when the view opens; three ticks show that later updates do not pay it
        // again.
        tick(3);
        EXPECT_EQ(*viewValues(level->m_pchristmasprizeview), (ViewArgs{Variant(prize)}));
        EXPECT_EQ(store()->getPlayerData().at("diamond").asInt(), diamonds + prize);
        UiManager::clearUI();
    }
}

TEST_F(LevelSceneTest, TheRedPacketDrawGivesKindTwoInsideTheSecondShare) {
    // "percent1" 70, "percent2" 20.
    const std::pair<int, int> cases[] = {{1, 1}, {70, 1}, {71, 2}, {80, 2}, {90, 2}, {91, 1}, {100, 1}};
    startGame();
    for (const auto& [draw, kind] : cases) {
        RandomSource::script({rawForDraw(draw)});
        EXPECT_EQ(BaseGameScene::generateRedPackageData(), kind) << draw;
    }
}

TEST_F(LevelSceneTest, TheRedPacketStateBooksThePacketOnceAndMarksTheLevelPaid) {
    struct PacketCase {
        int draw, kind;
        const char* counter;
        int hostKind;
    };
    // Kind 2 raises the counter RedPackets2 and is told to the host as 1; kind 1 raises
    // RedPackets1 and is told as 0. The host's numbers start one lower.
    const PacketCase cases[] = {{80, 2, "RedPackets2", 1}, {50, 1, "RedPackets1", 0}};
    startGame();
    for (const PacketCase& c : cases) {
        SCOPED_TRACE(c.kind);
        m_host->clearCalls();
        // The first case leaves this mark at 1, which would make the chain skip the packet in the
        // second, so it is set back to unpaid.
        chapter(1, 2)["newyear"] = 0;
        TestLevelScene* level = enterChapter2();
        ASSERT_NE(level, nullptr);
        const int before = store()->getPlayerData().at(c.counter).asInt();
        level->m_nstar = 2;
        level->finishEvaluate(nullptr);
        EXPECT_EQ(level->m_ngamestate, kGameStateRedPackage);
        // Scripted after the level is entered and before its first update in this state, so the
        // value is used for the packet's kind.
        RandomSource::script({rawForDraw(c.draw)});
        tick(4);
        EXPECT_EQ(*viewValues(level->m_predpackageview), (ViewArgs{Variant(c.kind)}));
        EXPECT_EQ(store()->getPlayerData().at(c.counter).asInt(), before + 1);
        EXPECT_EQ(hostInts("ReceiveNewYearRedPackage"), (std::vector<std::vector<int>>{{c.hostKind}}));
        // Four ticks have passed, but the packet is booked and the chapter reported once.
        EXPECT_EQ(hostInts("FinishNewYearChapter").size(), 1u);
        EXPECT_EQ(chapter(1, 2).at("newyear").asInt(), 1);
        drain();
        EXPECT_EQ(saveValue(std::string("select ") + c.counter + " from userdata"),
                  std::to_string(before + 1));
        EXPECT_EQ(saveValue("select newyear from chapterdata where shopid = 1 and chapterid = 2"), "1");
        // The level is paid: the chain goes past the packet from now on.
        level->finishEvaluate(nullptr);
        EXPECT_EQ(level->m_ngamestate, kGameStateFinish);
        UiManager::clearUI();
    }
}

TEST_F(LevelSceneTest, TheRewardChainChoosesSettlementRedPacketOrPrizeBox) {
    struct ChainCase {
        int stars, newyear;
        bool adsIncluded, videoReady;
        GameState next;
    };
    // No stars go straight to the settlement. With stars, "newyear" 0 means a packet is due; 1
    // (paid) and -1 both go past it. The prize box then needs ads included and a video ready,
    // otherwise the settlement follows.
    const ChainCase cases[] = {
        {0, 0, true, true, kGameStateFinish},           {2, 0, true, true, kGameStateRedPackage},
        {2, 1, true, true, kGameStateSurprisePrizeBox}, {3, -1, true, false, kGameStateFinish},
        {1, 1, false, true, kGameStateFinish},          {1, -1, false, false, kGameStateFinish},
    };
    startGame();
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, newyear " << c.newyear << ", ads "
                                        << c.adsIncluded << ", video " << c.videoReady);
        hostAnswers("isIncludeAd", "()Z", c.adsIncluded);
        hostAnswers("hasAwardAd", "(I)Z", c.videoReady);
        chapter(1, 2)["newyear"] = c.newyear;
        level->m_nstar = c.stars;
        // Any non-null node will do as the latch here: it lets the test see that finishEvaluate
        // clears the field without opening the prompt.
        level->m_pevaluteview = level;
        level->ChangeGameState(kGameStateEvalute);
        level->finishEvaluate(nullptr);
        EXPECT_EQ(level->m_pevaluteview, nullptr);
        EXPECT_EQ(level->m_ngamestate, c.next);
        EXPECT_EQ(level->m_nprestate, kGameStateEvalute);
    }
}

TEST_F(LevelSceneTest, TouchesOutsideTheWidgetsReachTheScenesOwnHandlers) {
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    tap(Vec2(700.0f, 300.0f));
    EXPECT_EQ(level->hookCount("onTouchBegan"), 1);
    // The button acts only in play, so the state is switched first. The touch must pause the level
    // and must not also reach the layer behind, whose count stays at 1.
    level->ChangeGameState(kGameStatePlaying);
    tapWidget("Pause_Button");  // the button is in front of the layer
    EXPECT_EQ(level->hookCount("onTouchBegan"), 1);
    EXPECT_EQ(level->m_ngamestate, kGameStatePause);
}

TEST_F(LevelSceneTest, ThePauseButtonActsOnlyDuringPlay) {
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    for (int state = 0; state <= 12; ++state) {
        SCOPED_TRACE(state);
        level->ChangeGameState(static_cast<GameState>(state));
        tapWidget("Pause_Button");
        // Only the two kinds of play can be paused. In the other states the tap must leave the
        // state unchanged, Pause itself included, and where it does pause, the previous state
        // tells the resume where to return.
        const bool play = state == kGameStateChristmasMan || state == kGameStatePlaying;
        EXPECT_EQ(level->m_ngamestate, play ? kGameStatePause : state);
        if (play) {
            EXPECT_EQ(level->m_nprestate, state);
        }
    }
}

TEST_F(LevelSceneTest, PausingHoldsTheTimerTheVisitorAndTheMachines) {
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    level->ChangeGameState(kGameStatePlaying);
    TextAtlas* timer = level->m_ptimerlabel;
    timer->setUserObject(1);  // blinking
    // An endless movement makes the hold visible: it covers 10 points every half second, so a
    // timer that was not paused would be elsewhere after the wait of one second.
    timer->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(10.0f, 0.0f))));
    ChristmasMan* visitor = ChristmasMan::createWithId(1, 2, 19, {Variant(1000)});
    level->m_ppersonpanel->addChild(visitor);
    // The level reaches the visitor through this pointer, not through the panel, so both must be
    // set for the pause to find him.
    level->m_pchristmasman = visitor;
    step();

    tapWidget("Pause_Button");
    tick();
    ASSERT_NE(level->m_ppauseview, nullptr);
    EXPECT_EQ(hostInts("QZGamePause").size(), 1u);
    EXPECT_EQ(timer->getUserObject(), 2);
    const float x = timer->getPosition().x;
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(timer->getPosition().x, x);
    EXPECT_TRUE(visitor->isPaused());
    const std::vector<std::string>& hooks = level->hooks();
    // Guards the end() - 2 below, which would be invalid with fewer than two hooks. The order
    // counts: the machines stop before the held food is put down.
    ASSERT_GE(hooks.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(hooks.end() - 2, hooks.end()),
              (std::vector<std::string>{"pauseMachine", "putdownFood"}));

    // Called directly, without closing the view. It releases the visitor and the machines but
    // leaves the timer marked 2.
    level->resumeGameUpdate();
    EXPECT_FALSE(visitor->isPaused());
    EXPECT_EQ(level->hooks().back(), "resumeMachine");
    EXPECT_EQ(timer->getUserObject(), 2);  // the playing state resumes it

    // A timer that does not blink is left alone.
    timer->setUserObject(0);
    level->pauseGameUpdate();
    EXPECT_EQ(timer->getUserObject(), 0);
}

TEST_F(LevelSceneTest, EnteringAndLeavingTellTheHostAndTakeTheListenersOff) {
    startGame();
    // The banner is shown on entering only if the host has one, so the answer must be in place
    // before the level is entered.
    hostAnswers("hasBanner", "()Z", true);
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(hostInts("recoveryPayRestore").size(), 1u);
    EXPECT_EQ(hostInts("showBanner"), (std::vector<std::vector<int>>{{1}}));
    EXPECT_TRUE(hostInts("hideBanner").empty());

    // The scene is about to drop the level. This reference keeps the object alive, so its counters
    // and state can still be read; the release at the end pairs with it.
    level->retain();
    const int ticks = level->updatesOf(kGameStateReady);
    director()->replaceScene(Scene::create());
    step();
    EXPECT_EQ(hostInts("hideBanner").size(), 1u);
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    // Neither its listeners nor its tick reach the level any more.
    level->m_ptargetprompt = level;
    director()->getEventDispatcher()->dispatchCustomEvent("Event_TargetPromptClose");
    EXPECT_EQ(level->m_ngamestate, kGameStateReady);
    tick(3);
    EXPECT_EQ(level->updatesOf(kGameStateReady), ticks);
    level->release();
}

TEST_F(LevelSceneTest, TheLevelGivesBackTheReferencesItHoldsWhenItGoes) {
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    BaseMachine* machine = createAndInit<BaseMachine>();
    // The level releases what its map holds, so an entry put in by hand must bring its own
    // reference. The second one is the test's and keeps the machine alive to be counted
    // afterwards.
    machine->retain();  // the test's
    machine->retain();  // the map's
    level->m_mapmachine["3"] = machine;
    Node* pile = Node::create();
    pile->retain();
    pile->retain();
    level->m_vmoneynode.push_back(pile);
    ImageView* star = level->m_vstarimage.front();
    // The level took its own reference to the star during set-up, so one retain for the test is
    // enough here.
    star->retain();

    director()->replaceScene(Scene::create());
    step(2);
    // A count of 1 is the test's own reference: the level gave back its share exactly once. A
    // missing release would leave 2.
    EXPECT_EQ(machine->getReferenceCount(), 1u);
    EXPECT_EQ(pile->getReferenceCount(), 1u);
    EXPECT_EQ(star->getReferenceCount(), 1u);
    machine->release();
    pile->release();
    star->release();
}

TEST_F(LevelSceneTest, AZeroTargetOrExperienceNeedShowsNoProgress) {
    // The table is replaced before startGame, so the game works with this row. Gold 0 is the
    // divisor for the gold bar and the stars, and "maxexp" 0 the one for the experience bar.
    setTable("level", R"([{"sid": 1, "lv": 1, "time": 60, "gold": 0, "piggem": 0, "stargold": [0, 0, 0],
                           "rules": [{"pn": 1, "wt": 1.0}], "req": []}])");
    startGame();
    store()->getPlayerData()["curexp"] = 30;
    store()->getPlayerData()["maxexp"] = 0;
    TestLevelScene* level = enterLevel(1, 1);
    ASSERT_NE(level, nullptr);
    // A zero divisor must give an empty bar, not the NaN or infinity of a plain division. The
    // label still shows the raw numbers, "30/0".
    EXPECT_EQ(level->m_pgoldbar->getPercent(), 0.0f);
    EXPECT_EQ(level->m_pexpbar->getPercent(), 0.0f);
    EXPECT_EQ(level->m_pexplabel->getString(), "30/0");
    for (ImageView* star : level->m_vstarimage) EXPECT_EQ(star->getPosition().x, 0.0f);
}

TEST_F(LevelSceneTest, AMissingRequiredKeyIsFatalAfterALogLineNamingTableAndKey) {
    struct KeyCase {
        const char* row;
        const char* logged;  // empty: the list's range error, no key
    };
    // The first seven rows each lack one required key, in the level row or inside its "rules". The
    // last two have their keys but too few elements: an empty "rules" list, and a "stargold" list
    // with two entries where three stars are placed.
    const KeyCase cases[] = {
        {R"({"sid": 1, "lv": 1, "time": 60, "piggem": 0, "rules": [{"pn": 1, "wt": 1.0}], "req": []})",
         R"(table "level": required key "gold" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "piggem": 0, "rules": [{"pn": 1, "wt": 1.0}], "req": []})",
         R"(table "level": required key "time" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "rules": [{"pn": 1, "wt": 1.0}], "req": []})",
         R"(table "level": required key "piggem" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "piggem": 0, "req": []})",
         R"(table "level": required key "rules" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "piggem": 0, "rules": [{"wt": 1.0}], "req": []})",
         R"(table "level rules": required key "pn" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "piggem": 0, "rules": [{"pn": 1}], "req": []})",
         R"(table "level rules": required key "wt" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "piggem": 0, "rules": [{"pn": 1, "wt": 1.0}]})",
         R"(table "level": required key "req" is missing)"},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "piggem": 0, "rules": [], "req": []})", ""},
        {R"({"sid": 1, "lv": 1, "gold": 10, "time": 60, "piggem": 0, "rules": [{"pn": 1, "wt": 1.0}], "req": [],
             "stargold": [3, 6]})",
         ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.row);
        // A running game is stopped first so that the replaced table takes effect at the next
        // start. The first case has nothing to stop.
        if (started()) stopGame();
        setTable("level", std::string("[") + c.row + "]");
        startGame();
        selectLevel(1, 1);
        Log::startCapture();
        if (*c.logged) {
            try {
                // The scene is created directly and not through enterLevel, so the exception comes
                // straight to this test. Returning normally is itself a failure.
                TestLevelScene::createSceneWithfile(kLevelLayout);
                ADD_FAILURE() << "built";
            } catch (const KeyNotFound& error) {
                // The text is compared as well as the type, which is why this branch uses try and
                // catch where the other can do with EXPECT_THROW.
                EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
            }
            EXPECT_TRUE(Log::capturedContains(c.logged));
        } else {
            EXPECT_THROW(TestLevelScene::createSceneWithfile(kLevelLayout), std::out_of_range);
        }
        Log::stopCapture();
    }
}

TEST_F(LevelSceneTest, ALevelWithoutItsRowIsNotBuilt) {
    startGame();
    Log::startCapture();
    Scene* before = scene();
    EXPECT_EQ(enterLevel(1, 9), nullptr);
    EXPECT_TRUE(Log::capturedContains("no row for shop 1 chapter 9"));
    // A failed entry must leave the running scene in place.
    EXPECT_EQ(scene(), before);
    Log::stopCapture();
}

TEST_F(LevelSceneTest, AStateViewThatCannotBeBuiltIsLoggedOnceAndTakenAsClosed) {
    struct UnbuiltCase {
        GameState state;
        const char* layout;
        const char* closingEvent;
        GameState after;  // where the closing's listener leads
    };
    const UnbuiltCase cases[] = {
        {kGameStateChristmasPrize, "ChristmasPrizeView/ChristmasPrizeView.csb",
         "Event_ChristmasPrizeViewClose", kGameStatePlaying},
        {kGameStatePause, "PauseView/PauseView.csb", "Event_ResumeGame", kGameStatePlaying},
        {kGameStateEvalute, "Evaluate/Evaluate.csb", "Event_EvaluteClose", kGameStateFinish},
        {kGameStateRedPackage, "NYPrizePrompt/NYPrizePrompt.csb", "Event_NYPrizePromptClose",
         kGameStateFinish},
        {kGameStateSurprisePrizeBox, "SettlementView/PrizeBoxView.csb", "Event_ClosePrizeBoxView",
         kGameStateFinish},
        {kGameStateCookBook, "Recipes/RecipesView.csb", "Event_ChangeFinishRecipesState", kGameStatePlaying},
    };
    startGame();
    for (const UnbuiltCase& c : cases) {
        SCOPED_TRACE(c.layout);
        // The red packet case books its packet and sets this to 1, so it is put back for the cases
        // after it.
        chapter(1, 2)["newyear"] = 0;
        TestLevelScene* level = enterChapter2();
        ASSERT_NE(level, nullptr);
        // Unregistered only once the level is standing, so that just the state's own view fails to
        // build.
        LayoutLoader::getInstance()->unregisterLayout(c.layout);
        const int diamonds = store()->getPlayerData().at("diamond").asInt();
        Log::startCapture();
        // Passing through play makes Playing the previous state, and that is where the pause's
        // closing event returns to.
        level->ChangeGameState(kGameStatePlaying);
        level->ChangeGameState(c.state);
        tick(4);
        // Four ticks with one log line and one closing event: the failure is handled once and not
        // tried again on each update.
        EXPECT_EQ(logLinesWith("could not be built"), 1);
        EXPECT_EQ(eventCount(c.closingEvent), 1);
        EXPECT_FALSE(UiManager::isexistUI(c.layout));
        // Only the settlement, where the closing leads there.
        EXPECT_EQ(UiManager::getUiCount(), c.after == kGameStateFinish ? 1 : 0);
        EXPECT_EQ(viewOf(level, c.state), nullptr);
        EXPECT_EQ(level->m_ngamestate, c.after);
        Log::stopCapture();
        // What the state grants does not depend on its view.
        if (c.state == kGameStateChristmasPrize) {
            // No dishes were served, so the smallest prize of 1 diamond applies, and it is paid
            // even though its view never opened.
            EXPECT_EQ(store()->getPlayerData().at("diamond").asInt(), diamonds + 1);
        }
        if (c.state == kGameStateRedPackage) {
            EXPECT_EQ(chapter(1, 2).at("newyear").asInt(), 1);
        }
        // The layouts are registered again, since the next case needs the views this one has
        // removed.
        testing_support::registerViewLayouts();
        UiManager::clearUI();
    }

    // The target prompt's closing starts play through the restaurant's listener.
    LayoutLoader::getInstance()->unregisterLayout("TargetPrompt/TargetPrompt.csb");
    TestLevelScene* level = enterChapter2();
    // The tick inside enterChapter2 has brought the level to state 1. Its update now fails to
    // build the prompt and posts the closing event, whose listener starts play.
    tick(3);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
}

TEST_F(LevelSceneTest, WithoutAnUpgradeScreenTheLevelLeavesForTheMainMap) {
    TestLevelScene* level = enterChapter2();
    ASSERT_NE(level, nullptr);
    LayoutLoader::getInstance()->unregisterLayout("GameShopMenu/GameShopMenu.csb");
    Log::startCapture();
    level->ChangeGameState(kGameStateFinishMenu);
    tick();
    EXPECT_TRUE(Log::capturedContains("back to the main map"));
    Log::stopCapture();
    // The next scene is chosen during the tick itself, but the swap needs another step, so the
    // loading scene is looked for only after that.
    EXPECT_EQ(store()->nextSceneId, 0);
    step();
    Node* layer = scene()->getChildByName("rootlayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDescription(), "LoadingScene");
}

TEST_F(LevelSceneTest, TheSampleRestaurantLayoutHoldsEveryPanelAndHeadUpWidget) {
    // Added before the level is built, so that the names in the sample layout resolve to the files
    // among the test assets.
    FileUtils::getInstance()->addSearchPath(std::string(SW_TEST_ASSETS) + "/res/GameScene");
    startGame();
    selectLevel(1, 1);
    Log::startCapture();
    Scene* next = TestLevelScene::createSceneWithfile("Scene/HamburgerScene/HamburgerScene.csb");
    ASSERT_NE(next, nullptr);
    // A panel or widget the layout lacks is logged with this phrase, so its absence from the log
    // covers them all. On failure the captured lines are printed and name what was not found.
    EXPECT_FALSE(Log::capturedContains("the level's layout has no"))
        << testing::PrintToString(Log::captured());
    Log::stopCapture();
    // createSceneWithfile returns the enclosing scene; the level itself is its child "rootlayer".
    auto* level = dynamic_cast<TestLevelScene*>(next->getChildByName("rootlayer"));
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->m_prootnode, nullptr);
    EXPECT_EQ(level->m_vstarimage.size(), 3u);
    EXPECT_NE(level->m_ppausebutton, nullptr);
    EXPECT_NE(level->m_ptimerlabel, nullptr);
}
