/*
 * Checks saturating sums and differences at both ends of int and int64_t, and the reading of a
 * clock's double seconds as int64_t. The first test runs a table of operand pairs through both
 * functions; the second installs a clock source, reads it through DeviceClock::now() and resets
 * the clock at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/DeviceClock.h"
#include "engine/base/WholeNumber.h"

using engine::addSaturated;
using engine::subtractSaturated;

namespace {

constexpr int64_t kMost64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kLeast64 = std::numeric_limits<int64_t>::min();

// Sums and differences of amounts, counters and moments stay at the nearest end instead of wrapping.
TEST(WholeNumberTest, SumsAndDifferencesPastTheRangeStayAtItsNearestEnd) {
    struct Case {
        int a, b, sum, difference;
    };
    // INT_MIN has no positive counterpart in int: 0 - INT_MIN is one past INT_MAX and is held
    // there, while -1 - INT_MIN is exactly INT_MAX.
    const Case cases[] = {
        {2, 3, 5, -1},
        {INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX},
        {-1, INT_MIN, INT_MIN, INT_MAX},
        {INT_MAX, INT_MIN, -1, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(addSaturated(c.a, c.b), c.sum);
        EXPECT_EQ(subtractSaturated(c.a, c.b), c.difference);
    }
    EXPECT_EQ(addSaturated<int64_t>(kMost64 - 5, 86400), kMost64);
    EXPECT_EQ(subtractSaturated<int64_t>(kLeast64 + 5, 1519898400), kLeast64);
    EXPECT_EQ(subtractSaturated<int64_t>(1519898400, kLeast64), kMost64);
}

// A clock source past the 64-bit range of whole seconds reads as its nearest end.
TEST(WholeNumberTest, ADeviceClockPastSixtyFourBitsReadsAsItsNearestEnd) {
    // 2^63 is about 9.22e18, so 9.3e18 already lies outside int64_t on either side.
    const double sources[] = {9.3e18, -9.3e18, 1e300};
    const int64_t read[] = {kMost64, kLeast64, kMost64};
    for (size_t i = 0; i < 3; ++i) {
        const double seconds = sources[i];
        engine::DeviceClock::setSource([seconds] { return seconds; });
        EXPECT_EQ(engine::DeviceClock::now(), read[i]) << seconds;
    }
    // The source is set through a static call and would otherwise stay in place after this test.
    engine::DeviceClock::reset();
}

}  // namespace
