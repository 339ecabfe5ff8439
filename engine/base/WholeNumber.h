#pragma once

#include <limits>
#include <type_traits>

namespace engine {

// A real cut towards zero to a signed whole number, the same on every processor: values past the type's
// range give its nearest end and NaN gives 0. A plain cast of those is undefined, and x86-64 answers the
// lowest value where arm64 answers the nearest end.
template <typename Int>
Int truncateToWhole(double value) {
    static_assert(std::is_signed<Int>::value && std::is_integral<Int>::value, "a signed whole number type");
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Int>::min());  // -2^(n-1), exact
    if (value != value) return 0;
    if (value >= -kLowest) return std::numeric_limits<Int>::max();
    if (value <= kLowest) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

// A sum of two whole numbers that stays at the type's nearest end instead of wrapping (amounts, counters
// and moments summed from data, saves and host texts).
template <typename Int>
Int addSaturated(Int a, Int b) {
    static_assert(std::is_signed<Int>::value && std::is_integral<Int>::value, "a signed whole number type");
    Int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <typename Int>
Int subtractSaturated(Int a, Int b) {
    static_assert(std::is_signed<Int>::value && std::is_integral<Int>::value, "a signed whole number type");
    Int difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace engine
