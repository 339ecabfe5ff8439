#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The device's wall clock in whole and fractional seconds since the epoch. Game time never comes from here
// (only the director's steps move it); dates, countdowns and background absences do. Tests replace it.
class DeviceClock {
public:
    using Source = std::function<double()>;

    static int64_t now();          // whole seconds
    static double nowPrecise();    // seconds with fraction
    static void setSource(Source source);
    static void setFixed(int64_t seconds);  // a clock that stands still until set again
    static void advance(double seconds);    // moves a fixed clock
    static void reset();                    // back to the system clock
};

}  // namespace engine
