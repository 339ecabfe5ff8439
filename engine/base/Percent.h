#pragma once

namespace engine {

// A share in percent held to 0..100; NaN fails both tests and lands on 0.
inline float clampPercent(float percent) {
    return percent > 100.0f ? 100.0f : (percent >= 0.0f ? percent : 0.0f);
}

}  // namespace engine
