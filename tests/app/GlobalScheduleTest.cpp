/*
 * Checks the once-a-second tick of the GlobalSchedule singleton and the events posted through it.
 * Tests drive time by stepping frames, 60 to a second, so ticks fall on exact frames and no real
 * time is waited for. A test that watches ticks registers its listener first, then asks for the
 * schedule and steps, and the listener fills the fixture's two vectors. The other tests post
 * events directly or queue actions and look at what listeners or counters received.
 */
#include <gtest/gtest.h>

#include "AppTest.h"
#include "app/GlobalSchedule.h"
#include "engine/actions/CallFunc.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

class GlobalScheduleTest : public app_test::AppTest {
protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // Counts the ticks and keeps what each one handed over.
    void listenToTicks() {
        dispatcher()->addCustomEventListener(GlobalSchedule::kTimeUpdateEvent, [this](EventCustom* event) {
            // The event carries a pointer to a float, so the value is copied out while the event
            // is being delivered.
            m_elapsed.push_back(*static_cast<float*>(event->getUserData()));
            m_sessionSecondsSeen.push_back(GlobalData::shareGlobalData()->sessionPlaySeconds);
        });
    }

    // Both vectors gain one entry per tick, so equal indexes belong to the same tick. GoogleTest
    // builds a new fixture for each test, so they start empty.
    std::vector<float> m_elapsed;
    std::vector<float> m_sessionSecondsSeen;
};

TEST_F(GlobalScheduleTest, OneTickPerSecondHoweverOftenTheScheduleIsAskedFor) {
    listenToTicks();
    GlobalSchedule* first = GlobalSchedule::shareGlobalSchedule();
    EXPECT_EQ(GlobalSchedule::shareGlobalSchedule(), first);

    // One frame short of a second: 59 frames give no tick, the 60th gives the first.
    step(59);
    EXPECT_TRUE(m_elapsed.empty());
    step(1);
    EXPECT_EQ(m_elapsed, std::vector<float>{1.0f});
    stepSeconds(2.0f);
    EXPECT_EQ(m_elapsed, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST_F(GlobalScheduleTest, TheTickRunsInNoSceneAndSurvivesSceneChanges) {
    listenToTicks();
    GlobalSchedule* schedule = GlobalSchedule::shareGlobalSchedule();
    // With no parent, the schedule does not leave with the scene that is replaced below.
    EXPECT_EQ(schedule->getParent(), nullptr);
    stepSeconds(1.0f);
    director()->replaceScene(Scene::create());
    stepSeconds(2.0f);
    EXPECT_EQ(m_elapsed.size(), 3u);
}

TEST_F(GlobalScheduleTest, StoppedFramesRunNoTickAndTheAbsenceIsNotCounted) {
    listenToTicks();
    GlobalSchedule::shareGlobalSchedule();
    step(30);
    director()->stopAnimation();
    stepSeconds(5.0f);
    EXPECT_TRUE(m_elapsed.empty());
    director()->startAnimation();
    // The 30 frames before the stop still count and the 5 stopped seconds add nothing: 30 + 29 =
    // 59 is one short, and the next frame completes the second.
    step(29);
    EXPECT_TRUE(m_elapsed.empty());
    step(1);
    EXPECT_EQ(m_elapsed.size(), 1u);
}

TEST_F(GlobalScheduleTest, BeforeTheFirstLoadingTheTickPostsAndLeavesTheGameStateAlone) {
    listenToTicks();
    GlobalSchedule::shareGlobalSchedule();
    stepSeconds(3.0f);
    EXPECT_EQ(m_elapsed.size(), 3u);
    EXPECT_EQ(GlobalData::shareGlobalData()->sessionPlaySeconds, 0.0f);
    EXPECT_EQ(GlobalData::shareGlobalData()->secondsSinceLoad, 0.0f);
}

TEST_F(GlobalScheduleTest, ListenersOfTheTickSeeTheStateBeforeThisSecondsUpdate) {
    loadDefaultSave();
    listenToTicks();
    GlobalSchedule::shareGlobalSchedule();
    stepSeconds(2.0f);
    // The event goes out before the counter rises: the first tick shows 0, the second 1, and only
    // afterwards does the counter read 2.
    EXPECT_EQ(m_sessionSecondsSeen, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(GlobalData::shareGlobalData()->sessionPlaySeconds, 2.0f);
    EXPECT_EQ(GlobalData::shareGlobalData()->secondsSinceLoad, 2.0f);
}

TEST_F(GlobalScheduleTest, PushedIntsArriveAsCopiesAndMinusOneMeansNoValue) {
    recordIntEvent("Event_PaySuccess");
    recordIntEvent("Event_WatchVideo");
    GlobalSchedule* schedule = GlobalSchedule::shareGlobalSchedule();
    int payIndex = 14;
    schedule->pushevent("Event_PaySuccess", payIndex);
    schedule->pushevent("Event_WatchVideo", -1);
    EXPECT_EQ(intEvents("Event_PaySuccess"), std::vector<int>{14});
    EXPECT_EQ(intEvents("Event_WatchVideo"), std::vector<int>{-1});
    // Names are matched exactly, case included.
    schedule->pushevent("Event_paysuccess", 3);
    EXPECT_EQ(intEvents("Event_PaySuccess").size(), 1u);
}

TEST_F(GlobalScheduleTest, APostWithoutListenersIsHarmless) {
    GlobalSchedule* schedule = GlobalSchedule::shareGlobalSchedule();
    schedule->pushevent("Event_PayFailed", 7);
    schedule->pusheventmap("Event_showNativeAd", {});
    step();
    SUCCEED();
}

TEST_F(GlobalScheduleTest, ListenersMayPostFurtherEventsWhichArriveBeforeTheOuterPostReturns) {
    GlobalSchedule* schedule = GlobalSchedule::shareGlobalSchedule();
    recordIntEvent("Event_CloseExit");
    // Registered before the recorder of the same event, so the inner post is logged first;
    // swapping the two registrations would reverse the expected log.
    dispatcher()->addCustomEventListener(
        "Event_ShowExit", [schedule](EventCustom*) { schedule->pushevent("Event_CloseExit", 5); });
    recordIntEvent("Event_ShowExit");
    schedule->pushevent("Event_ShowExit", -1);
    // The outer event's later listener runs after the inner post has been delivered.
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"Event_CloseExit=5", "Event_ShowExit=-1"}));
}

TEST_F(GlobalScheduleTest, AMapPostHandsTheGivenMapToEveryListener) {
    EventTextMap seen;
    dispatcher()->addCustomEventListener("Event_showNativeAd", [&seen](EventCustom* event) {
        seen = *static_cast<EventTextMap*>(event->getUserData());
    });
    EventTextMap ad{{"eventkey", "loading"}, {"key1", "http://pictures/ad.png"}, {"key4", "A title"}};
    GlobalSchedule::shareGlobalSchedule()->pusheventmap("Event_showNativeAd", ad);
    EXPECT_EQ(seen, ad);
}

TEST_F(GlobalScheduleTest, QueuedDelayedActionsRunOnePerTickOnTheRunningScene) {
    GlobalData* data = GlobalData::shareGlobalData();
    int ran = 0;
    for (int i = 0; i < 2; ++i) {
        FiniteTimeAction* action = CallFunc::create([&ran] { ++ran; });
        // The queue entry holds its own reference, given back by the release function stored with
        // it, so the action lives until its tick.
        action->retain();
        data->actionQueue.emplace_back(action, [](FiniteTimeAction* a) { a->release(); });
    }
    data->actionQueueActive = true;
    GlobalSchedule::shareGlobalSchedule();
    stepSeconds(1.0f);
    // One frame past the tick lets the action started there run. The second tick then falls on
    // frame 120 of 121, and the third, on frame 180, finds the queue empty and clears the flag.
    step();
    EXPECT_EQ(ran, 1);
    stepSeconds(1.0f);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(data->actionQueueActive);
    stepSeconds(1.0f);
    EXPECT_FALSE(data->actionQueueActive);
}

}  // namespace
