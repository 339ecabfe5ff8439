/*
 * Drives the map from outside its buttons, by posting events and calling the host's exported
 * callbacks, and checks how it reacts. The fixture adds a day with one task of each kind from 1 to
 * 7, which the task list test then names by id. Results are read from the map's nodes, the open
 * views, the save's rows and the recorded host calls. Entering the map can already make host
 * calls, so tests that count them take a starting count first or look at calls the arrival does
 * not make. A callback takes effect after a step, and saved values are read after a drain.
 */
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostCallbacks.h"
#include "mainmap/MainScene.h"
#include "mainmap/MapOffersTest.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

using Calls = std::vector<std::vector<int>>;

class MainSceneEventsTest : public mainmap_test::MapOffersTest {
protected:
    void SetUp() override {
        MapOffersTest::SetUp();
        // The tasks of the fixture's day: ids 11 to 17 of kinds 1 to 7.
        editTable("dailytask", [](rapidjson::Document& days) {
            rapidjson::Document day(&days.GetAllocator());
            // The task list test relies on these kinds: 13 plays a video, 14 opens the charge
            // shop, 15 the lottery, 16 goes to the host, and 17 does nothing. Id 99 has to stay
            // free, as it stands for a task the day lacks.
            day.Parse(R"({"Date": {"Year": 2024, "Month": 11, "Day": 20}, "configuration": [
                {"Taskid": 11, "TaskType": 1, "sid": 1, "lv": 2, "TaskTarget": 3, "ExternType": 1, "ExternNum": 5},
                {"Taskid": 12, "TaskType": 2, "sid": 1, "lv": 4, "TaskTarget": 50, "ExternType": 1, "ExternNum": 5},
                {"Taskid": 13, "TaskType": 3, "sid": 0, "lv": 0, "TaskTarget": 2, "ExternType": 1, "ExternNum": 5},
                {"Taskid": 14, "TaskType": 4, "sid": 0, "lv": 0, "TaskTarget": 1, "ExternType": 1, "ExternNum": 5},
                {"Taskid": 15, "TaskType": 5, "sid": 0, "lv": 0, "TaskTarget": 1, "ExternType": 1, "ExternNum": 5},
                {"Taskid": 16, "TaskType": 6, "sid": 0, "lv": 0, "TaskTarget": 1, "ExternType": 1, "ExternNum": 5},
                {"Taskid": 17, "TaskType": 7, "sid": 0, "lv": 0, "TaskTarget": 1, "ExternType": 1, "ExternNum": 5}],
                "ExternPrize": {"gold": 1000, "diamond": 10, "lottery": 1, "taskNum": 7}})");
            // PushBack takes over the value it is given, so it gets a deep copy made with the
            // table's own allocator, which outlives the local document.
            days.PushBack(rapidjson::Value(day, days.GetAllocator()), days.GetAllocator());
        });
    }

    // Every host call made since the mark, by name.
    size_t callsSince(size_t mark) const { return m_host->calls().size() - mark; }
    // The mark is the length of the recorded list: 40 at the mark and 42 later means 2 calls. The
    // list must not shrink in between, as the unsigned difference would wrap.
    size_t mark() const { return m_host->calls().size(); }
};

TEST_F(MainSceneEventsTest, TheTrophyShakesOnceWhileAPrizeWaitsAndStandsUprightWhenNoneDoes) {
    ASSERT_NE(enterMap(), nullptr);
    Node* trophy = findNode("Trophy_Button");
    Node* dot = findNode("RedDot_Image");
    EXPECT_FALSE(dot->isVisible());  // the arrival found no prize waiting
    for (size_t i = 0; i < 2; ++i) store()->achieveRows[i].asMap()["receive"] = 1;
    post("Event_AchieveStatus", 1);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(find<Text>("UnRec_Label")->getString(), "2");
    EXPECT_EQ(trophy->getNumberOfRunningActions(), 1);

    store()->achieveRows[2].asMap()["receive"] = 1;
    step(4);  // in mid-swing
    // A second report in mid-swing must update the count without adding a second shake to the one
    // running.
    post("Event_AchieveStatus", 1);
    EXPECT_EQ(find<Text>("UnRec_Label")->getString(), "3");
    EXPECT_EQ(trophy->getNumberOfRunningActions(), 1);
    step(2);
    // Makes sure the trophy is tilted at this moment; if it happened to stand upright, the zero
    // checked after the next event would prove nothing.
    ASSERT_NE(trophy->getRotation(), 0.0f);

    // Three rows still have their receive at 1, yet the dot must go: the event's value decides,
    // not the rows.
    post("Event_AchieveStatus", 0);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(trophy->getNumberOfRunningActions(), 0);
    EXPECT_EQ(trophy->getRotation(), 0.0f);
    // Thirty more frames show that no leftover action turns the trophy again.
    step(30);
    EXPECT_EQ(trophy->getRotation(), 0.0f);
}

TEST_F(MainSceneEventsTest, AClosingViewBringsTheBannerBackOnlyWhenNoneHidesItAndTheAdsOnlyWhenNoneIsLeft) {
    hostAnswers("hasBanner", true);
    hostAnswers("hasNative", true);
    ASSERT_NE(enterMap(), nullptr);
    // Counted from here: the arrival has shown them once.
    const size_t bannersBefore = hostInts("showBanner").size();
    const size_t nativesBefore = hostInts("showNative").size();
    auto banners = [&] { return hostInts("showBanner").size() - bannersBefore; };
    // The map's own natives (place 1): the achievements show theirs (place 4) while they are open.
    auto natives = [&] {
        // Kept in one local because begin and end must belong to the same vector. The first
        // nativesBefore entries are skipped, and the last integer of a call is its place.
        const auto calls = hostInts("showNative");
        return static_cast<size_t>(
            std::count_if(calls.begin() + static_cast<long>(nativesBefore), calls.end(),
                          [](const std::vector<int>& call) { return call.back() == 1; }));
    };

    // The daily tasks hide the banner; the achievements over them do not.
    UiManager::ShowUI("DailyTask/DailyTask.csb", {Variant(1)}, CloseType::Code);
    UiManager::ShowUI("Achieve/AchieveView.csb", {}, CloseType::Code);
    ASSERT_EQ(openPaths(), (std::vector<std::string>{"DailyTask/DailyTask.csb", "Achieve/AchieveView.csb"}));
    UiManager::CloseUI(0.0f);
    step(30);
    // The close was announced, so the zeros below mean that the map held the ads back, not that it
    // heard nothing.
    ASSERT_EQ(eventCount("Event_UICloseShowAd"), 1);
    EXPECT_EQ(banners(), 0u);
    EXPECT_EQ(natives(), 0u);
    UiManager::CloseUI(0.0f);
    step(30);
    ASSERT_EQ(eventCount("Event_UICloseShowAd"), 2);
    EXPECT_EQ(banners(), 2u);  // the close's own, and the ad refresh's
    EXPECT_EQ(natives(), 1u);

    // A view left open that does not hide the banner: the banner, but no refresh of the ads.
    UiManager::ShowUI("Achieve/AchieveView.csb", {}, CloseType::Code);
    UiManager::ShowUI("SetView/SetView.csb", {Variant(0), Variant(false)}, CloseType::Code);
    UiManager::CloseUI(0.0f);
    step(30);
    // The counts run on from the first half: 2 banners and the close's own make 3, while the
    // natives stay at 1 because the achievements are still open.
    EXPECT_EQ(banners(), 3u);
    EXPECT_EQ(natives(), 1u);
}

TEST_F(MainSceneEventsTest, AVideoReportUnderAnotherTagIsNotTheMapsAndTheTagIsLeftAlone) {
    ASSERT_NE(enterMap(), nullptr);
    const int gold = player().at("glod").asInt();
    store()->videoSourceTag = "signvideo";
    for (void (*report)() : {CpwatchVideoCallBack, CpClickedInterstitialCallback}) {
        // The callback hands its report to the engine thread, so without the step the checks would
        // pass before the map had heard it.
        report();
        step();
    }
    EXPECT_EQ(store()->videoSourceTag, "signvideo");
    EXPECT_EQ(player().at("glod").asInt(), gold);
    EXPECT_TRUE(hostInts("bonus").empty());
}

TEST_F(MainSceneEventsTest, ClosingTheTaskListActsOnTheLastTaskChosen) {
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_EQ(activity().at("DailyTaskopen").asInt(), 1);
    store()->checkDailyTaskDateIndex();
    Node* bar = findNode("TopNavigation");

    // Nothing, a level task (the list starts it itself), an id today lacks, a kind without an action.
    for (int taskId : {-1, 11, 12, 99, 17}) {
        SCOPED_TRACE(taskId);
        // Taken anew in each round and compared without regard to names, so a host call of
        // whatever kind fails the round.
        const size_t before = mark();
        post("Event_CloseDailyTask", taskId);
        EXPECT_TRUE(openViews().empty());
        EXPECT_EQ(callsSince(before), 0u);
        EXPECT_TRUE(bar->isVisible());
    }

    // A video task whose go button found none: a video that has become ready since plays, and the tag
    // stays as it was.
    store()->videoSourceTag = "";
    post("Event_CloseDailyTask", 13);
    EXPECT_TRUE(hostInts("showAwardAd").empty());
    hostAnswers("hasAwardAd", true);
    post("Event_CloseDailyTask", 13);
    // The argument is 0 here, whereas the map's own Video_Button passes 1 and sets the tag to
    // "mainvideo".
    EXPECT_EQ(hostInts("showAwardAd"), (Calls{{0}}));
    EXPECT_EQ(store()->videoSourceTag, "");

    post("Event_CloseDailyTask", 14);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, "ChargeShop/ChargeShopView.csb");
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(1)});
    closeViews();

    post("Event_CloseDailyTask", 15);
    EXPECT_EQ(openPaths(), std::vector<std::string>{"OneArmBandit/OneArmBandit.csb"});
    EXPECT_FALSE(bar->isVisible());
    closeViews();
    EXPECT_TRUE(bar->isVisible());

    post("Event_CloseDailyTask", 16);
    // The post alone raises the progress to 1, the task's target, without waiting for an answer
    // from the host.
    EXPECT_EQ(store()->getDailyTaskData(16)->at("targetnum").asInt(), 1);
    EXPECT_EQ(hostInts("followFacebook").size(), 1u);
    EXPECT_EQ(hostInts("FinishDailyTask_FBEvent").size(), 1u);
    EXPECT_TRUE(openViews().empty());
}

TEST_F(MainSceneEventsTest, TheHostsHooksChangeTheRowsOnTheMapAndNothingWhileAnotherSceneRuns) {
    // The starting values differ from the results expected after the hooks, such as 2 against 5 or
    // 4 against 0, so a hook that does nothing shows up.
    startGame();
    setColumn("activitydata", "ThanksGameLimitCount", Variant(2));
    setColumn("userdata", "CornCouponcount", Variant(0));
    setColumn("activitydata", "ChristmasGameLimitCount", Variant(1));
    setColumn("activitydata", "ChristmasBuyTime", Variant(3));
    setColumn("userdata", "ChristmasGame", Variant(4));
    for (int kind = 1; kind <= 3; ++kind)
        setColumn("userdata", "RedPackets" + std::to_string(kind), Variant(kind));
    void (*const hooks[])() = {CpopenActivity, CpresetThanksGiving, CpresetChristmas, CpaddRedPackage,
                               CpCheckLeakCallBack};
    auto reportAll = [&] {
        // All five reports are made before the one step, so they reach the engine thread together.
        for (auto hook : hooks) hook();
        step();
    };
    // Reads the save itself and not the rows in memory, which is why the drain has to come before
    // it. The query may be an expression, as with the three packets joined by spaces.
    auto column = [this](const char* query) { return saveValue(std::string("select ") + query); };

    // Another scene runs (a level, a loading): the map hears none of them.
    director()->replaceScene(Scene::create());
    // Gives the director a frame to change scenes before the hooks report.
    step();
    reportAll();
    EXPECT_EQ(activity().at("Activitystatus").asInt(), 0);
    EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(), 2);
    EXPECT_EQ(player().at("RedPackets1").asInt(), 1);
    EXPECT_TRUE(hostInts("recoveryPayRestore").empty());

    ASSERT_NE(enterMap(), nullptr);
    reportAll();
    reportAll();  // the packets grow on every report; the resets stay resets
    drain();
    EXPECT_EQ(column("Activitystatus from activitydata"), "1");
    EXPECT_EQ(column("ThanksGameLimitCount from activitydata"), "5");
    EXPECT_EQ(column("CornCouponcount from userdata"), "5");
    EXPECT_EQ(column("ChristmasGameLimitCount from activitydata"), "5");
    EXPECT_EQ(column("ChristmasBuyTime from activitydata"), "0");
    EXPECT_EQ(column("ChristmasGame from userdata"), "0");
    // Each report on the map adds 100 to every kind: 1 + 2 * 100 = 201. Had the report during the
    // other scene counted, the first would be 301.
    EXPECT_EQ(column("RedPackets1 || ' ' || RedPackets2 || ' ' || RedPackets3 from userdata"), "201 202 203");
    EXPECT_EQ(hostInts("recoveryPayRestore").size(), 2u);
}

TEST_F(MainSceneEventsTest, TheShortOfMoneyPromptAndTheChargeShopOpenOnTheTabOfTheMissingCurrency) {
    ASSERT_NE(enterMap(), nullptr);
    // Spending more diamonds than there are asks for diamonds.
    EXPECT_FALSE(store()->updateUserData(0, -(player().at("diamond").asInt() + 1), 0));
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, "GoChargeShopPrompt/GoChargeShopPrompt.csb");
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(1)});
    // The next check expects exactly one open view, so the prompt has to go first.
    closeViews();
    post("Event_UserDataMoneyLack", 0);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, "ChargeShop/ChargeShopView.csb");
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(0)});
}

}  // namespace
