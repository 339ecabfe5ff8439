#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Variant.h"

// Dates and countdowns on the device clock in the process's local calendar. Stamps are whole seconds since
// the epoch; a date map holds the ints "year", "month" (1 to 12), "day", "hour", "min" and "sec".
class DateUtils {
public:
    // How every countdown is written: hours (not limited to 24), minutes and seconds.
    static constexpr const char* kCountdownFormat = "%02d:%02d:%02d";

    static int64_t getCurrentTime();
    static double getMillSecond();
    static engine::VariantMap getCurTime();
    static engine::VariantMap getStandardTime(int64_t stamp);
    static std::string getCurrentFormatTime(const std::string& format);

    // Local calendar time read as standard time (no daylight saving), out-of-range fields carried over.
    static int64_t GetStampTime(int year, int month, int day, int hour, int minute, int second);
    static int64_t getSpecialTime(int hour, int minute, int second);
    static int GetDaysInMonth(int year, int month);

    static bool isTheSameDay(int64_t stamp, int64_t now);
    static bool iscontinuousDay(int64_t earlier, int64_t later);

    static int getLeftTime(int64_t start, int duration);
    static std::string getLeftTimeFormat(int64_t start, int duration, const std::string& format);
    // Seconds as the format's hours (not limited to 24), minutes and seconds; below 0 reads as 0.
    static std::string formatLeftTime(int left, const std::string& format);
    static int getTodayNextUpdateLeftTime(int hour, int minute, int second);
    static int getNextUpdateLeftTime(int hour, int minute, int second);
    static std::string getNextUpdateTimeFormat(int hour, int minute, int second, const std::string& format);
};
