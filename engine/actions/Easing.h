#pragma once

#include <algorithm>
#include <cmath>

namespace engine {
namespace easing {

// The standard curves, in single precision; each maps 0 to 0 and 1 to exactly 1.

inline float backInOut(float t) {
    const float overshoot = 1.70158f * 1.525f;
    t = t * 2.0f;
    if (t < 1.0f) return (t * t * ((overshoot + 1.0f) * t - overshoot)) / 2.0f;
    t = t - 2.0f;
    return (t * t * ((overshoot + 1.0f) * t + overshoot)) / 2.0f + 1.0f;
}

inline float backOut(float t) {
    const float overshoot = 1.70158f;
    t = t - 1.0f;
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
}

inline float circleIn(float t) {
    return -1.0f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
}

}  // namespace easing
}  // namespace engine
