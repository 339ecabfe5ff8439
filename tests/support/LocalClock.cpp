/*
 * Pins the process to one time zone and the device clock to chosen local dates.
 */
#include "support/LocalClock.h"

#include <cstdlib>
#include <ctime>

#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"

namespace testing_support {

using namespace engine;

LocalClock::LocalClock() {
    // The text is copied before setenv() runs, because getenv()'s pointer may not outlive a
    // change.
    if (const char* zone = std::getenv("TZ")) {
        m_hadTimeZone = true;
        m_oldTimeZone = zone;
    }
    ::setenv("TZ", kTimeZone, 1);
    ::tzset();
}

LocalClock::~LocalClock() {
    // An unset TZ and an empty one mean different things to the C library, hence the flag.
    if (m_hadTimeZone) {
        ::setenv("TZ", m_oldTimeZone.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

int64_t LocalClock::localTime(int year, int month, int day, int hour, int minute, int second) {
    return DateUtils::GetStampTime(year, month, day, hour, minute, second);
}

void LocalClock::set(int year, int month, int day, int hour, int minute, int second) {
    DeviceClock::setFixed(localTime(year, month, day, hour, minute, second));
}

void LocalClock::advance(int64_t seconds) {
    DeviceClock::setFixed(now() + seconds);
}

int64_t LocalClock::now() {
    return DeviceClock::now();
}

}  // namespace testing_support
