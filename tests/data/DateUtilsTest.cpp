/*
 * Checks calendar arithmetic, local-day tests and countdown texts against moments worked out
 * independently in UTC. A test first picks the process time zone, then pins the device clock, and
 * only then calls DateUtils, because the results depend on both. Both settings are shared by the
 * whole process, so the fixture puts them back after a test. Table-driven cases move the pinned
 * clock inside their loops and trace the failing row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
// Seconds since the epoch of a UTC wall time, worked out without the local calendar under test.
int64_t utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // timegm reads the fields as UTC whatever TZ says, so expected values stay the same when a
    // test switches zones.
    std::tm fields{};
    // tm counts years from 1900 and months from zero: 2 January 2026 is stored as year 126, month
    // 0, day 2.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<int64_t>(timegm(&fields));
}

constexpr int64_t kShanghai = 8 * 3600;  // east of UTC, no daylight saving

class DateUtilsTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too; otherwise the next test in this process would inherit a
    // frozen clock or a foreign zone.
    void TearDown() override {
        DeviceClock::reset();
        useZone("UTC");
    }
    static void useZone(const char* zone) {
        // The final 1 overwrites a TZ already set in the environment.
        setenv("TZ", zone, 1);
        // The C library caches the zone, and localtime_r need not look at TZ again without this
        // call.
        tzset();
    }
    // The device clock at a wall time of Shanghai.
    static void atShanghai(int year, int month, int day, int hour, int minute, int second) {
        // Shanghai's wall clock is ahead of UTC, so the offset is subtracted: 00:30 there on 15
        // March is 16:30 UTC on 14 March. The zone itself is not changed here; callers select it
        // with useZone.
        DeviceClock::setFixed(utc(year, month, day, hour, minute, second) - kShanghai);
    }
};
}  // namespace

TEST_F(DateUtilsTest, StampsOfLocalDatesCarryOverAndCountLeapDays) {
    useZone("UTC");
    EXPECT_EQ(DateUtils::GetStampTime(2024, 3, 1, 0, 0, 0) - DateUtils::GetStampTime(2024, 2, 29, 0, 0, 0),
              86400);
    EXPECT_EQ(DateUtils::GetStampTime(2023, 3, 1, 0, 0, 0) - DateUtils::GetStampTime(2023, 2, 28, 0, 0, 0),
              86400);
    // Day 32 of January is one day past the 31st, so it becomes 1 February.
    EXPECT_EQ(DateUtils::GetStampTime(2024, 1, 32, 0, 0, 0), utc(2024, 2, 1));
    // Two carries at once: month 13 of 2024 is January 2025, and hour 24 of the 1st is midnight of
    // the 2nd.
    EXPECT_EQ(DateUtils::GetStampTime(2024, 13, 1, 24, 0, 0), utc(2025, 1, 2));
    EXPECT_EQ(DateUtils::GetStampTime(2026, 1, 2, 9, 5, 3), utc(2026, 1, 2, 9, 5, 3));
    useZone("Asia/Shanghai");
    EXPECT_EQ(DateUtils::GetStampTime(2026, 1, 2, 9, 5, 3), utc(2026, 1, 2, 9, 5, 3) - kShanghai);
}

// Fields at the int range's ends carry over in 64 bits: months into years, and a year the calendar cannot
// hold is the C library's failure, -1.
TEST_F(DateUtilsTest, StampsOfFieldsAtTheIntRangesEndsCarryOverOrFail) {
    useZone("UTC");
    // A month m lies m - 1 months from January, so 0 is one month back, -11 is twelve and -12 is
    // thirteen.
    EXPECT_EQ(DateUtils::GetStampTime(2024, 0, 1, 0, 0, 0), utc(2023, 12, 1));
    EXPECT_EQ(DateUtils::GetStampTime(2024, -11, 1, 0, 0, 0), utc(2023, 1, 1));
    EXPECT_EQ(DateUtils::GetStampTime(2024, -12, 1, 0, 0, 0), utc(2022, 12, 1));
    // Month INT_MIN is INT_MIN - 1 months after January: 178956971 years back, then 3 months on.
    EXPECT_EQ(DateUtils::GetStampTime(2026, INT_MIN, 1, 0, 0, 0),
              DateUtils::GetStampTime(2026 - 178956971, 4, 1, 0, 0, 0));
    // The carry reaches year INT_MAX + 1, which an int cannot hold, though its count from 1900
    // still fits tm_year. December's 31 days separate the two stamps.
    EXPECT_EQ(DateUtils::GetStampTime(INT_MAX, 13, 1, 0, 0, 0),
              DateUtils::GetStampTime(INT_MAX, 12, 1, 0, 0, 0) + 31 * 86400);
    EXPECT_EQ(DateUtils::GetStampTime(INT_MIN, 2, 1, 0, 0, 0), -1);
    // The nearest year that fails: INT_MIN + 1899 less 1900 is INT_MIN - 1, just below what
    // tm_year can hold.
    EXPECT_EQ(DateUtils::GetStampTime(INT_MIN + 1899, 1, 1, 0, 0, 0), -1);
    // A stored moment anywhere in 64 bits: the time left stays at the int range's nearest end.
    DeviceClock::setFixed(utc(2026, 3, 1));
    // The end moment, INT64_MAX - 10 + 3600, is itself beyond 64 bits, so a plain sum would
    // overflow before it could be limited to int.
    EXPECT_EQ(DateUtils::getLeftTime(INT64_MAX - 10, 3600), INT_MAX);
    EXPECT_EQ(DateUtils::getLeftTime(INT64_MIN + 10, -3600), INT_MIN);
    EXPECT_EQ(DateUtils::getLeftTimeFormat(INT64_MIN + 10, 3600, "%02d:%02d:%02d"), "01:00:00");
}

TEST_F(DateUtilsTest, DaysInMonth) {
    struct Case {
        int year, month, days;
    };
    // Centuries are leap years only when divisible by 400, which separates 2000 from 1900 and
    // 2100.
    const Case cases[] = {{2000, 2, 29}, {1900, 2, 28}, {2024, 2, 29},  {2023, 2, 28},  {2100, 2, 28},
                          {2023, 4, 30}, {2023, 1, 31}, {2023, 12, 31}, {2023, 11, 30}, {2024, 8, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(DateUtils::GetDaysInMonth(c.year, c.month), c.days);
    }
}

TEST_F(DateUtilsTest, AStreakContinuesWithinTwentyFourHours) {
    const int64_t t = utc(2026, 3, 14, 12);
    struct Case {
        int64_t later;
        bool continues;
    };
    // The limit is inclusive: 86400 seconds still continue the streak and 86401 break it. A later
    // login stamped before the earlier one also continues it.
    const Case cases[] = {
        {t + 86400, true}, {t + 86401, false}, {t - 5, true}, {t, true}, {t + 200000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later - t);
        EXPECT_EQ(DateUtils::iscontinuousDay(t, c.later), c.continues);
    }
}

TEST_F(DateUtilsTest, TheSameDayIsTheLocalCalendarDay) {
    useZone("Asia/Shanghai");
    atShanghai(2026, 3, 14, 23, 59, 59);
    const int64_t now = DateUtils::getCurrentTime();
    // From 23:59:59, going back 86399 seconds reaches 00:00:00 of the same day; one second more
    // falls into the day before.
    EXPECT_TRUE(DateUtils::isTheSameDay(now - 86399, now));
    EXPECT_FALSE(DateUtils::isTheSameDay(now + 1, now));
    EXPECT_FALSE(DateUtils::isTheSameDay(now - 86400, now));
    // 16:30 UTC is already the next day in Shanghai.
    atShanghai(2026, 3, 15, 0, 30, 0);
    // 15:00 UTC is 23:00 on the 14th in Shanghai, while 16:00 UTC is midnight of the 15th.
    EXPECT_FALSE(DateUtils::isTheSameDay(utc(2026, 3, 14, 15, 0, 0), DateUtils::getCurrentTime()));
    EXPECT_TRUE(DateUtils::isTheSameDay(utc(2026, 3, 14, 16, 0, 0), DateUtils::getCurrentTime()));
}

TEST_F(DateUtilsTest, DateMapsInLocalTime) {
    useZone("Asia/Shanghai");
    atShanghai(2026, 1, 2, 9, 5, 3);
    const VariantMap expected{{"year", 2026}, {"month", 1}, {"day", 2}, {"hour", 9}, {"min", 5}, {"sec", 3}};
    EXPECT_EQ(DateUtils::getCurTime(), expected);
    // Eight hours on from 16:00 UTC, the day, month and year all roll over together. Months in the
    // map start at 1.
    EXPECT_EQ(DateUtils::getStandardTime(utc(2025, 12, 31, 16, 0, 0)),
              (VariantMap{{"year", 2026}, {"month", 1}, {"day", 1}, {"hour", 0}, {"min", 0}, {"sec", 0}}));
    EXPECT_EQ(DateUtils::getCurrentFormatTime("%Y-%m-%d %H:%M:%S"), "2026-01-02 09:05:03");
    // At most 127 characters; a longer result is no result.
    const std::string fits(108, 'x');
    // The date text takes 19 characters, so 108 + 19 is exactly 127; the extra x below makes 128.
    EXPECT_EQ(DateUtils::getCurrentFormatTime(fits + "%Y-%m-%d %H:%M:%S"), fits + "2026-01-02 09:05:03");
    EXPECT_EQ(DateUtils::getCurrentFormatTime(fits + "x%Y-%m-%d %H:%M:%S"), "");
}

TEST_F(DateUtilsTest, CountdownsRunPastADayAndStopAtZero) {
    const int64_t start = utc(2026, 3, 14, 8);
    struct Case {
        int elapsed, duration;
        const char* format;
        const char* text;
    };
    // Hours are not wrapped at 24: 100000 seconds are 27 hours (97200), 46 minutes (2760) and 40
    // seconds.
    const Case cases[] = {
        {61, 3600, "%02d:%02d:%02d", "00:58:59"},   {3600, 3600, "%02d:%02d:%02d", "00:00:00"},
        {3700, 3600, "%02d:%02d:%02d", "00:00:00"}, {0, 100000, "%02d:%02d:%02d", "27:46:40"},
        {0, 360000, "%02d:%02d:%02d", "100:00:00"}, {1, 3662, "%d h %d m %d s", "1 h 1 m 1 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.elapsed) + " of " + std::to_string(c.duration));
        DeviceClock::setFixed(start + c.elapsed);
        EXPECT_EQ(DateUtils::getLeftTimeFormat(start, c.duration, c.format), c.text);
        // Unlike the text, the number goes below zero: 3700 seconds into 3600 gives -100 beside
        // "00:00:00".
        EXPECT_EQ(DateUtils::getLeftTime(start, c.duration), c.duration - c.elapsed);
    }
}

TEST_F(DateUtilsTest, TheDailyUpdateAtSixIsCountedInLocalTime) {
    useZone("Asia/Shanghai");
    struct Case {
        int hour, minute, second;
        int next, today;
        const char* text;
    };
    // Once six has passed, "next" moves to tomorrow while "today" turns negative. At 23:00 that is
    // 7 hours ahead against 17 hours ago; at exactly 06:00:00 both are 0.
    const Case cases[] = {
        {5, 59, 0, 60, 60, "00:01:00"},
        {6, 0, 0, 0, 0, "00:00:00"},
        {6, 0, 1, 86399, -1, "23:59:59"},
        {23, 0, 0, 7 * 3600, -17 * 3600, "07:00:00"},
        {0, 0, 0, 6 * 3600, 6 * 3600, "06:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        atShanghai(2026, 3, 14, c.hour, c.minute, c.second);
        EXPECT_EQ(DateUtils::getNextUpdateLeftTime(6, 0, 0), c.next);
        EXPECT_EQ(DateUtils::getTodayNextUpdateLeftTime(6, 0, 0), c.today);
        EXPECT_EQ(DateUtils::getNextUpdateTimeFormat(6, 0, 0, "%02d:%02d:%02d"), c.text);
        // Six in Shanghai is 22:00 UTC of the previous date, and it stays the same moment whether
        // the clock is before or after it.
        EXPECT_EQ(DateUtils::getSpecialTime(6, 0, 0), utc(2026, 3, 13, 22, 0, 0));
    }
}

TEST_F(DateUtilsTest, InSummerTimeTheDailyHourIsReadAsStandardTime) {
    useZone("Europe/Berlin");
    DeviceClock::setFixed(utc(2026, 7, 15, 8, 0, 0));  // 10:00 summer time
    const int64_t six = DateUtils::getSpecialTime(6, 0, 0);
    // Berlin's standard time is UTC+1, so six is 05:00 UTC, which the summer wall clock at UTC+2
    // shows as 07:00.
    EXPECT_EQ(six, utc(2026, 7, 15, 5, 0, 0));
    EXPECT_EQ(DateUtils::getStandardTime(six).at("hour").asInt(), 7);
    DeviceClock::setFixed(utc(2026, 7, 15, 4, 30, 0));  // 06:30 on the wall clock, before the update
    // From 04:30 to 05:00 UTC is 1800 seconds, although the wall clock already reads past six.
    EXPECT_EQ(DateUtils::getNextUpdateLeftTime(6, 0, 0), 1800);

    DeviceClock::setFixed(utc(2026, 1, 15, 9, 0, 0));  // 10:00 winter time
    EXPECT_EQ(DateUtils::getStandardTime(DateUtils::getSpecialTime(6, 0, 0)).at("hour").asInt(), 6);
}

TEST_F(DateUtilsTest, MillisecondsOfTheDeviceClock) {
    DeviceClock::setSource([] { return 1700000000.1234; });
    // Capturing has to begin before getMillSecond, since the call itself writes the line looked
    // for.
    Log::startCapture();
    // 1700000000.1234 seconds are 1700000000123.4 milliseconds, and the fraction is dropped.
    EXPECT_DOUBLE_EQ(DateUtils::getMillSecond(), 1700000000123.0);
    EXPECT_TRUE(Log::capturedContains("CurrentTime MillSecond 1700000000123.000000"));
    Log::stopCapture();
    EXPECT_EQ(DateUtils::getCurrentTime(), 1700000000);
}
