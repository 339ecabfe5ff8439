// The day's local notifications: made at a process's first loading and at the first minute of play of a
// day without a schedule; the daily tasks take two of them back.
#include <rapidjson/document.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Variant.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"

namespace liveops_test {
namespace {

using namespace engine;

using Calls = std::vector<std::string>;

// Id 1 is not among them: setupNotification() uses ids 0 and 2 to 5, and id 1 turns up only in the
// task reminder schedules tested last. The five removals also explain the totals below, such as 8
// calls when three slots are still ahead.
const Calls kRemovals = {"remove 0", "remove 2", "remove 3", "remove 4", "remove 5"};

// The removals must come first, since a removal sent after an add would take the new notification
// back.
Calls removalsThen(const Calls& added) {
    Calls calls = kRemovals;
    calls.insert(calls.end(), added.begin(), added.end());
    return calls;
}

// Plays the phone's part with two records: m_calls keeps the order of the calls, m_held what is
// still due after them. Tests compare the first to see what was sent and the second to see what
// the player is left with.
class NotificationsTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // The host keeps what it is given, as a phone's notification service does.
        m_host->on(CallJavaHelper::kGameUseClass, "addLocalNotification",
                   "(IILjava/lang/String;Ljava/lang/String;)V", [this](const HostArgs& args) {
                       // Logged as id, delay in seconds, then the two strings, as in "add 3 after
                       // 5400: Text 950 / Notice".
                       m_calls.push_back("add " + std::to_string(args[0].i) + " after " +
                                         std::to_string(args[1].i) + ": " + args[2].text + " / " +
                                         args[3].text);
                       // The delay counts from the moment of the call, so the due time is kept as
                       // a wall-clock moment: 5400 s added at 10:30:00 is due at 12:00:00. A
                       // second add with the same id replaces the first.
                       m_held[args[0].i] = now() + args[1].i;
                       return HostValue();
                   });
        m_host->on(CallJavaHelper::kGameUseClass, "removeLocalNotification", "(I)V",
                   [this](const HostArgs& args) {
                       // Logged even when nothing is held under the id; the erase then does
                       // nothing.
                       m_calls.push_back("remove " + std::to_string(args[0].i));
                       m_held.erase(args[0].i);
                       return HostValue();
                   });
    }

    // The notification calls since the last look.
    Calls takeCalls() {
        // Swapping with an empty list leaves m_calls empty, so each look starts from zero. Tests
        // also call this just to drop what the setup sent.
        Calls calls;
        calls.swap(m_calls);
        return calls;
    }
    // What the host holds: each id with the wall-clock time it is due, "3 at 12:00:00".
    Calls held() const {
        Calls due;
        // The map is ordered by id, so the result does not depend on the order of the adds.
        for (const auto& [id, at] : m_held) {
            const std::time_t when = static_cast<std::time_t>(at);
            std::tm fields{};
            // Reads the zone set for the process, so the summer time test gets Berlin wall-clock
            // times here.
            localtime_r(&when, &fields);
            char text[16];
            std::strftime(text, sizeof(text), "%H:%M:%S", &fields);
            due.push_back(std::to_string(id) + " at " + text);
        }
        return due;
    }
    int64_t scheduledAt() const { return store()->getStoredMoment(activity(), "Notificationtime"); }
    std::string scheduledAtOnDisk() {
        // The write may still be waiting in the queue; without the drain the query could read the
        // old time.
        drain();
        return saveValue("select Notificationtime from activitydata");
    }

    // One task a day (the social page, target 1) from the 19th to the 21st of November 2024.
    void oneTaskADay() {
        editTable("dailytask", [](rapidjson::Document& rows) {
            std::string days;
            for (int day = 19; day <= 21; ++day)
                days += std::string(days.empty() ? "" : ", ") +
                        "{\"Date\": {\"Year\": 2024, \"Month\": 11, " + "\"Day\": " + std::to_string(day) +
                        "}, \"ExternPrize\": {\"taskNum\": 1}, \"configuration\": [{\"Taskid\": 1, " +
                        "\"TaskType\": 6, \"sid\": 0, \"lv\": 0, \"TaskTarget\": 1}]}";
            // Parsing into the document replaces the table's own rows, so these three days are the
            // only ones with tasks.
            rows.Parse(("[" + days + "]").c_str());
            ASSERT_FALSE(rows.HasParseError());
        });
    }

    Calls m_calls;
    // Due moment in seconds by id. It outlives endProcess(), as it belongs to the test and not to
    // the game.
    std::map<int, int64_t> m_held;
};

// The slots are 00:00, 09:00, 12:00, 15:00 and 18:00 for ids 0, 2, 3, 4 and 5. A slot is added
// when its delay is zero or more, so 18:00:00 still gives id 5 with delay 0 and 18:00:01 gives
// nothing. Id 0 comes only at midnight to the second.
TEST_F(NotificationsTest, EachScheduleRemovesItsIdsThenAddsTheSlotsStillAheadOfToday) {
    start();
    struct Case {
        int hour, minute, second;
        const char* language;
        Calls calls;
    };
    // Each delay is the slot less the case's time: for noon at 10:30:00 it is 43200 - 37800 =
    // 5400.
    const Case cases[] = {
        {10, 30, 0, "English",
         removalsThen({"add 3 after 5400: Text 950 / Notice", "add 4 after 16200: Text 950 / Notice",
                       "add 5 after 27000: Text 950 / Notice"})},
        {10, 30, 0, "Chinese",
         removalsThen({"add 3 after 5400: 文本950 / Notice", "add 4 after 16200: 文本950 / Notice",
                       "add 5 after 27000: 文本950 / Notice"})},
        {0, 0, 0, "English",
         removalsThen({"add 0 after 0: Text 987 / Notice", "add 2 after 32400: Text 950 / Notice",
                       "add 3 after 43200: Text 950 / Notice", "add 4 after 54000: Text 950 / Notice",
                       "add 5 after 64800: Text 950 / Notice"})},
        {0, 0, 1, "English",
         removalsThen({"add 2 after 32399: Text 950 / Notice", "add 3 after 43199: Text 950 / Notice",
                       "add 4 after 53999: Text 950 / Notice", "add 5 after 64799: Text 950 / Notice"})},
        {8, 59, 59, "English",
         removalsThen({"add 2 after 1: Text 950 / Notice", "add 3 after 10801: Text 950 / Notice",
                       "add 4 after 21601: Text 950 / Notice", "add 5 after 32401: Text 950 / Notice"})},
        {18, 0, 0, "English", removalsThen({"add 5 after 0: Text 950 / Notice"})},
        {18, 0, 1, "English", kRemovals},
        {23, 59, 59, "English", kRemovals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second) + " " + c.language);
        setLocalTime(2024, 11, 20, c.hour, c.minute, c.second);
        store()->setcurLanguage(c.language);
        takeCalls();
        store()->setupNotification();
        EXPECT_EQ(takeCalls(), c.calls);
        // The moment is stored even when no slot was left to add, as after 18:00:00, so the minute
        // check counts the day as scheduled.
        EXPECT_EQ(scheduledAt(), now());
        EXPECT_EQ(scheduledAtOnDisk(), std::to_string(now()));
    }
    // The minute check reads the column it decides by.
    activity().erase("Notificationtime");
    // A missing column throws instead of reading as zero, which would look like a day without a
    // schedule.
    EXPECT_THROW(store()->checkNotification(), KeyNotFound);
}

TEST_F(NotificationsTest, EveryProcessSchedulesAtItsFirstLoadingAndTheMinuteCheckThenWaitsForAnotherDay) {
    setLocalTime(2024, 11, 20, 10, 30, 0);
    startThroughTheLoading();
    EXPECT_EQ(held(), (Calls{"3 at 12:00:00", "4 at 15:00:00", "5 at 18:00:00"}));
    EXPECT_EQ(takeCalls().size(), 8u);
    EXPECT_EQ(scheduledAtOnDisk(), std::to_string(now()));
    tick(150);  // two whole minutes
    // Shows that the minutes were counted, so the empty list below means that their checks found
    // today's schedule.
    ASSERT_EQ(player().at("playtime").asInt(), 2);
    finishLoading();  // a scene change
    EXPECT_EQ(takeCalls(), Calls{});

    endProcess();
    setLocalTime(2024, 11, 20, 14, 0, 0);
    startThroughTheLoading();
    EXPECT_EQ(takeCalls(),
              removalsThen({"add 4 after 3600: Text 950 / Notice", "add 5 after 14400: Text 950 / Notice"}))
        << "a restart schedules again, whatever the stored time";
    tick(120);
    EXPECT_EQ(takeCalls(), Calls{});
    // Id 3 was still held from the first process and went with the restart's removals.
    EXPECT_EQ(held(), (Calls{"4 at 15:00:00", "5 at 18:00:00"}));
}

TEST_F(NotificationsTest, AGameRunningPastMidnightSchedulesAtItsFirstWholeMinuteOfTheNewDay) {
    setLocalTime(2024, 11, 20, 23, 58, 30);
    startThroughTheLoading();
    EXPECT_EQ(takeCalls(), kRemovals);
    tick(89);  // to 23:59:59, a minute counted on the old day
    EXPECT_EQ(player().at("playtime").asInt(), 1);
    EXPECT_EQ(takeCalls(), Calls{});
    // Whole minutes fall 60 s and 120 s after the start, at 23:59:30 and 00:00:30, so this span
    // holds just the second one.
    tick(60);
    const Calls calls = takeCalls();
    ASSERT_EQ(calls.size(), 9u) << "one schedule, at the minute";
    EXPECT_EQ(calls[5].substr(0, 6), "add 2 ");
    EXPECT_EQ(held(), (Calls{"2 at 09:00:00", "3 at 12:00:00", "4 at 15:00:00", "5 at 18:00:00"}))
        << "midnight has passed: no id 0";
    EXPECT_GE(scheduledAt(), localTime(2024, 11, 21, 0, 0, 0));
    tick(120);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(NotificationsTest, TheClockSetBackADaySchedulesAgainAtTheNextMinute) {
    setLocalTime(2024, 11, 20, 10, 30, 0);
    startThroughTheLoading();
    tick(30);
    takeCalls();
    setLocalTime(2024, 11, 19, 10, 30, 30);
    tick(60);
    // The stored time was a day ahead of the clock. The check takes an earlier day for a new one
    // just as it does a later one.
    EXPECT_EQ(takeCalls().size(), 8u);
    EXPECT_EQ(held(), (Calls{"3 at 12:00:00", "4 at 15:00:00", "5 at 18:00:00"}));
    // The later moment is overwritten by the earlier one; otherwise the following minute would
    // schedule again.
    EXPECT_LT(scheduledAt(), localTime(2024, 11, 20, 0, 0, 0));
    tick(60);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(NotificationsTest, WhenTheLastTaskIsDoneAtEightTheNineAndThreeOClockNotificationsGo) {
    oneTaskADay();
    setLocalTime(2024, 11, 20, 8, 0, 0);
    startThroughTheLoading();
    tick();  // the first pass begins the task day
    ASSERT_EQ(store()->getDailyTaskUnFinishCount(), 1);
    EXPECT_EQ(held(), (Calls{"2 at 09:00:00", "3 at 12:00:00", "4 at 15:00:00", "5 at 18:00:00"}));
    takeCalls();
    // Type 6, sid 0 and lv 0 match the row of oneTaskADay(), and 1 reaches its target, so no task
    // is left open.
    store()->finishDailyTask(6, 0, 0, 1);
    EXPECT_EQ(takeCalls(), (Calls{"remove 2", "remove 4"}));
    EXPECT_EQ(held(), (Calls{"3 at 12:00:00", "5 at 18:00:00"}));
}

// The fixed hours are read as standard time, so in summer they come an hour later by the wall clock.
TEST_F(NotificationsTest, InSummerTimeEachSlotFallsAnHourLaterOnTheWallClock) {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    std::tm wall{};
    wall.tm_year = 2024 - 1900;
    // Months count from 0, so this is July.
    wall.tm_mon = 6;
    wall.tm_mday = 1;
    wall.tm_hour = 10;
    wall.tm_min = 30;
    // Lets mktime find out from the zone's rules whether summer time holds; it writes the answer
    // back into wall.
    wall.tm_isdst = -1;
    DeviceClock::setFixed(static_cast<double>(std::mktime(&wall)));
    // Without summer time the shift would not show, so the test stops here.
    ASSERT_GT(wall.tm_isdst, 0);
    start();
    store()->setupNotification();
    // 10:30 summer time is 09:30 standard time, so the noon slot is 2.5 hours or 9000 s away, at
    // 13:00 on the wall clock. The nine o'clock slot fell at 10:00 and has passed, so id 2 is
    // missing.
    EXPECT_EQ(takeCalls(),
              removalsThen({"add 3 after 9000: Text 950 / Notice", "add 4 after 19800: Text 950 / Notice",
                            "add 5 after 30600: Text 950 / Notice"}));
    EXPECT_EQ(held(), (Calls{"3 at 13:00:00", "4 at 16:00:00", "5 at 19:00:00"}));
}

TEST_F(NotificationsTest, TheTaskReminderSchedulesThatNothingCallsFollowTheWindowAndTheOpenTasks) {
    oneTaskADay();
    setLocalTime(2024, 11, 20, 5, 0, 0);
    start();
    ASSERT_EQ(activity().at("DailyTaskopen").asInt(), 1);
    // With no rows the loop below would change nothing, and the open and done cases would be the
    // same.
    ASSERT_FALSE(store()->taskRows.empty());
    const Calls taskRemovals = {"remove 1", "remove 2", "remove 3", "remove 4", "remove 5"};
    const Calls all = {"add 1 after 3600: Text 948 / Notice", "add 2 after 14400: Text 949 / Notice",
                       "add 3 after 25200: Text 950 / Notice", "add 4 after 36000: Text 949 / Notice",
                       "add 5 after 46800: Text 950 / Notice"};
    // Ids 2 and 4, with text 949, are left out once no task is open. These are the two that
    // finishDailyTask() takes back in the test above.
    const Calls withoutReminders = {all[0], all[2], all[4]};
    auto then = [&taskRemovals](const Calls& added) {
        Calls calls = taskRemovals;
        calls.insert(calls.end(), added.begin(), added.end());
        return calls;
    };
    struct Case {
        const char* what;
        bool ios;
        int windowOpen;
        bool taskOpen;
        int64_t scheduledBefore;  // seconds before now
        Calls calls;
    };
    // A shut window sends nothing at all, not even the removals. With it open,
    // setupDailytaskNotificationAndroid() schedules even if the stored time is now, while
    // setupIosNotification() also wants that time to lie on another day: 3600 s before 05:00 is
    // still today, 86400 s is yesterday.
    const Case cases[] = {
        {"shut window", false, 0, true, 86400, {}},
        {"shut window, the other", true, 0, true, 86400, {}},
        {"a task open", false, 1, true, 0, then(all)},
        {"every task done", false, 1, false, 0, then(withoutReminders)},
        {"the other, scheduled yesterday", true, 1, true, 86400, then(all)},
        {"the other, scheduled today", true, 1, true, 3600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activity()["DailyTaskopen"] = c.windowOpen;
        for (Variant& row : store()->taskRows) row.asMap()["taskstatus"] = c.taskOpen ? 0 : 1;
        // Set anew for each case, as a case that schedules moves the stored time to now.
        GlobalData::setStoredMoment(activity(), "Notificationtime", now() - c.scheduledBefore);
        takeCalls();
        if (c.ios)
            store()->setupIosNotification();
        else
            store()->setupDailytaskNotificationAndroid();
        EXPECT_EQ(takeCalls(), c.calls);
        EXPECT_EQ(scheduledAt(), c.calls.empty() ? now() - c.scheduledBefore : now());
    }
}

}  // namespace
}  // namespace liveops_test
