#include "engine/base/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/base/WholeNumber.h"

namespace engine {

namespace {
struct ClockState {
    std::mutex mutex;
    DeviceClock::Source source;
    bool fixed = false;
    double fixedValue = 0.0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

double systemNow() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

double DeviceClock::nowPrecise() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.fixed) return s.fixedValue;
    if (s.source) return s.source();
    return systemNow();
}

int64_t DeviceClock::now() {
    return truncateToWhole<int64_t>(std::floor(nowPrecise()));
}

void DeviceClock::setSource(Source source) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = false;
    s.source = std::move(source);
}

void DeviceClock::setFixed(int64_t seconds) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = true;
    s.fixedValue = static_cast<double>(seconds);
}

void DeviceClock::advance(double seconds) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedValue += seconds;
}

void DeviceClock::reset() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = false;
    s.fixedValue = 0.0;
    s.source = nullptr;
}

}  // namespace engine
