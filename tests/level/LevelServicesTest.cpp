/*
 * Checks two rules that GlobalData applies for the level: whether enough minutes were played for
 * an advertisement, and how reports of play move the daily tasks. Both tests walk a table row by
 * row against the one shared store. The gate's rows are independent of each other, while the task
 * rows build on the progress left by the rows before, so their order matters. At the end the task
 * progress is compared with the save as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "support/LevelTest.h"

using namespace engine;

namespace {

// What the save store and the calendar give the level: the advertisement gate and the daily tasks.
class LevelServicesTest : public testing_support::LevelTest {
protected:
    static GlobalData* store() { return GlobalData::shareGlobalData(); }
};

}  // namespace

TEST_F(LevelServicesTest, TheAdvertisementGateWantsTheServerMinutesPlayed) {
    struct GateCase {
        int serverMinutes;  // -1: the host has no value
        int played;
        bool enough;
    };
    // With no host value the limit is 10 minutes: 9 played is refused and 10 passes. A given value
    // replaces it and is itself enough, so 3 of 3 passes, and a limit of 0 passes with nothing
    // played.
    const GateCase cases[] = {{-1, 9, false}, {-1, 10, true}, {3, 2, false}, {3, 3, true}, {0, 0, true}};
    startGame();
    for (const GateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serverMinutes << " / " << c.played);
        // The host's answer is kept once it was asked for, so without the reset a row would be
        // judged by the limit of the row before.
        SDKManager::reset();
        if (c.serverMinutes < 0) {
            m_host->remove(CallJavaHelper::kGameUseClass, "getServerConfig", "(I)I");
        } else {
            hostAnswers("getServerConfig", "(I)I", c.serverMinutes);
        }
        store()->getPlayerData()["playtime"] = c.played;
        EXPECT_EQ(store()->timeEnoughshowAd(), c.enough);
    }
}

TEST_F(LevelServicesTest, DailyTasksCountWhileTheWindowIsOpenOnTheTaskDate) {
    // The device clock stands on 14 November 2023, 22:13.
    setTable("dailytask", R"([{"Date": {"Year": 2023, "Month": 11, "Day": 14}, "ExternPrize": {"taskNum": 3},
        "configuration": [
          {"Taskid": 1, "TaskType": 1, "sid": 1, "lv": 2, "TaskTarget": 3},
          {"Taskid": 2, "TaskType": 2, "sid": 1, "lv": 2, "TaskTarget": 50},
          {"Taskid": 3, "TaskType": 3, "sid": 0, "lv": 0, "TaskTarget": 2},
          {"Taskid": 4, "TaskType": 1, "sid": 1, "lv": 3, "TaskTarget": 1}]}])");
    using Tasks = std::array<std::pair<int, int>, 4>;  // (progress, status) of tasks 1 to 4
    struct Report {
        bool open;
        int day;  // of the task date in November 2023; -1 unset (the report sets it first)
        int kind, shop, chapter, amount;
        Tasks after;
    };
    // Kind 1 does not add up: 2 and then 3 for shop 1 chapter 2 leave 3, not 5. Kind 3 does, 1 and
    // 1 giving 2. Progress may pass the target, as 2 of 1 for task 4, and a finished task stays as
    // it is under later reports.
    const Report reports[] = {
        {false, 14, 1, 1, 2, 3, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {true, 13, 1, 1, 2, 3, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},  // a date without tasks
        {true, -1, 3, 0, 0, 1, {{{0, 0}, {0, 0}, {1, 0}, {0, 0}}}},
        {true, 14, 1, 1, 2, 2, {{{2, 0}, {0, 0}, {1, 0}, {0, 0}}}},
        {true, 14, 1, 1, 3, 2, {{{2, 0}, {0, 0}, {1, 0}, {2, 1}}}},
        {true, 14, 1, 2, 2, 3, {{{2, 0}, {0, 0}, {1, 0}, {2, 1}}}},
        {true, 14, 1, 1, 2, 3, {{{3, 1}, {0, 0}, {1, 0}, {2, 1}}}},
        {true, 14, 1, 1, 2, 1, {{{3, 1}, {0, 0}, {1, 0}, {2, 1}}}},
        {true, 14, 2, 1, 2, 60, {{{3, 1}, {60, 1}, {1, 0}, {2, 1}}}},
        {true, 14, 3, 0, 0, 1, {{{3, 1}, {60, 1}, {2, 1}, {2, 1}}}},
        {true, 14, 3, 0, 0, 1, {{{3, 1}, {60, 1}, {2, 1}, {2, 1}}}},
    };
    startGame();
    // Finds the row by its id, so the checks do not depend on row order; an unknown id throws.
    auto task = [](int taskid) -> VariantMap& {
        for (Variant& row : store()->taskRows)
            if (row.asMap().at("taskid").asInt() == taskid) return row.asMap();
        throw KeyNotFound();
    };
    int step = 0;
    for (const Report& r : reports) {
        SCOPED_TRACE(++step);
        store()->getActivityData()["DailyTaskopen"] = r.open ? 1 : 0;
        store()->dailyTaskYear = r.day == -1 ? -1 : 2023;
        store()->dailyTaskMonth = r.day == -1 ? -1 : 11;
        store()->dailyTaskDay = r.day;
        store()->finishDailyTask(r.kind, r.shop, r.chapter, r.amount);
        for (int id = 1; id <= 4; ++id) {
            EXPECT_EQ(task(id).at("targetnum").asInt(), r.after[id - 1].first) << "task " << id;
            EXPECT_EQ(task(id).at("taskstatus").asInt(), r.after[id - 1].second) << "task " << id;
        }
    }
    drain();
    EXPECT_EQ(saveValue("select group_concat(targetnum || '/' || taskstatus, ' ') from "
                        "(select * from taskdata order by taskid)"),
              "3/1 60/1 2/1 2/1");
}
