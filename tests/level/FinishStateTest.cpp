#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "host/HostCallbacks.h"
#include "meta/HornRibbon.h"
#include "screens/SettlementView.h"
#include "state/GlobalData.h"
#include "support/HeldWriter.h"
#include "support/LevelTest.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

using Calls = std::vector<std::vector<int>>;

// The settlement state of shop 1's levels (chapters 1 to 3), entered directly with the level's result
// set by the test: bills 300 and tips 150 (gold 450), 12 customers of whom 2 left unserved, 14 dishes
// served. The save is fresh for each case; the daily tasks of the test clock's day are open: task 1 stars
// of chapter 1 (target 3), 2 tips of chapter 1 (100), 3 stars of chapter 2 (1), 4 advertisements (5). The
// common activities count customers for the pass and the sprint (open).
class FinishStateTest : public testing_support::LevelTest {
protected:
    static constexpr int kBills = 300;
    static constexpr int kTips = 150;
    static constexpr int kGold = kBills + kTips;
    static constexpr int kServed = 10;
    static constexpr int kDishes = 14;

    void SetUp() override {
        LevelTest::SetUp();
        setTable("dailytask",
                 R"([{"Date": {"Year": 2023, "Month": 11, "Day": 14}, "ExternPrize": {"taskNum": 9},
            "configuration": [
              {"Taskid": 1, "TaskType": 1, "sid": 1, "lv": 1, "TaskTarget": 3},
              {"Taskid": 2, "TaskType": 2, "sid": 1, "lv": 1, "TaskTarget": 100},
              {"Taskid": 3, "TaskType": 1, "sid": 1, "lv": 2, "TaskTarget": 1},
              {"Taskid": 4, "TaskType": 3, "sid": 0, "lv": 0, "TaskTarget": 5}]}])");
        setGroup("settlementvideo", R"([{"videogold": 300, "interstitialgold": 80}])");
    }

    static GlobalData* store() { return GlobalData::shareGlobalData(); }
    static VariantMap& chapter(int chapterId) { return *store()->getChapterDatabyid(1, chapterId); }
    static VariantMap& comact() { return store()->getComActData(); }
    static VariantMap& activity() { return store()->getActivityData(); }

    // A fresh save with the day's tasks open, the pass and the sprint counting customers.
    void freshSave() {
        reinstallGame();
        UserDefault::getInstance()->setIntegerForKey("maxlv", 0);
        store()->maxlv = 0;
        activity()["DailyTaskopen"] = 1;
        store()->dailyTaskYear = 2023;
        store()->dailyTaskMonth = 11;
        store()->dailyTaskDay = 14;
        comact()["passlvtype"] = 0;
        comact()["sprintopen"] = 1;
        comact()["sprinttype"] = 0;
        for (int id = 1; id <= 3; ++id) chapter(id)["comact"] = 2;  // gives no collect item
    }

    // The rows the test set up, written as they stand.
    void saveSetUp() {
        store()->FlushActivityData(true);
        store()->FlushComActData(true);
        for (int id = 1; id <= 3; ++id) store()->FlushChapterData(1, id, true);
        drain();
    }

    // The level of the chapter at the end of play with that many stars.
    TestLevelScene* endOfPlay(int chapterId, int stars, int piggem = 0) {
        saveSetUp();
        TestLevelScene* level = enterLevel(1, chapterId);
        if (!level) return nullptr;
        level->m_nstar = stars;
        level->m_npaynum = kBills;
        level->m_ntipnum = kTips;
        level->m_ntotalcustomer = 12;
        level->m_nleftcustomer = 2;
        level->m_nservedfood = kDishes;
        level->m_npiggem = piggem;
        level->m_flefttime = 20.7f;
        m_host->clearCalls();
        return level;
    }
    // The same in the settlement state, one tick later.
    TestLevelScene* settle(int chapterId, int stars, int piggem = 0) {
        TestLevelScene* level = endOfPlay(chapterId, stars, piggem);
        if (level) book(level);
        return level;
    }
    void book(TestLevelScene* level) {
        level->ChangeGameState(kGameStateFinish);
        tick();
    }

    static SettlementView* settlementOf(const TestLevelScene* level) {
        Node* root = level->m_psettlementview;
        return root ? dynamic_cast<SettlementView*>(root->getChildByName(BaseView::kViewName)) : nullptr;
    }
    // The effect above the settlement view, or null.
    static HornRibbon* ribbonOf(const TestLevelScene* level) {
        Node* root = level->m_psettlementview;
        Node* effect = root && root->getParent() ? root->getParent()->getChildByName("effectNode") : nullptr;
        return effect ? dynamic_cast<HornRibbon*>(effect->getChildByName(BaseView::kEffectName)) : nullptr;
    }
    std::string onDisk(const std::string& columns, const std::string& table, const std::string& where = "") {
        return saveValue("select " + columns + " from " + table + (where.empty() ? "" : " where " + where));
    }
    std::string chapterOnDisk(int chapterId, const char* column = "starlv") {
        return onDisk(column, "chapterdata", "shopid = 1 and chapterid = " + std::to_string(chapterId));
    }
    // "targetnum/taskstatus" of the four tasks.
    std::string tasksOnDisk() {
        return saveValue(
            "select group_concat(targetnum || '/' || taskstatus, ' ') from (select * from taskdata order by "
            "taskid)");
    }
};

}  // namespace

// The booking of a result, read back from the file: the gold, the daily tasks, the piggy bank, the pass,
// the sprint, the stars, the next chapter and the collect item, the host's reports and the view's values.
TEST_F(FinishStateTest, TheResultIsBookedByItsStarsAndWhetherItIsTheChaptersFirstWin) {
    struct BookingCase {
        const char* name;
        int chapter;
        int starsBefore, nextBefore, maxlvBefore, comactBefore;
        int stars;
        int starsAfter, nextAfter, maxlvAfter;
        Calls maxLevel;
        const char* pig;  // "PigCur PigLose" after, from 95 and 0 with 10 pig gems
        int pigValue;
        int sprint;  // sprintcur after, from 0
        int collected;
        const char* tasks;
    };
    const BookingCase cases[] = {
        {"lost", 1, 0, -1, 0, 0, 0, 0, -1, 0, {}, "95 0", 0, 0, 0, "0/0 150/1 0/0 0/0"},
        {"first win", 1, 0, -1, 0, 0, 2, 2, 0, 102, {{102}}, "100 5", 10, kServed, 1, "2/0 150/1 0/0 0/0"},
        {"won better again", 1, 2, 0, 102, 1, 3, 3, 0, 102, {}, "95 0", 0, 0, 0, "3/1 150/1 0/0 0/0"},
        {"won worse again", 1, 3, 0, 102, 1, 1, 3, 0, 102, {}, "95 0", 0, 0, 0, "1/0 150/1 0/0 0/0"},
        {"first win, the last chapter",
         3,
         0,
         -1,
         103,
         0,
         1,
         1,
         -1,
         103,
         {},
         "100 5",
         10,
         kServed,
         1,
         "0/0 0/0 0/0 0/0"},
        {"first win, a later level known",
         1,
         0,
         -1,
         305,
         0,
         1,
         1,
         0,
         305,
         {},
         "100 5",
         10,
         kServed,
         1,
         "1/0 150/1 0/0 0/0"},
        {"first win, the next already open",
         2,
         0,
         0,
         103,
         0,
         1,
         1,
         0,
         103,
         {},
         "100 5",
         10,
         kServed,
         1,
         "0/0 0/0 1/1 0/0"},
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshSave();
        store()->maxlv = c.maxlvBefore;
        chapter(c.chapter)["starlv"] = c.starsBefore;
        chapter(c.chapter)["comact"] = c.comactBefore;
        if (c.chapter < 3) chapter(c.chapter + 1)["starlv"] = c.nextBefore;
        activity()["PigCur"] = 95;
        const int gold = store()->getPlayerData().at("glod").asInt();
        TestLevelScene* level = settle(c.chapter, c.stars, 10);
        ASSERT_NE(level, nullptr);
        drain();

        EXPECT_EQ(onDisk("glod", "userdata"), std::to_string(gold + kGold));
        EXPECT_EQ(hostInts("bonus"), (Calls{{kGold, 1}}));
        EXPECT_EQ(tasksOnDisk(), c.tasks);
        EXPECT_EQ(onDisk("PigCur || ' ' || PigLose", "activitydata"), c.pig);
        EXPECT_EQ(onDisk("curpass", "comactdata"), std::to_string(kServed)) << "the pass counts every result";
        EXPECT_EQ(onDisk("sprintcur", "comactdata"), std::to_string(c.sprint));
        EXPECT_EQ(chapterOnDisk(c.chapter), std::to_string(c.starsAfter));
        if (c.chapter < 3) {
            EXPECT_EQ(chapterOnDisk(c.chapter + 1), std::to_string(c.nextAfter));
        }
        EXPECT_EQ(store()->maxlv, c.maxlvAfter);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("maxlv"),
                  c.maxLevel.empty() ? 0 : c.maxlvAfter);
        EXPECT_EQ(hostInts("maxLevel"), c.maxLevel);
        EXPECT_EQ(onDisk("collectcur", "comactdata"), std::to_string(c.collected));
        EXPECT_EQ(chapterOnDisk(c.chapter, "comact"), std::to_string(c.collected ? 1 : c.comactBefore));
        const bool won = c.stars >= 1;
        EXPECT_EQ(hostInts(won ? "finishLevel" : "failLevel"), (Calls{{1, c.chapter}}));
        EXPECT_EQ(hostInts(won ? "failLevel" : "finishLevel"), Calls{});
        EXPECT_EQ(hostInts(won ? "QZGameWin" : "QZGameLost"), (Calls{{kGold}}));
        EXPECT_EQ(hostInts(won ? "QZGameLost" : "QZGameWin"), Calls{});
        EXPECT_EQ(store()->lastLevelFailed, !won);

        SettlementView* view = settlementOf(level);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getValues(),
                  (ViewArgs{Variant(0), Variant(c.chapter), Variant(c.stars), Variant(kServed),
                            Variant(kTips), Variant(kBills), Variant(c.pigValue), Variant(c.collected)}));
        HornRibbon* ribbon = ribbonOf(level);
        ASSERT_EQ(ribbon != nullptr, won) << "the ribbon only with a star";
        if (ribbon) {
            EXPECT_TRUE(ribbon->isCelebration());
        }
        EXPECT_EQ(UiManager::getUiCount(), 1);
        UiManager::clearUI();
    }
}

// The pass counts customers, dishes or gold by its type whatever the stars, or nothing without a pass; the
// sprint the same only while open and on the chapter's first win.
TEST_F(FinishStateTest, ThePassAndTheSprintCountWhatTheirTypesSay) {
    struct ChallengeCase {
        int passType;
        int sprintOpen, sprintType;
        int stars, starsBefore;
        int pass, sprint;
    };
    const ChallengeCase cases[] = {
        {-1, 1, 0, 1, 0, 0, kServed},    {0, 1, 1, 1, 0, kServed, kDishes},
        {1, 1, 2, 2, 0, kDishes, kGold}, {2, 1, 3, 1, 0, kGold, 0},
        {3, 1, 0, 0, 0, 0, 0},           {2, 0, 0, 3, 0, kGold, 0},
        {1, 1, 0, 2, 1, kDishes, 0},     {0, 1, 0, 0, 0, kServed, 0},
    };
    for (const ChallengeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.passType << ", sprint " << c.sprintOpen << "/"
                                        << c.sprintType << ", stars " << c.starsBefore << " -> " << c.stars);
        freshSave();
        comact()["passlvtype"] = c.passType;
        comact()["curpass"] = 5;
        comact()["sprintopen"] = c.sprintOpen;
        comact()["sprinttype"] = c.sprintType;
        chapter(2)["starlv"] = c.starsBefore;
        ASSERT_NE(settle(2, c.stars), nullptr);
        drain();
        EXPECT_EQ(onDisk("curpass || ' ' || sprintcur", "comactdata"),
                  std::to_string(5 + c.pass) + " " + std::to_string(c.sprint));
        UiManager::clearUI();
    }
}

// The seconds of play reported with the result are cut toward zero; the view's first value tells whether a
// native advertisement is ready, its second the chapter's place in the restaurant.
TEST_F(FinishStateTest, TheHostHearsTheSecondsPlayedAndTheViewWhetherAnAdvertisementIsReady) {
    freshSave();
    hostAnswers("hasNative", "()Z", true);
    chapter(2)["starlv"] = 0;
    TestLevelScene* level = settle(2, 1);
    ASSERT_NE(level, nullptr);
    // Chapter 2 lasts 75 s and 20.7 s were left.
    EXPECT_EQ(hostInts("onEventValue"), (Calls{{54, 1, 2, 1, kGold}}));
    SettlementView* view = settlementOf(level);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isAdLayout());
    EXPECT_EQ(view->getValues().at(0), Variant(1));
    EXPECT_EQ(view->getValues().at(1), Variant(2));
}

// The result is booked once per level: later ticks of the state do nothing; a settlement view that cannot
// be built is logged, the booking stands and the level goes on as if the view had closed. The booking's
// writes are one queued task.
TEST_F(FinishStateTest, TheResultIsBookedOnceAlsoWithoutItsViewAndInOneWrite) {
    for (bool viewBuilt : {true, false}) {
        SCOPED_TRACE(viewBuilt ? "with its view" : "without its view");
        freshSave();
        chapter(2)["starlv"] = 0;
        if (!viewBuilt) LayoutLoader::getInstance()->unregisterLayout(SettlementView::kLayout);
        TestLevelScene* level = endOfPlay(2, 2, 3);
        ASSERT_NE(level, nullptr);
        drain();
        // The I/O thread is held, so what the booking queues can be counted.
        testing_support::HeldWriter writer;
        const int gold = store()->getPlayerData().at("glod").asInt();
        Log::startCapture();
        book(level);
        EXPECT_EQ(writer.queued(), 1u);
        writer.release();
        tick(5);
        drain();
        int logged = 0;
        for (const std::string& line : Log::stopCapture())
            if (line.find("the settlement view SettlementView/SettlementView.csb could not be built") !=
                std::string::npos)
                ++logged;
        EXPECT_EQ(logged, viewBuilt ? 0 : 1);
        EXPECT_EQ(hostInts("bonus"), (Calls{{kGold, 1}}));
        EXPECT_EQ(hostInts("QZGameWin"), (Calls{{kGold}}));
        EXPECT_EQ(onDisk("glod", "userdata"), std::to_string(gold + kGold));
        EXPECT_EQ(onDisk("PigCur", "activitydata"), "3");
        EXPECT_EQ(level->updatesOf(kGameStateFinish), viewBuilt ? 6 : 1);
        EXPECT_EQ(eventCount("Event_ChangeFinishMenuState"), viewBuilt ? 0 : 1);
        EXPECT_EQ(level->m_ngamestate, viewBuilt ? kGameStateFinish : kGameStateFinishMenu);
        EXPECT_EQ(level->m_psettlementview == level, !viewBuilt);
        testing_support::registerViewLayouts();
        UiManager::clearUI();
    }
}

// The host's report of a watched video or a clicked interstitial pays the settlement's reward only when the
// settlement view asked for it, once: the advertisement statistic and daily task, the gold and its bonus
// report, then the view is told. Another view's advertisement leaves the level alone.
TEST_F(FinishStateTest, TheSettlementsAdvertisementsPayOnceAndOnlyTheirOwn) {
    freshSave();
    chapter(2)["starlv"] = 1;
    ASSERT_NE(settle(2, 1), nullptr);
    std::vector<int> tipped;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_AddRewardTip",
        [&tipped](EventCustom* event) { tipped.push_back(*static_cast<const int*>(event->getUserData())); });
    struct RewardCase {
        const char* name;
        void (*report)();
        const char* tag;
        int paid;
        const char* tagAfter;
    };
    const RewardCase cases[] = {
        {"the settlement's video", &CpwatchVideoCallBack, "settle", 300, ""},
        {"the same report again", &CpwatchVideoCallBack, "", 0, ""},
        {"the main map's video", &CpwatchVideoCallBack, "mainvideo", 0, "mainvideo"},
        {"the settlement's interstitial", &CpClickedInterstitialCallback, "settle", 80, ""},
        {"another interstitial", &CpClickedInterstitialCallback, "shop", 0, "shop"},
    };
    int adverts = 0;
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        store()->videoSourceTag = c.tag;
        const int gold = store()->getPlayerData().at("glod").asInt();
        const int finished = eventCount("Event_FinishSettleAd");
        const size_t tips = tipped.size();
        m_host->clearCalls();
        c.report();
        step();
        if (c.paid) ++adverts;
        EXPECT_EQ(store()->videoSourceTag, c.tagAfter);
        EXPECT_EQ(store()->getPlayerData().at("glod").asInt(), gold + c.paid);
        EXPECT_EQ(hostInts("bonus"), (c.paid ? Calls{{c.paid, 7}} : Calls{}));
        EXPECT_EQ(eventCount("Event_FinishSettleAd") - finished, c.paid ? 1 : 0);
        ASSERT_EQ(tipped.size() - tips, c.paid ? 1u : 0u);
        if (c.paid) {
            EXPECT_EQ(tipped.back(), c.paid);
            // The view hears that its video was paid before the tip.
            auto finishedAt = std::find(events().rbegin(), events().rend(), "Event_FinishSettleAd");
            auto tipAt = std::find(events().rbegin(), events().rend(), "Event_AddRewardTip");
            EXPECT_LT(tipAt - events().rbegin(), finishedAt - events().rbegin());
        }
        drain();
        EXPECT_EQ(onDisk("value", "achievevalue", "type = 4"), std::to_string(adverts));
        EXPECT_EQ(onDisk("targetnum", "taskdata", "taskid = 4"), std::to_string(adverts));
    }
}

// Played through: F1 ends play, the settlement opens with the ribbon and the level's values; Next leads to
// the upgrade state, Home to the main map, Replay to the same chapter.
TEST_F(FinishStateTest, F1EndsPlayIntoTheSettlementWhoseButtonsLeadOn) {
    struct ButtonCase {
        const char* button;
        int nextScene;  // -1: the level goes on to its upgrade state
    };
    const ButtonCase cases[] = {{"Next_Button", -1}, {"Home_Button", 0}, {"Replay_Button", 1}};
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        freshSave();
        chapter(2)["starlv"] = 0;
        saveSetUp();
        m_host->clearCalls();
        TestLevelScene* level = enterLevel(1, 2);
        ASSERT_NE(level, nullptr);
        for (int ticks = 0; ticks < 60 && level->m_ngamestate != kGameStatePlaying; ++ticks) tick();
        ASSERT_EQ(level->m_ngamestate, kGameStatePlaying);
        tick(20);  // the first customers come in
        pressKey(KeyCode::KEY_F1);
        for (int ticks = 0; ticks < 50 && !level->m_psettlementview; ++ticks) tick();
        ASSERT_EQ(level->m_ngamestate, kGameStateFinish);
        SettlementView* view = settlementOf(level);
        ASSERT_NE(view, nullptr);
        // The target of chapter 2 (800) in bills and in tips: three stars.
        EXPECT_EQ(view->getValues(), (ViewArgs{Variant(0), Variant(2), Variant(3),
                                               Variant(level->m_ntotalcustomer - level->m_nleftcustomer),
                                               Variant(800), Variant(800), Variant(3), Variant(0)}));
        ASSERT_NE(ribbonOf(level), nullptr);
        EXPECT_EQ(hostInts("finishLevel"), (Calls{{1, 2}}));
        EXPECT_EQ(hostInts("QZGameWin"), (Calls{{1600}}));

        stepSeconds(6.8f);  // the ribbon's 0.8 s, then the reveal until the buttons answer
        tapWidget(c.button);
        step(15);
        if (c.nextScene < 0) {
            ASSERT_EQ(this->level(), level);
            EXPECT_EQ(level->m_ngamestate, kGameStateFinishMenu);
            tick();
            EXPECT_TRUE(UiManager::isexistUI("GameShopMenu/GameShopMenu.csb"));
        } else {
            EXPECT_EQ(store()->nextSceneId, c.nextScene);
            EXPECT_EQ(store()->curShopId, 1);
            EXPECT_EQ(store()->curChapterId, 2);
            EXPECT_EQ(this->level(), nullptr) << "a loading scene runs";
        }
        UiManager::clearUI();
    }
}
