#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// The device clock on a local date. While an object lives, the process runs in kTimeZone (UTC+8, so that a
// date taken in UTC instead of local time shows); the clock stands where set() puts it and moves only by
// advance(). Fixtures hold one as a member, so the zone is back as it was after the test.
class LocalClock {
public:
    static constexpr const char* kTimeZone = "Asia/Shanghai";

    LocalClock();
    ~LocalClock();
    LocalClock(const LocalClock&) = delete;
    LocalClock& operator=(const LocalClock&) = delete;

    // Epoch seconds of a local date and time (month 1 to 12).
    static int64_t localTime(int year, int month, int day, int hour, int minute, int second);
    static void set(int year, int month, int day, int hour, int minute, int second);
    static void advance(int64_t seconds);
    static int64_t now();

private:
    std::string m_oldTimeZone;
    bool m_hadTimeZone = false;
};

}  // namespace testing_support
