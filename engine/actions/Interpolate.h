#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// From a to b; exactly b at progress 1, whatever rounding a + (b - a) would give.
inline float interpolate(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}

// The same for a byte (opacity, colour); fractions are cut off and an easing's overshoot is held in range.
inline uint8_t interpolateByte(uint8_t a, uint8_t b, float t) {
    if (t == 1.0f) return b;
    float value = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace engine
