// The discount packs, planned twice a month, and the daily pack, reopening at 07:00 after a drawn delay in
// the tier of the largest payment.
#include <string>

#include "CalendarTest.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/RandomSource.h"
#include "state/GlobalData.h"

namespace liveops_test {
namespace {

using namespace engine;

// Durations in the tables and stored moments are in seconds, so day lengths here are multiples of
// this.
constexpr int kDay = 86400;

// Puts an offer state straight into the activity row in memory, so a test reaches a given second
// without playing up to it. column and moment read that memory at once; onDisk reads what reached
// the save.
class TimedOffersTest : public CalendarTest {
protected:
    // The offers run once the player has played a quarter of an hour.
    GlobalData* startOffers() {
        GlobalData* data = start();
        activity()["Activitystatus"] = 1;
        return data;
    }
    int column(const char* name) const { return activity().at(name).asInt(); }
    int64_t moment(const char* name) const { return store()->getStoredMoment(activity(), name); }
    void setMoment(const char* name, int64_t value) { GlobalData::setStoredMoment(activity(), name, value); }
    static void at(int64_t when) { DeviceClock::setFixed(when); }
    // The queue is drained first, since a write still waiting would leave the old row to be read.
    // The argument goes into the select as it stands, so an expression joined with || brings
    // several columns back in one string.
    std::string onDisk(const std::string& column) {
        drain();
        return saveValue("select " + column + " from activitydata where id = 1");
    }

    // A plan of the current month with both openings, as the planning pass leaves it.
    void planned(int64_t first, int64_t second) {
        // The plan's year and month come from the first opening. A pass with the clock in another
        // month or year draws a new plan, so callers keep the clock in the month of first unless
        // they want that.
        const VariantMap today = DateUtils::getStandardTime(first);
        activity()["Discountopenyear"] = today.at("year").asInt();
        activity()["Discountopenmonth"] = today.at("month").asInt();
        setMoment("Discountopentime1", first);
        setMoment("Discountopentime2", second);
    }
    // The daily pack open since opened, in tier 0.
    void dailyOpenSince(int64_t opened) {
        activity()["DailyActivitystatus"] = 1;
        activity()["Dailyindex"] = 0;
        setMoment("Dailyopentime", opened);
    }
};

}  // namespace

// With openings of d days, the first is drawn up to day 15 - d and the second up to the month's
// length less d: for two days in a month of 31, the 13th and the 29th. The low ends are 1 and 15,
// one day later when the opening before ends on or after that day: one day from the 14th ends at
// 00:00 on the 15th, so the second starts at 16.
TEST_F(TimedOffersTest, TheMonthsTwoOpeningsAreDrawnAwayFromTheOpeningBeforeThem) {
    struct Case {
        const char* what;
        int duration;
        int year, month;
        int lastSecondDay;  // day of last month's second opening; 0: none (a new save)
        int low1, high1, day1;
        int low2, high2, day2;
    };
    const Case cases[] = {
        {"one day, 31 days: both at their low ends", kDay, 2024, 1, 0, 1, 14, 1, 15, 30, 15},
        {"one day, 31 days: the second at its high end", kDay, 2024, 1, 0, 1, 14, 7, 15, 30, 30},
        {"the first on the 13th leaves the 15th to the second", kDay, 2024, 1, 0, 1, 14, 13, 15, 30, 15},
        {"the first on the 14th moves the second to the 16th", kDay, 2024, 1, 0, 1, 14, 14, 16, 30, 16},
        {"30 days", kDay, 2024, 11, 0, 1, 14, 7, 15, 29, 29},
        {"28 days", kDay, 2023, 2, 0, 1, 14, 1, 15, 27, 27},
        {"29 days", kDay, 2024, 2, 0, 1, 14, 14, 16, 28, 28},
        {"after a one-day opening on last month's last day", kDay, 2024, 11, 31, 2, 14, 2, 15, 29, 15},
        {"an opening a day earlier leaves the 1st free", kDay, 2024, 11, 30, 1, 14, 1, 15, 29, 15},
        {"two days, 31 days", 2 * kDay, 2024, 1, 0, 1, 13, 12, 15, 29, 29},
        {"two days: the first on the 13th moves the second", 2 * kDay, 2024, 1, 0, 1, 13, 13, 16, 29, 16},
        {"two days, 30 days", 2 * kDay, 2024, 11, 0, 1, 13, 1, 15, 28, 28},
        {"two days, 28 days", 2 * kDay, 2023, 2, 0, 1, 13, 13, 16, 26, 26},
        {"two days after last month's opening on its 30th", 2 * kDay, 2024, 2, 30, 2, 13, 2, 15, 27, 27},
    };
    // The table holds one duration at a time, so the cases run in two groups, one restart for
    // each. Cases of a group share one activity row, and the plan's columns are set again per
    // case.
    for (int duration : {kDay, 2 * kDay}) {
        setGroup("PreferentialRechargePack", "[{\"limit\": 2, \"duration\": " + std::to_string(duration) +
                                                 "}, {\"limit\": 3}, {\"limit\": 4}]");
        restart();
        activity()["Activitystatus"] = 1;
        for (const Case& c : cases) {
            if (c.duration != duration) continue;
            SCOPED_TRACE(c.what);
            const int lastMonth = c.month == 1 ? 12 : c.month - 1;
            const int lastYear = c.month == 1 ? c.year - 1 : c.year;
            activity()["Discountopenmonth"] = lastMonth;
            activity()["Discountopenyear"] = lastYear;
            activity()["DiscountActivitystatus"] = 1;
            setMoment("Discountopentime2",
                      c.lastSecondDay ? localTime(lastYear, lastMonth, c.lastSecondDay, 0, 0, 0) : 0);
            setLocalTime(c.year, c.month, 3, 10, 0, 0);
            // The first day is scripted first, because the second's low end depends on it. The two
            // numbers after the day are the range expected of the draw.
            drawNext(c.day1, c.low1, c.high1);
            drawNext(c.day2, c.low2, c.high2);
            store()->updatePreferentialData();
            EXPECT_EQ(moment("Discountopentime1"), localTime(c.year, c.month, c.day1, 0, 0, 0));
            EXPECT_EQ(moment("Discountopentime2"), localTime(c.year, c.month, c.day2, 0, 0, 0));
            EXPECT_EQ(column("Discountopenmonth"), c.month);
            EXPECT_EQ(column("Discountopenyear"), c.year);
            EXPECT_EQ(column("DiscountActivitystatus"), 1) << "planning opens and closes nothing";
            EXPECT_EQ(column("DiscountLimitCount1") * 100 + column("DiscountLimitCount2") * 10 +
                          column("DiscountLimitCount3"),
                      234);
            EXPECT_EQ(RandomSource::scriptedLeft(), 0u) << "both draws taken";
        }
    }
    EXPECT_EQ(onDisk("Discountopentime2"), std::to_string(localTime(2024, 2, 27, 0, 0, 0)));
}

// No draw is scripted: both ranges are empty. For 14 days in February 2024 the high ends are 15 -
// 14 = 1 and 29 - 14 = 15, against low ends of 2 and 16.
TEST_F(TimedOffersTest, AnOpeningTooLongForItsDaysTakesTheLowEndOfTheRangeAndSaysSo) {
    struct Case {
        int days;
        int year, month, lastSecondDay;
        int day1, day2;
    };
    // Fourteen days after an opening on last month's last day: no day from 2 to 1, nor from 16 to 15.
    // Fifteen: from 1 to 0, where the draw would give the last day of the month before.
    const Case cases[] = {{14, 2024, 2, 31, 2, 16}, {15, 2024, 11, 0, 1, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        setGroup("PreferentialRechargePack",
                 "[{\"limit\": 1, \"duration\": " + std::to_string(c.days * kDay) +
                     "}, {\"limit\": 1}, {\"limit\": 1}]");
        restart();
        activity()["Activitystatus"] = 1;
        const int lastMonth = c.month - 1;
        activity()["Discountopenmonth"] = lastMonth;
        setMoment("Discountopentime2",
                  c.lastSecondDay ? localTime(c.year, lastMonth, c.lastSecondDay, 0, 0, 0) : 0);
        setLocalTime(c.year, c.month, 1, 0, 0, 0);
        // Lines logged by the case before still count, so the check takes the difference: one line
        // per opening.
        const int logged = loggedLines("leaves room for the opening");
        store()->updatePreferentialData();
        EXPECT_EQ(moment("Discountopentime1"), localTime(c.year, c.month, c.day1, 0, 0, 0));
        EXPECT_EQ(moment("Discountopentime2"), localTime(c.year, c.month, c.day2, 0, 0, 0));
        EXPECT_EQ(loggedLines("leaves room for the opening") - logged, 2);
    }
}

// An open state lasts through second t + d, but a closed one can turn open only up to t + d - 1.
// At t + d itself the pass therefore leaves either state as it finds it, and a second later it
// closes.
TEST_F(TimedOffersTest, AnOpeningRunsFromItsFirstSecondThroughItsLastAndClosesTheDailyPack) {
    startOffers();
    const int d = 2 * kDay;  // the sample packs' two days
    const int64_t t1 = localTime(2024, 11, 5, 0, 0, 0), t2 = localTime(2024, 11, 20, 0, 0, 0);
    struct Case {
        int64_t offset;
        int before, after;
    };
    const Case cases[] = {{-1, 0, 0}, {0, 0, 1}, {d - 1, 1, 1}, {d - 1, 0, 1},
                          {d, 1, 1},  {d, 0, 0}, {d + 1, 1, 0}, {d + 1, 0, 0}};
    for (int64_t t : {t1, t2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("opening at " + std::to_string(t) + " + " + std::to_string(c.offset) + " from " +
                         std::to_string(c.before));
            planned(t1, t2);
            activity()["DiscountActivitystatus"] = c.before;
            dailyOpenSince(t - 100);
            activity()["Dailyinterval"] = 5000;
            at(t + c.offset);
            store()->updatePreferentialData();
            EXPECT_EQ(column("DiscountActivitystatus"), c.after);
            // Only the step from closed to open clears the daily pack's three columns; a pass that
            // finds the discount already open leaves 1, 5000 and t - 100 in place.
            const bool opened = c.before == 0 && c.after == 1;
            EXPECT_EQ(column("DailyActivitystatus"), opened ? 0 : 1);
            EXPECT_EQ(column("Dailyinterval"), opened ? 0 : 5000);
            EXPECT_EQ(moment("Dailyopentime"), opened ? 0 : t - 100);
        }
    }
    // The last pass closed the second opening; one that opens is on disk with the daily pack closed.
    at(t2);
    store()->updatePreferentialData();
    EXPECT_EQ(onDisk("DiscountActivitystatus || ',' || DailyActivitystatus || ',' || Dailyopentime"),
              "1,0,0");
}

TEST_F(TimedOffersTest, AMonthChangeDuringAnOpeningReplansFirstAndClosesItOnTheNextPass) {
    startOffers();
    // The second opening ends two days later, at 1 December 00:00:00, the very second the clock is
    // set to next.
    planned(localTime(2024, 11, 5, 0, 0, 0), localTime(2024, 11, 29, 0, 0, 0));
    activity()["DiscountActivitystatus"] = 1;
    setLocalTime(2024, 12, 1, 0, 0, 0);
    drawNext(2, 2, 13);  // a day after November's opening at the earliest
    drawNext(20, 15, 29);
    // Planning takes up this pass. The open state is compared with the new windows only on the
    // next one, when neither the 2nd nor the 20th has come.
    store()->updatePreferentialData();
    EXPECT_EQ(column("Discountopenmonth"), 12);
    EXPECT_EQ(column("DiscountActivitystatus"), 1);
    advanceClock(1);
    store()->updatePreferentialData();
    EXPECT_EQ(column("DiscountActivitystatus"), 0);

    // Inside a window of the new plan it stays open.
    activity()["DiscountActivitystatus"] = 1;
    // The stored month is set back to force another plan inside the window of the 20th. The second
    // opening on record is now 20 December, which ends after the 1st, so the first range starts at
    // 2 again.
    activity()["Discountopenmonth"] = 11;
    setLocalTime(2024, 12, 20, 12, 0, 0);
    drawNext(2, 2, 13);
    drawNext(20, 15, 29);
    store()->updatePreferentialData();
    advanceClock(1);
    store()->updatePreferentialData();
    EXPECT_EQ(column("DiscountActivitystatus"), 1);
}

// Comparing the month alone, a player back after exactly a year would keep last year's plan, both of its
// windows in the past, and see no opening that month.
TEST_F(TimedOffersTest, AReturnAfterExactlyTwelveMonthsPlansTheMonthAgain) {
    startOffers();
    planned(localTime(2023, 11, 5, 0, 0, 0), localTime(2023, 11, 20, 0, 0, 0));
    ASSERT_EQ(column("Discountopenyear"), 2023);
    setLocalTime(2024, 11, 20, 10, 0, 0);
    drawNext(5, 1, 13);
    drawNext(20, 15, 28);
    // This pass only plans; the tick after it opens, since 20 November 10:00 lies in the new
    // second window.
    store()->updateActivityData();
    EXPECT_EQ(column("Discountopenyear"), 2024);
    EXPECT_EQ(moment("Discountopentime2"), localTime(2024, 11, 20, 0, 0, 0));
    tick();
    EXPECT_EQ(column("DiscountActivitystatus"), 1);
    EXPECT_EQ(onDisk("Discountopenyear || '-' || Discountopenmonth"), "2024-11");
}

TEST_F(TimedOffersTest, TheDailyPackOpensInTheTierOfTheLargestPayment) {
    setGroup("DailyRechargePack", R"([{"limit": 3, "duration": 86400}, {"limit": 4, "duration": 86400},
        {"limit": 5, "duration": 86400}])");
    setGroup("FailRechargePack", R"([{"money": 9.99, "diamond": 10}])");
    startOffers();
    planned(localTime(2024, 11, 1, 0, 0, 0), localTime(2024, 11, 15, 0, 0, 0));  // both over
    struct Case {
        int largest, tier;
    };
    // Amounts are in cents, with the tiers changing at 399 and 999. The 0 after 999 shows that the
    // tier is chosen afresh at an opening and does not stay at the highest one reached.
    for (const Case& c : {Case{398, 0}, Case{399, 1}, Case{998, 1}, Case{999, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.largest);
        player()["Maxrecharge"] = c.largest;
        activity()["DailyActivitystatus"] = 0;
        activity()["Dailyinterval"] = 0;
        setMoment("Dailyopentime", 0);
        store()->updateActivityData();
        EXPECT_EQ(column("DailyActivitystatus"), 1);
        EXPECT_EQ(column("Dailyindex"), c.tier);
        EXPECT_EQ(column("DailyLimitCount"), 3 + c.tier);
        EXPECT_EQ(moment("Dailyopentime"), now());
    }
    // A pack of 9.99 is 999 cents, the top tier.
    store()->PayOkCallBack(14, false);
    // Maxrecharge was 0 after the last case, so the tier found below comes from this payment
    // alone.
    activity()["DailyActivitystatus"] = 0;
    store()->updateActivityData();
    EXPECT_EQ(column("Dailyindex"), 2);
    EXPECT_EQ(onDisk("Dailyindex || ',' || DailyLimitCount"), "2,5");
}

// The delay is added to the moment the day is over, and the hour it lands on decides: up to 07:59
// the pack reopens at 07:00 of that day, later at 07:00 of the next. 19:59 plus twelve hours is
// 07:59, so that pack reopens 59 minutes before its delay has run out.
TEST_F(TimedOffersTest, AClosedDailyPackReopensAt0700OfTheDayItsDelayEndsOrOfTheDayAfter) {
    startOffers();
    struct Case {
        const char* what;
        int closed[6];  // local time the pack's day is over
        int delay;      // drawn, in half days
        int reopens[6];
    };
    const Case cases[] = {
        {"23:00 and half a day: 11:00 is past seven", {2024, 11, 20, 23, 0, 0}, 1, {2024, 11, 22, 7, 0, 0}},
        {"18:00 and half a day: 06:00 of that day", {2024, 11, 20, 18, 0, 0}, 1, {2024, 11, 21, 7, 0, 0}},
        {"07:59 is still the seventh hour", {2024, 11, 20, 19, 59, 0}, 1, {2024, 11, 21, 7, 0, 0}},
        {"three days", {2024, 11, 20, 10, 0, 0}, 6, {2024, 11, 24, 7, 0, 0}},
        {"past 08:00 on 31 December", {2024, 12, 30, 9, 0, 0}, 2, {2025, 1, 1, 7, 0, 0}},
        {"28 February 09:00 of a leap year", {2024, 2, 27, 21, 0, 0}, 1, {2024, 2, 29, 7, 0, 0}},
        {"28 February 09:00 of another year", {2023, 2, 27, 21, 0, 0}, 1, {2023, 3, 1, 7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t closed = localTime(c.closed[0], c.closed[1], c.closed[2], c.closed[3], c.closed[4], 0);
        const int64_t opened = closed - kDay;  // the sample pack's one day
        dailyOpenSince(opened);
        // Unlike a discount opening, which holds through t + d, the daily pack closes at exactly
        // opened + 86400.
        at(closed - 1);
        store()->updateDailyData();
        ASSERT_EQ(column("DailyActivitystatus"), 1) << "a second before its day is over";
        at(closed);
        // A draw of 0 to 5 stands for one to six half days, so the script gives one less than the
        // delay.
        drawNext(c.delay - 1, 0, 5);
        store()->updateDailyData();
        EXPECT_EQ(column("DailyActivitystatus"), 0);
        const int64_t reopening =
            localTime(c.reopens[0], c.reopens[1], c.reopens[2], c.reopens[3], c.reopens[4], 0);
        // The interval counts from the opening, not from the closing: in the first case from 19
        // November 23:00 to 22 November 07:00, two days and eight hours or 201600 seconds.
        EXPECT_EQ(column("Dailyinterval"), reopening - opened);
        at(reopening - 1);
        store()->updateDailyData();
        EXPECT_EQ(column("DailyActivitystatus"), 0);
        at(reopening);
        store()->updateDailyData();
        EXPECT_EQ(column("DailyActivitystatus"), 1);
        EXPECT_EQ(moment("Dailyopentime"), reopening);
    }
}

TEST_F(TimedOffersTest, ADiscountOpeningKeepsTheDailyPackClosedUntilItEnds) {
    startOffers();
    const int64_t t1 = localTime(2024, 11, 21, 0, 0, 0);
    planned(t1, localTime(2024, 11, 25, 0, 0, 0));
    dailyOpenSince(t1 - 3600);
    at(t1);
    tick();
    EXPECT_EQ(column("DiscountActivitystatus"), 1);
    EXPECT_EQ(column("DailyActivitystatus"), 0);
    // Raised while the pack is closed: the tier is picked at the opening, so it shows only once
    // the discount has ended.
    player()["Maxrecharge"] = 999;
    tick(60);
    EXPECT_EQ(column("DailyActivitystatus"), 0) << "its offset of 0 from 0 is long past, yet it stays closed";
    // At this second the discount still holds. The tick moves the clock one second on, and that
    // pass both closes the discount and opens the daily pack, so the discount has to be settled
    // first.
    at(t1 + 2 * kDay);
    tick();  // the opening's last second is over
    EXPECT_EQ(column("DiscountActivitystatus"), 0);
    EXPECT_EQ(column("DailyActivitystatus"), 1);
    EXPECT_EQ(column("Dailyindex"), 2);
    EXPECT_EQ(moment("Dailyopentime"), t1 + 2 * kDay + 1);
}

// A tier row that went from the table (a shorter table, a changed save) cannot say when the pack ends.
TEST_F(TimedOffersTest, ADailyIndexOutsideTheTableKeepsThePackClosedAndIsLoggedOnce) {
    startOffers();
    planned(localTime(2024, 11, 1, 0, 0, 0), localTime(2024, 11, 15, 0, 0, 0));
    // Ten seconds into its day, the pack would stay open if its row could be read.
    dailyOpenSince(now() - 10);
    activity()["Dailyindex"] = 3;
    tick();
    EXPECT_EQ(column("DailyActivitystatus"), 0);
    EXPECT_EQ(onDisk("DailyActivitystatus"), "0");
    tick(5);
    activity()["Dailyindex"] = -1;
    tick(5);
    EXPECT_EQ(column("DailyActivitystatus"), 0);
    // The two bad indexes, 3 and -1, leave one line between them over eleven seconds of ticks.
    EXPECT_EQ(loggedLines("names no row of \"DailyRechargePack\""), 1);
    // Index 2 only makes the row readable again; the opening then picks the tier from the largest
    // payment, hence the 0 below.
    activity()["Dailyindex"] = 2;
    tick();
    EXPECT_EQ(column("DailyActivitystatus"), 1) << "a tier of the table opens it as before";
    EXPECT_EQ(column("Dailyindex"), 0);
}

}  // namespace liveops_test
