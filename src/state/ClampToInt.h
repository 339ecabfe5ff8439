#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Balances and counters are stored as ints; a sum past either end stays at that end instead of wrapping.
inline int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
