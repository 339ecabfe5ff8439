#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/DeviceClock.h"
#include "engine/base/RandomSource.h"
#include "ui/CommonMethod.h"

using engine::RandomSource;

namespace {

constexpr int kHalf = 1 << 30;  // scales to exactly 0.5
constexpr int kMax = RandomSource::kRandMax;

class CommonMethodRandomTest : public ::testing::Test {
protected:
    void SetUp() override { RandomSource::reset(); }
    void TearDown() override {
        RandomSource::reset();
        engine::DeviceClock::reset();
    }
};

struct RandCase {
    int a, b, raw, expected;
};

TEST_F(CommonMethodRandomTest, GetRandScalesTheRawDrawAndCapsAtTheUpperBound) {
    const RandCase cases[] = {
        {0, 9, 0, 0},
        {0, 9, kHalf, 5},
        {0, 9, kMax, 9},  // the draw rounds up to 1 in single precision: 10 is capped
        {5, 5, 0, 5},
        {5, 5, kMax, 5},
        {1, 5, kHalf, 3},  // 0.5 * 5 + 1 = 3.5, truncated
        {-3, 3, 0, -3},
        {-3, 3, kMax, 3},
        {-3, 3, kHalf / 4, -2},  // 0.125 * 7 - 3 = -2.125, truncated towards zero
        // Product and sum each rounded in single precision: a fused multiply-add, which compilers for
        // arm64 make of this formula unless told not to, gives 102 and -1.
        {100, 200, 63786560, 103},
        {-5, 5, 585677376, -2},
        // The cap at b = INT_MAX: single precision holds only 2^31 there, which no int holds.
        {0, INT_MAX, kMax, INT_MAX},
        {INT_MIN, INT_MAX, kMax, INT_MAX},
        {INT_MIN, INT_MAX, 0, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ".." << c.b << " raw " << c.raw);
        RandomSource::script({c.raw});
        EXPECT_EQ(CommonMethod::getRand(c.a, c.b), c.expected);
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    }
}

TEST_F(CommonMethodRandomTest, GetRandNeverLeavesItsRangeOverManyDraws) {
    RandomSource::srand(7);
    int seen[10] = {};
    for (int i = 0; i < 20000; ++i) {
        int v = CommonMethod::getRand(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        ++seen[v];
    }
    for (int count : seen) EXPECT_GT(count, 1500);
}

TEST_F(CommonMethodRandomTest, GetRandBoolIsTrueOnlyAboveOneHalfInSinglePrecision) {
    struct BoolCase {
        int raw;
        bool expected;
    };
    const BoolCase cases[] = {
        {0, false},          {kHalf, false},  // exactly 0.5 is not above it
        {kHalf + 63, false},                  // rounds down to 0.5 as a float
        {kHalf + 128, true},                  // the next float up
        {kMax, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        RandomSource::script({c.raw});
        EXPECT_EQ(CommonMethod::getRandBool(), c.expected);
    }
}

TEST_F(CommonMethodRandomTest, GetRandVecDrawsDistinctValuesFromAShrinkingPool) {
    // kMax picks the last of three, 0 the first of the two left, and the single one left is taken last.
    RandomSource::script({kMax, 0, kMax});
    EXPECT_EQ(CommonMethod::getRandVec(1, 3, 3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);

    RandomSource::script({kHalf, kHalf});
    EXPECT_EQ(CommonMethod::getRandVec(10, 13, 2), (std::vector<int>{12, 11}));
}

TEST_F(CommonMethodRandomTest, GetRandVecFillsWithoutDrawingWhenTheRangeIsTooSmall) {
    RandomSource::script({kHalf});
    EXPECT_EQ(CommonMethod::getRandVec(1, 3, 5), (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_TRUE(CommonMethod::getRandVec(4, 9, 0).empty());
    EXPECT_TRUE(CommonMethod::getRandVec(4, 9, -2).empty());
    EXPECT_EQ(CommonMethod::getRandVec(5, 4, 2), (std::vector<int>{4, 4}));
    EXPECT_EQ(RandomSource::scriptedLeft(), 1u);
}

TEST_F(CommonMethodRandomTest, GetRandVecWithRealDrawsIsAPermutation) {
    RandomSource::srand(11);
    for (int round = 0; round < 50; ++round) {
        auto values = CommonMethod::getRandVec(0, 7, 8);
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST_F(CommonMethodRandomTest, SetRandomSeedUsesMillisecondsOfTheClockWrappedTo32Bits) {
    engine::DeviceClock::setSource([] { return 1700000000.2505; });
    CommonMethod::SetRandomSeed();
    const uint32_t expected = static_cast<uint32_t>(1700000000u) * 1000u + 250u;
    EXPECT_EQ(RandomSource::lastSeed(), expected);
    EXPECT_EQ(RandomSource::seedCount(), 1);
}

// A program that fixes the seed (the desktop host's --seed) draws alike whatever the clock says.
TEST_F(CommonMethodRandomTest, AFixedSeedTakesThePlaceOfEverySeedingUntilTheReset) {
    RandomSource::srand(7);
    const int first = RandomSource::rand();
    RandomSource::fixSeed(7);
    for (double clock : {1700000000.25, 1800000000.5}) {
        engine::DeviceClock::setSource([clock] { return clock; });
        CommonMethod::SetRandomSeed();
        EXPECT_EQ(RandomSource::lastSeed(), 7u);
        EXPECT_EQ(RandomSource::rand(), first);
    }
    RandomSource::srand(8);
    EXPECT_EQ(RandomSource::lastSeed(), 7u);
    EXPECT_EQ(RandomSource::seedCount(), 4);
    RandomSource::reset();
    RandomSource::srand(8);
    EXPECT_EQ(RandomSource::lastSeed(), 8u);
}

}  // namespace
