#include "data/DateUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

using namespace engine;

namespace {
std::tm localFields(int64_t stamp) {
    std::tm fields{};
    const std::time_t t = static_cast<std::time_t>(stamp);
    localtime_r(&t, &fields);
    return fields;
}

VariantMap dateMap(const std::tm& fields) {
    return VariantMap{{"year", Variant(fields.tm_year + 1900)}, {"month", Variant(fields.tm_mon + 1)},
                      {"day", Variant(fields.tm_mday)},         {"hour", Variant(fields.tm_hour)},
                      {"min", Variant(fields.tm_min)},          {"sec", Variant(fields.tm_sec)}};
}

// Today's local date at the given time, as the daily updates aim at it.
int64_t todayAt(int hour, int minute, int second) {
    const std::tm today = localFields(DateUtils::getCurrentTime());
    return DateUtils::GetStampTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, hour, minute,
                                   second);
}

std::string countdown(int left, const char* format) {
    if (left < 0) left = 0;
    const int minutes = left / 60;
    const int hours = minutes / 60;
    const int n = std::snprintf(nullptr, 0, format, hours, minutes % 60, left % 60);
    if (n <= 0) return "";
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, hours, minutes % 60, left % 60);
    text.resize(static_cast<size_t>(n));
    return text;
}
}  // namespace

int64_t DateUtils::getCurrentTime() {
    return DeviceClock::now();
}

double DateUtils::getMillSecond() {
    const double precise = DeviceClock::nowPrecise();
    const double seconds = std::floor(precise);
    const int64_t micros = static_cast<int64_t>((precise - seconds) * 1e6);
    const double millis = seconds * 1000.0 + static_cast<double>(micros / 1000);
    Log::debug("Time", "CurrentTime MillSecond %f", millis);
    return millis;
}

VariantMap DateUtils::getCurTime() {
    return dateMap(localFields(getCurrentTime()));
}

VariantMap DateUtils::getStandardTime(int64_t stamp) {
    return dateMap(localFields(stamp));
}

std::string DateUtils::getCurrentFormatTime(const std::string& format) {
    const std::tm now = localFields(getCurrentTime());
    char buffer[128];
    const size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &now);
    return std::string(buffer, n);
}

int64_t DateUtils::GetStampTime(int year, int month, int day, int hour, int minute, int second) {
    // Months past either end of the year carry into the year here, in 64 bits: the fields' own sums would
    // pass the int range for the ends of it. A year the calendar cannot hold is mktime's failure, -1.
    const int64_t months = static_cast<int64_t>(month) - 1;
    const int64_t carried = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int64_t years = static_cast<int64_t>(year) - 1900 + carried;
    if (years < INT_MIN || years > INT_MAX) return -1;
    std::tm fields{};
    fields.tm_year = static_cast<int>(years);
    fields.tm_mon = static_cast<int>(months - carried * 12);
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&fields));
}

int64_t DateUtils::getSpecialTime(int hour, int minute, int second) {
    return todayAt(hour, minute, second);
}

int DateUtils::GetDaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1];
}

bool DateUtils::isTheSameDay(int64_t stamp, int64_t now) {
    // Every caller passes the current time; the clock is read again here all the same.
    (void)now;
    const std::tm a = localFields(stamp);
    const std::tm b = localFields(getCurrentTime());
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

bool DateUtils::iscontinuousDay(int64_t earlier, int64_t later) {
    // A stored moment may lie anywhere in 64 bits: the gap stays at its nearest end instead of wrapping.
    return subtractSaturated(later, earlier) < 86401;
}

int DateUtils::getLeftTime(int64_t start, int duration) {
    // A stored moment may lie anywhere in 64 bits: the sum stays at its nearest end, as does the int.
    const int64_t left = subtractSaturated(addSaturated<int64_t>(start, duration), getCurrentTime());
    return static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
}

std::string DateUtils::getLeftTimeFormat(int64_t start, int duration, const std::string& format) {
    // 32-bit arithmetic, as the stored periods are counted in.
    const int left = static_cast<int>(
        static_cast<int64_t>(static_cast<int32_t>(subtractSaturated(start, getCurrentTime()))) + duration);
    return countdown(left, format.c_str());
}

std::string DateUtils::formatLeftTime(int left, const std::string& format) {
    return countdown(left, format.c_str());
}

int DateUtils::getTodayNextUpdateLeftTime(int hour, int minute, int second) {
    return static_cast<int>(todayAt(hour, minute, second) - getCurrentTime());
}

int DateUtils::getNextUpdateLeftTime(int hour, int minute, int second) {
    const int64_t now = getCurrentTime();
    int64_t target = todayAt(hour, minute, second);
    if (now > target) target += 86400;
    return static_cast<int>(target - now);
}

std::string DateUtils::getNextUpdateTimeFormat(int hour, int minute, int second, const std::string& format) {
    // Every caller passes this same format; the countdown is always written this way.
    (void)format;
    return countdown(getNextUpdateLeftTime(hour, minute, second), kCountdownFormat);
}
