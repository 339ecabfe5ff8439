// The daily tasks: the task day from 06:00 to 06:00, its window, its reset, progress and the extra prize.
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "data/DBUtil.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"

namespace liveops_test {
namespace {

using namespace engine;

// One task of a day: kinds 1 and 2 name a chapter of restaurant 1; each pays 5 gold.
std::string task(int id, int kind, int target, int chapter = 0) {
    // Without a chapter both "sid" and "lv" are 0; task(1, 1, 3, 2) gives shop 1, chapter 2 and a
    // target of 3.
    return "{\"Taskid\": " + std::to_string(id) + ", \"TaskType\": " + std::to_string(kind) +
           ", \"sid\": " + std::to_string(chapter ? 1 : 0) + ", \"lv\": " + std::to_string(chapter) +
           ", \"TaskTarget\": " + std::to_string(target) + ", \"ExternType\": 1, \"ExternNum\": 5}";
}

// A "dailytask" row: the date, its tasks and the number of them the extra prize (100 gold) wants.
std::string day(int year, int month, int dayOfMonth, const std::vector<std::string>& tasks, int taskNum) {
    // taskNum is independent of the length of the list, so a day can ask for more tasks than it
    // has and its extra prize stays out of reach.
    std::string list;
    for (const std::string& entry : tasks) list += (list.empty() ? "" : ", ") + entry;
    return "{\"Date\": {\"Year\": " + std::to_string(year) + ", \"Month\": " + std::to_string(month) +
           ", \"Day\": " + std::to_string(dayOfMonth) +
           "}, \"ExternPrize\": {\"gold\": 100, \"diamond\": 0, \"lottery\": 0, \"taskNum\": " +
           std::to_string(taskNum) + "}, \"configuration\": [" + list + "]}";
}

// The six kinds: stars (target 3) and tips (50) in chapter 2, then advertisements (2), a purchase (1),
// lottery draws (2) and the social page (1).
const std::vector<std::string> kSixKinds = {task(1, 1, 3, 2), task(2, 2, 50, 2), task(3, 3, 2),
                                            task(4, 4, 1),    task(5, 5, 2),     task(6, 6, 1)};

// Drives the store by moving the device clock and running passes, then compares the task rows in
// memory with those on disk. start() runs the first window pass at the end of loading, and tick()
// moves the clock on a second and runs another; finishDailyTask() reports progress between them.
class DailyTasksTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // 18 to 23 November 2024 with the six kinds; the fixture's clock stands on the 20th.
        std::string days;
        // Two days before the fixture's date and three after, so tests can step to neighbouring
        // days without a table of their own.
        for (int d = 18; d <= 23; ++d) days += (days.empty() ? "" : ", ") + day(2024, 11, d, kSixKinds, 3);
        setDays("[" + days + "]");
    }

    // The "dailytask" table, before start().
    void setDays(const std::string& json) {
        // Replaces the whole table, so a test that calls this again loses the six days of SetUp().
        editTable("dailytask", [json](rapidjson::Document& rows) {
            rows.Parse(json.c_str());
            ASSERT_FALSE(rows.HasParseError()) << json;
        });
    }

    // The first loading on a new save opens the window; the first pass begins the task day.
    void startTheDay() {
        // Opening and beginning take separate passes: the one that opens the window leaves
        // "Tasktime" at 0, and only the following one lays out the day's rows.
        start();
        tick();
    }

    // The task rows in memory and on disk, in row order: "taskid:progress/status ...".
    std::string rows() const {
        std::string text;
        for (const Variant& row : store()->taskRows)
            text += (text.empty() ? "" : " ") + std::to_string(row.asMap().at("taskid").asInt()) + ":" +
                    std::to_string(row.asMap().at("targetnum").asInt()) + "/" +
                    std::to_string(row.asMap().at("taskstatus").asInt());
        return text;
    }
    // Ordered by the row's id and not by taskid, since a day may list its tasks as 3, 7, 4 and
    // that order has to survive.
    std::string rowsOnDisk() {
        drain();
        return saveValue(
            "select group_concat(taskid || ':' || targetnum || '/' || taskstatus, ' ') from "
            "(select * from taskdata order by id)");
    }
    // Progress and status of one task, such as "2/1" for two counted and done, or "none" when no
    // row has that id.
    std::string progressOf(int taskid) const {
        const VariantMap* row = store()->getDailyTaskData(taskid);
        if (!row) return "none";
        return std::to_string(row->at("targetnum").asInt()) + "/" +
               std::to_string(row->at("taskstatus").asInt());
    }
    // The three fields are -1 from the start of a process until something sets the task date.
    std::vector<int> taskDate() const {
        return {store()->dailyTaskYear, store()->dailyTaskMonth, store()->dailyTaskDay};
    }
    // 0 while not earned, 1 once enough tasks are done, 2 after it was taken.
    int prize() const { return activity().at("ExterntaskPrize").asInt(); }
    // Counts since the test called record() with this event, and the total never goes back, so
    // expectations are running sums.
    int updates() const {
        int n = 0;
        for (const std::string& event : events()) n += event == "Event_UpdateDailyTask";
        return n;
    }
    // The host calls of these names, in order: "name(arg)".
    std::vector<std::string> hostCalls(const std::vector<std::string>& names) const {
        // Shows the first argument only, as an integer, which is enough for the task kind and the
        // reminder number.
        std::vector<std::string> seen;
        for (const RecordingHost::Call& call : m_host->calls())
            for (const std::string& name : names)
                if (call.method.name == name)
                    seen.push_back(name + "(" + (call.args.empty() ? "" : std::to_string(call.args[0].i)) +
                                   ")");
        return seen;
    }
};

TEST_F(DailyTasksTest, TheTaskDateIsTheDayBeforeUntilSixInTheMorning) {
    struct Case {
        const char* zone;
        int64_t at;
        std::vector<int> date;
    };
    // Before 06:00 the date steps back over the end of a month, a leap day or a year: 05:59:59 on
    // 1 March gives 29 February in 2024 and 28 February in 2023. In Berlin 06:30 summer time is
    // 05:30 standard time, so the date is still 30 June.
    const Case cases[] = {
        {kTimeZone, localTime(2024, 3, 1, 5, 59, 59), {2024, 2, 29}},
        {kTimeZone, localTime(2023, 3, 1, 5, 59, 59), {2023, 2, 28}},
        {kTimeZone, localTime(2024, 3, 1, 6, 0, 0), {2024, 3, 1}},
        {kTimeZone, localTime(2025, 1, 1, 5, 59, 59), {2024, 12, 31}},
        {kTimeZone, localTime(2024, 12, 31, 23, 59, 59), {2024, 12, 31}},
        {kTimeZone, localTime(2024, 12, 31, 0, 0, 0), {2024, 12, 30}},
        // Summer time: 06:00 standard time is 07:00 on the wall clock.
        {"Europe/Berlin", 1719808200, {2024, 6, 30}},  // 2024-07-01 06:30 CEST
        {"Europe/Berlin", 1719810000, {2024, 7, 1}},   // 07:00 CEST
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.at));
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        // The moments are absolute, so the same call works for either zone; only the conversion to
        // a local date depends on TZ.
        DeviceClock::setFixed(c.at);
        store()->checkDailyTaskDateIndex();
        EXPECT_EQ(taskDate(), c.date);
    }
}

TEST_F(DailyTasksTest, TheTaskListSetsTheTaskDateWhenItOpens) {
    testing_support::registerViewLayouts();
    Layer* views = Layer::create();
    views->setName("rootlayer");
    scene()->addChild(views);
    startTheDay();
    // 03:00 on the 21st belongs to the task day of the 20th, so the list must show a date
    // different from the calendar's.
    setLocalTime(2024, 11, 21, 3, 0, 0);
    restart();
    EXPECT_EQ(taskDate(), (std::vector<int>{-1, -1, -1})) << "nothing set it at this loading";
    ASSERT_NE(UiManager::ShowUI("DailyTask/DailyTask.csb", {Variant(1)}, CloseType::Code, 2.0f), nullptr);
    EXPECT_EQ(taskDate(), (std::vector<int>{2024, 11, 20}));
    UiManager::CloseUI(0.0f);
    // Gives the closed list a second of frames before it is opened again.
    stepSeconds(1.0f);
    // Three hours on, the task date catches up with the calendar; the list sets it again on each
    // opening instead of keeping the earlier one.
    setLocalTime(2024, 11, 21, 6, 0, 0);
    ASSERT_NE(UiManager::ShowUI("DailyTask/DailyTask.csb", {Variant(0)}, CloseType::Code, 2.0f), nullptr);
    EXPECT_EQ(taskDate(), (std::vector<int>{2024, 11, 21}));
}

// Each case is the first loading of a process, whose finishing step runs one window pass.
TEST_F(DailyTasksTest, TheWindowIsOpenFromItsStartForItsLengthWhileConfiguredOpen) {
    const int64_t begin = localTime(2018, 3, 30, 6, 0, 0);
    // 72000 seconds are 20 hours.
    const int length = 72000;  // ends 2018-03-31 02:00, before that day's 06:00
    struct Case {
        const char* what;
        int configured;
        int64_t at;
        int wasOpen, isOpen;
        int updates;
        std::vector<int> date;  // set by opening and closing only
    };
    // A new process starts with the date unset, so unset after a pass means that the pass neither
    // opened nor closed the window.
    const std::vector<int> unset = {-1, -1, -1}, first = {2018, 3, 30};
    record({"Event_UpdateDailyTask"});
    // Both ends belong to the window: begin and begin + 72000 are open, a second to either side is
    // not. Closing at 05:59:59 on 30 March sets the date to the 29th, since that moment is still
    // the previous task day.
    const Case cases[] = {
        {"a second before the start", 1, begin - 1, 0, 0, 0, unset},
        {"the start opens", 1, begin, 0, 1, 1, first},
        {"the last second", 1, begin + length, 1, 1, 0, unset},
        {"a second past the end closes", 1, begin + length + 1, 1, 0, 1, first},
        {"past the end a shut window stays shut", 1, begin + length + 1, 0, 0, 0, unset},
        {"before the start an open window closes", 1, begin - 1, 1, 0, 1, {2018, 3, 29}},
        {"\"Open\" 0 closes", 0, begin + 10, 1, 0, 1, first},
        {"\"Open\" 0 never opens", 0, begin + 10, 0, 0, 0, unset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setGroup("DailyTask", "[{\"Open\": " + std::to_string(c.configured) +
                                  ", \"duration\": " + std::to_string(length) + "}]");
        DeviceClock::setFixed(c.at);
        // Stops before the finishing step, so the saved window state can be replaced before the
        // pass under test reads it.
        start(false);
        activity()["DailyTaskopen"] = c.wasOpen;
        // A task day already begun at this moment; otherwise the pass could begin one and send an
        // update of its own, which would spoil the count.
        GlobalData::setStoredMoment(activity(), "Tasktime", c.at);  // no day to begin
        // Events pile up over the cases, so only the difference belongs to this one.
        const size_t before = events().size();
        finishLoading();
        EXPECT_EQ(activity().at("DailyTaskopen").asInt(), c.isOpen);
        EXPECT_EQ(static_cast<int>(events().size() - before), c.updates);
        EXPECT_EQ(taskDate(), c.date);
        drain();
        EXPECT_EQ(saveValue("select DailyTaskopen from activitydata"), std::to_string(c.isOpen));
        endProcess();
    }
}

TEST_F(DailyTasksTest, OpeningAtTheStartIsFollowedByTheFirstTaskDayOnTheNextPass) {
    // The days of SetUp() are all in 2024, so this start date needs its own row.
    setDays("[" + day(2018, 3, 30, {task(1, 3, 2), task(2, 6, 1)}, 2) + "]");
    const int64_t begin = localTime(2018, 3, 30, 6, 0, 0);
    // The pass at the end of loading runs at 05:59:59 and finds the window still shut, which
    // leaves the opening to the first tick.
    DeviceClock::setFixed(begin - 1);
    start();
    record({"Event_UpdateDailyTask"});
    tick();  // 06:00:00
    EXPECT_EQ(activity().at("DailyTaskopen").asInt(), 1);
    // The opening pass does not begin the day, even though 06:00 has come.
    EXPECT_EQ(activity().at("Tasktime").asString(), "0");
    EXPECT_EQ(updates(), 1);
    tick();  // 06:00:01
    // The stored moment is that of the pass which began the day, here 06:00:01, not a rounded
    // 06:00.
    EXPECT_EQ(store()->getStoredMoment(activity(), "Tasktime"), begin + 1);
    EXPECT_EQ(updates(), 2);
    tick(3);
    EXPECT_EQ(updates(), 2);
    EXPECT_EQ(rowsOnDisk(), "1:0/0 2:0/0");
}

TEST_F(DailyTasksTest, ATaskDayBeginsAtTheFirstPassFromSixAndOnlyOnce) {
    setLocalTime(2024, 11, 19, 12, 0, 0);
    startTheDay();
    // Leaves progress, a finished task and a taken prize behind, so that the reset on the 20th has
    // something to clear.
    store()->finishDailyTask(3, 0, 0, 1);
    store()->finishDailyTask(6, 0, 0, 1);
    activity()["ExterntaskPrize"] = 2;
    record({"Event_UpdateDailyTask"});
    struct Step {
        const char* what;
        int dayOfMonth, hour, minute, second;  // the clock before the pass; 0: just one second on
        std::string advertisements;            // task 3 after the pass
        int updates;
        bool reportAfter;  // one more advertisement
    };
    // The first row sets 05:59:58 because tick() adds a second before the pass. Setting the clock
    // back to the 19th resets nothing, as the day begun last is later, and returning to the 20th
    // finds that day already begun. On the 21st a single new day starts and the count of updates
    // becomes 2.
    const Step steps[] = {
        {"05:59:59 is still yesterday's", 20, 5, 59, 58, "1/0", 0, false},
        {"06:00:00 begins the day", 0, 0, 0, 0, "0/0", 1, true},
        {"06:00:01 nothing more", 0, 0, 0, 0, "1/0", 1, false},
        {"the clock set back a day", 19, 14, 0, 0, "1/0", 1, false},
        {"and forward again", 20, 14, 0, 0, "1/0", 1, false},
        {"a day ahead begins one day", 21, 14, 0, 0, "0/0", 2, true},
        {"once", 0, 0, 0, 0, "1/0", 2, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.dayOfMonth) setLocalTime(2024, 11, s.dayOfMonth, s.hour, s.minute, s.second);
        tick();
        EXPECT_EQ(progressOf(3), s.advertisements);
        EXPECT_EQ(updates(), s.updates);
        // Picks out the step at 06:00:00; the later steps with one update have no report after
        // them.
        if (s.updates == 1 && s.reportAfter) {
            EXPECT_EQ(store()->getStoredMoment(activity(), "Tasktime"), localTime(2024, 11, 20, 6, 0, 0));
            EXPECT_EQ(prize(), 0) << "the extra prize starts again";
            EXPECT_EQ(progressOf(6), "0/0");
            EXPECT_EQ(taskDate(), (std::vector<int>{2024, 11, 20}));
        }
        // One advertisement after each new day, so a second reset on a following pass would show
        // as "0/0" instead of "1/0".
        if (s.reportAfter) store()->finishDailyTask(3, 0, 0, 1);
    }
    // The last day began on the 21st and got one advertisement; the social task finished on the
    // 19th is back at 0.
    EXPECT_EQ(rowsOnDisk(), "1:0/0 2:0/0 3:1/0 4:0/0 5:0/0 6:0/0");
}

TEST_F(DailyTasksTest, ProgressOutlivesARestartOnTheSameTaskDayAndAReportRightAfterTheLoadingCounts) {
    struct Case {
        const char* what;
        int dayOfMonth, hour;
        std::vector<int> date;
        const char* onDisk;  // at the end
    };
    // At 03:00 the task date is still the 20th, so the report counts there, and the rows are
    // cleared only by the pass at 06:00:00. That is why the second case ends with zeros on disk.
    const Case cases[] = {
        {"14:00 the same day", 20, 14, {2024, 11, 20}, "1:2/0 2:0/0 3:2/1 4:0/0 5:0/0 6:0/0"},
        {"03:00 the next morning, then 06:00", 21, 3, {2024, 11, 20}, "1:0/0 2:0/0 3:0/0 4:0/0 5:0/0 6:0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLocalTime(2024, 11, 20, 10, 0, 0);
        startTheDay();
        store()->finishDailyTask(3, 0, 0, 1);
        // Two stars of the three wanted in chapter 2: progress without completion, which the
        // restart has to bring back.
        store()->finishDailyTask(1, 1, 2, 2);
        setLocalTime(2024, 11, c.dayOfMonth, c.hour, 0, 0);
        restart();
        EXPECT_EQ(progressOf(3), "1/0");
        EXPECT_EQ(progressOf(1), "2/0");
        ASSERT_EQ(taskDate(), (std::vector<int>{-1, -1, -1})) << "the loading begins no day";
        // Forgets the calls made while loading, so the list below holds only what the report
        // caused.
        m_host->clearCalls();
        // The second advertisement of two. It must find its tasks although no pass has set the
        // date in this process.
        store()->finishDailyTask(3, 0, 0, 1);
        EXPECT_EQ(progressOf(3), "2/1") << "the report sets the task date first";
        EXPECT_EQ(taskDate(), c.date);
        EXPECT_EQ(hostCalls({"FinishDailyTaskEvent"}), std::vector<std::string>{"FinishDailyTaskEvent(3)"});
        if (c.hour == 3) {
            // One second before the limit, so the tick lands exactly on 06:00:00.
            setLocalTime(2024, 11, 21, 5, 59, 59);
            tick();
            EXPECT_EQ(progressOf(3), "0/0") << "yesterday's progress lasts until 06:00";
        }
        EXPECT_EQ(rowsOnDisk(), c.onDisk);
        endProcess();
        std::remove(savePath().c_str());
    }
}

TEST_F(DailyTasksTest, EachKindCountsByItsOwnRule) {
    startTheDay();
    m_host->clearCalls();
    struct Report {
        const char* what;
        int kind, chapter, amount;
        const char* tasks;  // tasks 1 to 6, progress/status
        int prize;
    };
    // Stars keep the best result and tips follow the larger new amount, giving 70 after 60 and 70
    // rather than 130, and both only in the task's own chapter. Advertisements and lottery draws
    // add up until the task is done and then stop at 2. The prize turns 1 with the third finished
    // task, as the day asks for three.
    const Report reports[] = {
        {"2 stars of 3", 1, 2, 2, "2/0 0/0 0/0 0/0 0/0 0/0", 0},
        {"stars of another chapter", 1, 3, 3, "2/0 0/0 0/0 0/0 0/0 0/0", 0},
        {"fewer stars keep the best", 1, 2, 1, "2/0 0/0 0/0 0/0 0/0 0/0", 0},
        {"3 stars", 1, 2, 3, "3/1 0/0 0/0 0/0 0/0 0/0", 0},
        {"tips of another chapter", 2, 1, 80, "3/1 0/0 0/0 0/0 0/0 0/0", 0},
        {"tips", 2, 2, 60, "3/1 60/1 0/0 0/0 0/0 0/0", 0},
        {"more tips after the target", 2, 2, 70, "3/1 70/1 0/0 0/0 0/0 0/0", 0},
        {"an advertisement", 3, 0, 1, "3/1 70/1 1/0 0/0 0/0 0/0", 0},
        {"the second", 3, 0, 1, "3/1 70/1 2/1 0/0 0/0 0/0", 1},
        {"past the target", 3, 0, 1, "3/1 70/1 2/1 0/0 0/0 0/0", 1},
        {"a purchase", 4, 0, 1, "3/1 70/1 2/1 1/1 0/0 0/0", 1},
        {"a lottery draw", 5, 0, 1, "3/1 70/1 2/1 1/1 1/0 0/0", 1},
        {"another", 5, 0, 1, "3/1 70/1 2/1 1/1 2/1 0/0", 1},
        {"an unknown kind", 7, 0, 1, "3/1 70/1 2/1 1/1 2/1 0/0", 1},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.what);
        store()->finishDailyTask(r.kind, 1, r.chapter, r.amount);
        std::string tasks;
        for (int id = 1; id <= 6; ++id) tasks += (id == 1 ? "" : " ") + progressOf(id);
        EXPECT_EQ(tasks, r.tasks);
        EXPECT_EQ(prize(), r.prize);
    }
    // One event for each finished task, in order of completion: the tips reported after the target
    // sent no second one. No reminder is removed, because the sixth task is still open.
    EXPECT_EQ(hostCalls({"FinishDailyTaskEvent", "removeLocalNotification"}),
              (std::vector<std::string>{"FinishDailyTaskEvent(1)", "FinishDailyTaskEvent(2)",
                                        "FinishDailyTaskEvent(3)", "FinishDailyTaskEvent(4)",
                                        "FinishDailyTaskEvent(5)"}));
    // The last report changed nothing, so the rows on disk match the ones reached by the second
    // lottery draw.
    EXPECT_EQ(rowsOnDisk(), "1:3/1 2:70/1 3:2/1 4:1/1 5:2/1 6:0/0");
    EXPECT_EQ(saveValue("select ExterntaskPrize from activitydata"), "1");
}

TEST_F(DailyTasksTest, TheExtraPrizeIsEarnedOnceAndTheRemindersGoWhenTheLastTaskIsDone) {
    struct Case {
        const char* what;
        int prizeBefore;
        int taskNum;
        std::vector<int> kinds;  // finished in this order
        int prizeAfter;
        std::vector<std::string> calls;  // reminders removed, with the prize in memory at that moment
    };
    // With six wanted, the sixth task first earns the prize and then removes reminders 2 and 4, so
    // the handler already sees 1. With nine wanted the reminders still go, but the prize stays 0.
    // In the last two cases the prize was 1 or 2 beforehand, and finishing everything removes no
    // reminder.
    const Case cases[] = {
        {"three of six earn it once", 0, 3, {3, 4, 5, 6}, 1, {}},
        {"the last task removes both reminders after the prize",
         0,
         6,
         {1, 2, 3, 4, 5, 6},
         1,
         {"2 with prize 1", "4 with prize 1"}},
        {"the last task of a day too short for the prize",
         0,
         9,
         {1, 2, 3, 4, 5, 6},
         0,
         {"2 with prize 0", "4 with prize 0"}},
        {"earned before: no reminder removed", 1, 3, {1, 2, 3, 4, 5, 6}, 1, {}},
        {"taken by the list: it stays 2", 2, 3, {1, 2, 3, 4, 5, 6}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string days;
        // The day of the reports and the one begun at the end of the case both need a row; each
        // case brings its own taskNum.
        for (int d = 19; d <= 21; ++d)
            days += (days.empty() ? "" : ", ") + day(2024, 11, d, kSixKinds, c.taskNum);
        setDays("[" + days + "]");
        startTheDay();
        // Set after the day has begun, since beginning it resets the prize to 0.
        activity()["ExterntaskPrize"] = c.prizeBefore;
        std::vector<std::string> removed;
        // Reads the prize inside the call, which shows the order of the two steps; looking
        // afterwards could not tell them apart.
        m_host->on(
            CallJavaHelper::kGameUseClass, "removeLocalNotification", "(I)V",
            [this, &removed](const HostArgs& args) {
                removed.push_back(std::to_string(args[0].i) + " with prize " + std::to_string(prize()));
                return HostValue();
            });
        for (int kind : c.kinds) {
            // Each kind is finished by one report of its full target: 3 stars, 50 in tips, 2
            // advertisements or draws, 1 for the rest. Stars and tips also need shop 1 and chapter
            // 2 to match their task.
            if (kind == 1)
                store()->finishDailyTask(1, 1, 2, 3);
            else if (kind == 2)
                store()->finishDailyTask(2, 1, 2, 50);
            else
                store()->finishDailyTask(kind, 0, 0, kind == 3 || kind == 5 ? 2 : 1);
        }
        EXPECT_EQ(prize(), c.prizeAfter);
        EXPECT_EQ(removed, c.calls);
        setLocalTime(2024, 11, 21, 6, 0, 0);
        tick();
        EXPECT_EQ(prize(), 0) << "the next task day starts again";
        drain();
        EXPECT_EQ(saveValue("select ExterntaskPrize from activitydata"), "0");
        // The handler refers to the vector of this round, which is gone when the round ends, so it
        // must not stay installed.
        m_host->remove(CallJavaHelper::kGameUseClass, "removeLocalNotification", "(I)V");
        endProcess();
        std::remove(savePath().c_str());
        // The case ended on the 21st; the next one starts again on the day its tasks are reported.
        setLocalTime(2024, 11, 20, 10, 0, 0);
    }
}

TEST_F(DailyTasksTest, APurchaseCountsOnceAfterItsGrantButNeitherIndex33NorTheFreeBreak) {
    setGroup("FailRechargePack", R"([{"money": 6, "diamond": 60}])");
    setGroup("PigStorage", R"([{"money": 30}, {"money": 68}])");
    startTheDay();
    // What the purchase task shows when the purchase is announced.
    std::vector<std::string> announced;
    // The listener notes progress at the moment of the event, so "1/1" for index 14 proves that
    // the purchase was counted before it was announced.
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "Event_PaySuccessOver", [this, &announced](EventCustom*) { announced.push_back(progressOf(4)); });
    struct Case {
        int payIndex;
        bool direct;
        std::string purchases;
    };
    // Index 33 and the direct purchase of 48 leave the task at 0. The first purchase of 14
    // finishes it, and the second finds it done and adds nothing.
    const Case cases[] = {{33, false, "0/0"}, {48, true, "0/0"}, {14, false, "1/1"}, {14, false, "1/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payIndex);
        store()->PayOkCallBack(c.payIndex, c.direct);
        EXPECT_EQ(progressOf(4), c.purchases);
    }
    // Three entries for four purchases: index 33 is not announced at all.
    EXPECT_EQ(announced, (std::vector<std::string>{"0/0", "1/1", "1/1"})) << "the free break, then two of 14";
    drain();
    EXPECT_EQ(saveValue("select targetnum || '/' || taskstatus from taskdata where taskid = 4"), "1/1");
}

TEST_F(DailyTasksTest, ANewTaskDayBringsItsOwnRowsInMemoryAndOnDisk) {
    // Task 3 is on both days, the others on one only. The second list is out of numerical order,
    // so keeping the table's order can be told from sorting by id.
    setDays("[" + day(2024, 11, 20, {task(1, 3, 2), task(2, 3, 2), task(3, 6, 1)}, 2) + ", " +
            day(2024, 11, 21, {task(3, 6, 1), task(7, 5, 1), task(4, 3, 1)}, 2) + "]");
    startTheDay();
    // One report counts for both advertisement tasks of the day.
    store()->finishDailyTask(3, 0, 0, 1);
    store()->finishDailyTask(6, 0, 0, 1);
    EXPECT_EQ(rows(), "1:1/0 2:1/0 3:1/1");

    setLocalTime(2024, 11, 21, 6, 0, 0);
    tick();
    // Task 3 was done yesterday and is on today's list too, yet it starts from 0 like the new
    // ones.
    EXPECT_EQ(rows(), "3:0/0 7:0/0 4:0/0");
    EXPECT_EQ(rowsOnDisk(), rows());
    store()->finishDailyTask(5, 0, 0, 1);
    EXPECT_EQ(progressOf(7), "1/1") << "a new row counts at once";
    EXPECT_EQ(rowsOnDisk(), "3:0/0 7:1/1 4:0/0");
    // Loading has to restore the order as well as the progress, so the rows are compared as one
    // text.
    restart();
    EXPECT_EQ(rows(), "3:0/0 7:1/1 4:0/0") << "and is read back in its place";

    // A day without tasks keeps the rows, reset, and reports nothing.
    setLocalTime(2024, 11, 22, 6, 0, 0);
    tick();
    EXPECT_EQ(rows(), "3:0/0 7:0/0 4:0/0");
    EXPECT_EQ(rowsOnDisk(), rows());
    // The kept rows belong to no configured day, so a report of their kind finds no task to count
    // for.
    store()->finishDailyTask(5, 0, 0, 1);
    EXPECT_EQ(progressOf(7), "0/0");
    EXPECT_EQ(loggedLines("table \"dailytask\" has no tasks for 2024-11-22; the task rows are kept"), 1);

    // A new install on such a day opens the window and begins the day at once: one line for both.
    endProcess();
    std::remove(savePath().c_str());
    startTheDay();
    // With no tasks for its first day, a new save keeps its single row with the id -1.
    EXPECT_EQ(rows(), "-1:0/0");
    // The count includes the line from the first install, so opening and beginning together added
    // one.
    EXPECT_EQ(loggedLines("has no tasks for 2024-11-22"), 2);
}

TEST_F(DailyTasksTest, ANewTaskDayIsOneWriteThatAFailingStatementRollsBackWhole) {
    // Task 2 is on both days and the lists differ otherwise, so a half-applied change would show
    // in the ids or in the status of 2.
    setDays("[" + day(2024, 11, 20, {task(1, 3, 1), task(2, 3, 1)}, 2) + ", " +
            day(2024, 11, 21, {task(2, 3, 1), task(5, 3, 1)}, 2) + "]");
    startTheDay();
    store()->finishDailyTask(3, 0, 0, 1);
    drain();
    // Taken once both tasks are done, so it holds the old day's moment together with an earned
    // prize, and a partial reset of either would be noticed.
    const std::string before = saveValue("select Tasktime || ' ' || ExterntaskPrize from activitydata");
    ASSERT_EQ(rowsOnDisk(), "1:1/1 2:1/1");
    ASSERT_EQ(saveValue("select ExterntaskPrize from activitydata"), "1");

    // Every insert into the task table now aborts its statement, so the new day's rows cannot be
    // stored while the database still works for reads.
    ASSERT_EQ(DBUtil::TestSqlData("create trigger refuse before insert on taskdata begin select "
                                  "raise(abort, 'refused by the test'); end;"),
              0);
    setLocalTime(2024, 11, 21, 6, 0, 0);
    TaskPool* pool = TaskPool::getInstance();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Occupies the writer, so that writes queued by the tick wait and can be counted.
    pool->enqueueIO([released] { released.wait(); });
    tick();
    // Separate writes for the rows and the activity data would raise the number above 2, and a
    // failure in one of them could then leave the other on disk.
    EXPECT_EQ(pool->pending(), 2u) << "the held writer and the day's one write";
    // Must come before rowsOnDisk(), whose drain would otherwise wait for a task that waits for
    // this promise.
    release.set_value();
    EXPECT_EQ(rowsOnDisk(), "1:1/1 2:1/1") << "no row of the new day without the others";
    EXPECT_EQ(saveValue("select Tasktime || ' ' || ExterntaskPrize from activitydata"), before)
        << "nor the day's moment";
    EXPECT_TRUE(logged("refused by the test"));

    // The next start finds the old day whole and begins the new one again.
    ASSERT_EQ(DBUtil::TestSqlData("drop trigger refuse;"), 0);
    // The file still holds the 20th and the clock stands on the 21st, so the loading sees a day
    // that has not begun.
    restart();
    EXPECT_EQ(rows(), "2:0/0 5:0/0");
    EXPECT_EQ(rowsOnDisk(), rows());
}

TEST_F(DailyTasksTest, AMissingKeyIsFatalAfterALineNamingTableAndKey) {
    struct Case {
        const char* what;
        std::function<void()> tables;
        std::function<void()> act;
        const char* line;
    };
    // An opened row without its end; each case completes it with the keys it wants present.
    const std::string dayOf20 = R"({"Date": {"Year": 2024, "Month": 11, "Day": 20}, )";
    // The first task is an advertisement, which needs no shop, and still fails: "sid" is read
    // before the kind matters. The extra prize is read only when a task gets done, so that case
    // needs a report which finishes one.
    const Case cases[] = {
        {"a task without its shop, whatever the kind",
         [&] {
             setDays("[" + dayOf20 + R"("ExternPrize": {"taskNum": 1}, "configuration": [
                 {"Taskid": 1, "TaskType": 3, "lv": 0, "TaskTarget": 1}]}])");
         },
         [&] { store()->finishDailyTask(3, 0, 0, 1); },
         "table \"dailytask\": required key \"sid\" is missing"},
        {"a day without its extra prize, when a task is done",
         [&] { setDays("[" + dayOf20 + R"("configuration": [)" + task(1, 6, 1) + "]}]"); },
         [&] { store()->finishDailyTask(6, 0, 0, 1); },
         "table \"dailytask\": required key \"ExternPrize\" is missing"},
        {"a window without its length", [&] { setGroup("DailyTask", R"([{"Open": 1}])"); },
         [&] { store()->updateDailyTaskData(); },
         "table \"continuousconfig DailyTask\": required key \"duration\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 315360000 seconds are 3650 days, so the window from 2018 covers the fixture's date. It
        // is set before the case's own tables, because the last case replaces it.
        setGroup("DailyTask", R"([{"Open": 1, "duration": 315360000}])");
        c.tables();
        start(false);
        // The loading is left unfinished, so the window and the loaded state are set by hand;
        // finishing it would run the pass outside the try block.
        activity()["DailyTaskopen"] = 1;
        store()->isDataLoaded = true;
        // Caught by type and not with EXPECT_THROW, so that the message can be compared too.
        try {
            c.act();
            ADD_FAILURE() << "no error";
        } catch (const KeyNotFound& error) {
            EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
        }
        EXPECT_TRUE(logged(c.line));
        endProcess();
    }
    // An empty group fails differently: there is no row to look for a key in, and the finishing
    // step itself throws.
    setGroup("DailyTask", "[]");
    start(false);
    EXPECT_THROW(finishLoading(), std::out_of_range);
    EXPECT_TRUE(logged("continuousconfig group \"DailyTask\" has no row 0"));
}

// The child begins one task day after the other (at 06:00 of each) and finishes its tasks until it is
// killed. Days alternate between three lists that share task ids; progress of day i is 100 + i, so a row
// with another day's progress on disk is yesterday's status on a new day.
TEST_F(DailyTasksTest, AProcessKilledDuringANewTaskDayLeavesTheOldDayOrTheNewOne) {
    const int kDays = 400;
    // Neighbouring days share ids 1 and 2 or id 4, so rows left over from another day would be
    // hard to spot by id alone; the progress values tell them apart.
    auto listOf = [](int i) -> std::vector<int> {
        if (i % 3 == 0) return {1, 2, 3};
        if (i % 3 == 1) return {1, 2, 4};
        return {4, 5};
    };
    // Noon of day i from 20 November 2024 (Shanghai keeps no summer time).
    auto noonOf = [](int i) { return localTime(2024, 11, 20, 12, 0, 0) + int64_t{86400} * i; };
    std::string days;
    for (int i = 0; i < kDays; ++i) {
        std::vector<std::string> tasks;
        for (int id : listOf(i)) tasks.push_back(task(id, 3, 1));
        // getCurTime() reads the device clock, so setting it to noon of day i gives that day's
        // date without any calendar arithmetic here.
        DeviceClock::setFixed(noonOf(i));
        const VariantMap date = DateUtils::getCurTime();
        days += (days.empty() ? "" : ", ") +
                day(date.at("year").asInt(), date.at("month").asInt(), date.at("day").asInt(), tasks, 2);
    }
    setDays("[" + days + "]");
    const int64_t firstSix = localTime(2024, 11, 20, 6, 0, 0);
    // Building the table left the clock at its last day.
    DeviceClock::setFixed(noonOf(0));
    // Day 0 is begun and the process ended before the first child starts, so the child opens a
    // complete save that nobody else is using.
    startTheDay();
    endProcess();

    // A fixed seed repeats the same delays in each run, though the exact point of the kill still
    // depends on the machine.
    std::mt19937 random(20241121u);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    // The day the save stands on when a round starts; the file may only move forward from it.
    int today = 0;
    int begun = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string why;
        ASSERT_TRUE(testing_support::runChildUntilKilled(
            [&](const std::function<void()>& ready) {
                DeviceClock::setFixed(noonOf(today));
                GlobalData* data = start();
                for (int i = today + 1;; ++i) {
                    if (i < kDays) {
                        // Noon less six hours and a second is 05:59:59, and the tick makes it
                        // 06:00:00.
                        DeviceClock::setFixed(noonOf(i) - 6 * 3600 - 1);
                        tick();  // 06:00:00 of day i
                        // A single report finishes all tasks of the day, as their target is 1, and
                        // stores 100 + i unclipped: day 7 leaves 107 in each row.
                        data->finishDailyTask(3, 0, 0, 100 + i);
                    }
                    // Signals after two new days were begun, so the kill falls among writes of
                    // days and not in the start of the process. The loop has no end of its own.
                    if (i == today + 2) ready();
                    // Lets the disk keep pace with memory; otherwise many days could be queued and
                    // the file would lag far behind.
                    TaskPool::getInstance()->drain();
                }
            },
            delayMicros(random), why))
            << why;

        const int64_t taskTime = std::stoll(saveValue("select Tasktime from activitydata"));
        // Whole days since the first 06:00, rounded down, so a day begun at noon counts the same
        // as one begun at 06:00: six hours after firstSix is still day 0.
        const int onDisk = static_cast<int>((taskTime - firstSix) / 86400);
        ASSERT_GE(onDisk, today);
        begun += onDisk - today;
        std::string expected;
        for (int id : listOf(onDisk)) expected += (expected.empty() ? "" : ",") + std::to_string(id);
        // The ids must be exactly the list of the day named by "Tasktime", in order, which fails
        // if the moment and the rows were stored apart.
        EXPECT_EQ(saveValue("select group_concat(taskid) from (select taskid from taskdata order by id)"),
                  expected)
            << "the rows of day " << onDisk;
        // Finished rows must carry this day's number; on day 7 a finished row with 106 would be
        // yesterday's.
        const std::string stale =
            saveValue("select count(*) from taskdata where taskstatus != 0 and targetnum != " +
                      std::to_string(100 + onDisk));
        EXPECT_EQ(stale, "0") << "a status of another day on day " << onDisk;
        // The days ask for two tasks, so an earned prize on disk needs at least two finished rows
        // beside it.
        if (saveValue("select ExterntaskPrize from activitydata") == "1") {
            EXPECT_EQ(saveValue("select count(*) >= 2 from taskdata where taskstatus = 1"), "1");
        }

        // The next start, a day on, begins that day from nothing.
        today = std::min(onDisk + 1, kDays - 1);
        DeviceClock::setFixed(noonOf(today));
        // Opens the file the killed child left, so this also checks that such a save can be loaded
        // and played on.
        start();
        tick();
        std::string fresh;
        for (int id : listOf(today)) fresh += (fresh.empty() ? "" : " ") + std::to_string(id) + ":0/0";
        EXPECT_EQ(rows(), fresh);
        EXPECT_EQ(prize(), 0);
        // Releases the save before the next child opens it.
        endProcess();
    }
    // More than one new day per round on average; with fewer, the kills would hardly have met a
    // day being written.
    EXPECT_GT(begun, 12) << "the rounds began too few days to say much";
}

}  // namespace
}  // namespace liveops_test
