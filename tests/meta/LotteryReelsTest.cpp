/*
 * Drives LotteryReels without any view: bare nodes serve as the frames, the hooks write down what
 * they are told, and time moves in updates of 1/60 s. Each test starts a spin with a chosen
 * result, may press stop buttons between updates, and runs until the spin ends. It then compares
 * the update numbers at which reels slowed and stood, and the final frame positions. An unpressed
 * reel starts slowing on its timer, a pressed one at once, and from there both take 111 to 130
 * updates to stand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "meta/LotteryReels.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Symbols = std::vector<int>;
constexpr int kReels = LotteryReels::kReels;
// The longest spin: 3 s at full speed, at most 130 updates slowing down, the update that ends it.
constexpr int kMostUpdates = 180 + 130 + 1;

// Three reels of five frames, as the lottery lays them out when it opens, with every hook recorded by the
// update it came in.
class LotteryReelsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int reel = 0; reel < kReels; ++reel) {
            std::vector<Node*> frames;
            for (int s = 0; s < LotteryReels::kFrames; ++s) {
                Node* frame = Node::create();
                // A height no layout uses, so a frame that placeFrames() missed would stand out.
                frame->setPositionY(-999.0f);
                frames.push_back(frame);
            }
            m_reels.setReelFrames(reel, frames);
        }
        m_reels.placeFrames();
        // The hooks are, in order, a reel's button going off, a sound starting, and the end of the
        // spin. They note m_updates, which update() raises before it calls the reels, so the first
        // update of a spin counts as 1.
        m_reels.setHooks({[this](int reel) {
                              m_buttonOff.push_back({reel, m_updates});
                          },
                          [this](const char* sound) { m_sounds.push_back(sound); },
                          [this] { m_ends.push_back(m_updates); }});
    }

    void start(const Symbols& result) {
        // The records are reset before startSpin(), since a reel without a usable target already
        // stands when that call returns. A -1 means that the change has not been seen.
        m_updates = 0;
        m_buttonOff.clear();
        m_sounds.clear();
        m_ends.clear();
        m_slowedAt.fill(-1);
        m_stoodAt.fill(-1);
        m_reels.startSpin(result);
    }
    // One 1/60 s update, noting when each reel began to slow down and when it stood.
    void update() {
        ++m_updates;
        std::array<int, kReels> before{};
        // Only changes made inside the update are noted. A reel slowed by press() is already
        // slowing when the next update begins, so its m_slowedAt stays -1 and tests must remember
        // the update of the press themselves.
        for (int reel = 0; reel < kReels; ++reel) before[reel] = m_reels.getStatus(reel);
        m_reels.updateGameLogic(kFrame);
        for (int reel = 0; reel < kReels; ++reel) {
            const int now = m_reels.getStatus(reel);
            if (before[reel] != now && now == LotteryReels::kSlowing) m_slowedAt[reel] = m_updates;
            if (before[reel] != now && now == LotteryReels::kStanding) m_stoodAt[reel] = m_updates;
        }
    }
    // Updates until the spin has ended; false when it has not within the longest spin.
    bool runToEnd() {
        while (m_reels.isSpinning()) {
            // Gives up after 311 updates, so a reel that never stands fails the test instead of
            // hanging it.
            if (m_updates >= kMostUpdates) return false;
            update();
        }
        return true;
    }
    float y(int reel, int symbol) const { return m_reels.getFrame(reel, symbol)->getPositionY(); }
    // Every reel with its target on the pay line and the loop of frames 100 apart around it: the frame after
    // the target 100 lower, the one before it 100 higher, and so on round the reel.
    void expectStandingOn(const Symbols& result) const {
        for (int reel = 0; reel < kReels; ++reel) {
            SCOPED_TRACE(testing::Message() << "reel " << reel);
            for (int s = 0; s < LotteryReels::kFrames; ++s) {
                // Counts how many places a frame lies below the target, from -1 to 3. With target
                // 2, frame 2 gives 6 % 5 - 1 = 0 and y 100, frame 3 gives 1 and y 0, frame 1 gives
                // -1 and y 200, and frame 0 gives 3 and y -200. Adding 1 before the remainder and
                // taking it off afterwards is what puts the frame before the target above it and
                // not at the bottom.
                const int below = (s - result[reel] + LotteryReels::kFrames + 1) % LotteryReels::kFrames - 1;
                EXPECT_EQ(y(reel, s), 100.0f - 100.0f * static_cast<float>(below)) << "frame " << s;
            }
        }
    }
    void press(int reel) { m_reels.stopLuckDraw(reel); }

    LotteryReels m_reels;
    int m_updates = 0;
    std::vector<std::pair<int, int>> m_buttonOff;  // reel, update
    std::vector<std::string> m_sounds;
    std::vector<int> m_ends;
    std::array<int, kReels> m_slowedAt{};
    std::array<int, kReels> m_stoodAt{};
};

TEST_F(LotteryReelsTest, WithoutPressesTheReelsSlowAfterOneTwoAndThreeSecondsAndStandInOrder) {
    const Symbols result = {0, 2, 4};
    start(result);
    // Reel 0's record before any update has run: full speed, not slowing, with one second to go.
    const VariantMap first = m_reels.getReelData().at(0).asMap();
    EXPECT_EQ(first.at("status").asInt(), 1);
    EXPECT_EQ(first.at("speed").asInt(), 25);
    EXPECT_EQ(first.at("time").asDouble(), 1.0);
    EXPECT_FALSE(first.at("Deceleration").asBool());
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(m_slowedAt, (std::array<int, kReels>{60, 120, 180}));
    // Each button goes off in the update after the one in which its reel began to slow down.
    EXPECT_EQ(m_buttonOff, (std::vector<std::pair<int, int>>{{0, 61}, {1, 121}, {2, 181}}));
    for (int reel = 0; reel < kReels; ++reel) {
        SCOPED_TRACE(reel);
        EXPECT_GE(m_stoodAt[reel] - m_slowedAt[reel], 111);
        EXPECT_LE(m_stoodAt[reel] - m_slowedAt[reel], 130);
    }
    // The order follows from the ranges: reel 0 stands by update 60 + 130 = 190, and reel 1 not
    // before 120 + 111 = 231.
    EXPECT_LT(m_stoodAt[0], m_stoodAt[1]);
    EXPECT_LT(m_stoodAt[1], m_stoodAt[2]);
    EXPECT_EQ(m_ends, std::vector<int>{m_stoodAt[2] + 1})
        << "the spin ends on the update after the last stood";
    EXPECT_EQ(m_sounds, (std::vector<std::string>(3, LotteryReels::kStopSound)));
    expectStandingOn(result);
    // Standing, the reels no longer move.
    const float stood = y(0, 0);
    for (int i = 0; i < 30; ++i) update();
    EXPECT_EQ(y(0, 0), stood);
    EXPECT_EQ(m_ends.size(), 1u);
}

TEST_F(LotteryReelsTest, TheFirstStopPressSlowsItsReelAndGivesTheOthersOneAndTwoSecondsFromThen) {
    struct StopCase {
        const char* name;
        std::vector<std::pair<int, int>> presses;  // after update, reel
        std::array<int, kReels> slowedAt;          // the update a reel slows down in; its button press: 0
    };
    // A press gives the reels still at full speed one and two seconds from that moment, in reel
    // order. After update 30 on reel 2 that makes 30 + 60 = 90 and 30 + 120 = 150. With reel 0
    // already slowing at 70, reel 2 is the first one waiting and gets 70 + 60 = 130. In the last
    // case the press after 40 sets reel 0 again, to 40 + 60 = 100 instead of 10 + 60 = 70.
    const StopCase cases[] = {
        {"reel 2 at once", {{0, 2}}, {60, 120, 0}},
        {"reel 2 after half a second", {{30, 2}}, {90, 150, 0}},
        {"reel 0 after half a second", {{30, 0}}, {0, 90, 150}},
        {"reel 1 while reel 0 slows down", {{70, 1}}, {60, 0, 130}},
        {"reel 1, then reel 2", {{10, 1}, {40, 2}}, {100, 0, 0}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Symbols result = {3, 1, 0};
        start(result);
        std::array<int, kReels> pressedAt{};
        pressedAt.fill(-1);
        for (const auto& [after, reel] : c.presses) {
            while (m_updates < after) update();
            press(reel);
            EXPECT_EQ(m_reels.getStatus(reel), LotteryReels::kSlowing);
            pressedAt[reel] = m_updates;
        }
        ASSERT_TRUE(runToEnd());
        for (int reel = 0; reel < kReels; ++reel) {
            SCOPED_TRACE(reel);
            // A pressed reel slows from the next update on; its button goes off then.
            const int slowing = c.slowedAt[reel] == 0 ? pressedAt[reel] : c.slowedAt[reel];
            // A pressed reel has no entry in m_slowedAt, so only reels that slowed on their timer
            // are compared.
            if (c.slowedAt[reel] != 0) {
                EXPECT_EQ(m_slowedAt[reel], slowing);
            }
            // Searched for instead of compared as a whole list, because the presses change the
            // order in which the buttons go off.
            EXPECT_NE(std::find(m_buttonOff.begin(), m_buttonOff.end(), std::make_pair(reel, slowing + 1)),
                      m_buttonOff.end());
            EXPECT_GE(m_stoodAt[reel] - slowing, 111);
            EXPECT_LE(m_stoodAt[reel] - slowing, 130);
        }
        EXPECT_EQ(m_buttonOff.size(), 3u);
        expectStandingOn(result);
    }
}

TEST_F(LotteryReelsTest, APressOnAReelNotAtFullSpeedChangesNothing) {
    struct IdleCase {
        const char* name;
        int updates;  // before the press
        int reel;
    };
    // Reel 0 starts slowing in update 60 and stands by 190 at the latest, so 61 and 250 catch it
    // in those two states. Valid reels are 0 to 2, which makes 3 and -1 the nearest numbers
    // outside.
    const IdleCase cases[] = {{"a slowing reel", 61, 0},
                              {"a standing reel", 250, 0},
                              {"no such reel", 10, 3},
                              {"nor this", 10, -1}};
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        start({1, 1, 1});
        while (m_updates < c.updates) update();
        // A copy taken before the press, so that any change to any reel's record shows in the
        // comparison.
        const VariantList records = m_reels.getReelData();
        press(c.reel);
        EXPECT_EQ(m_reels.getReelData(), records);
    }
    LotteryReels unused;
    unused.stopLuckDraw(0);  // before any spin
    EXPECT_TRUE(unused.getReelData().empty());
    EXPECT_FALSE(unused.isSpinning());
}

TEST_F(LotteryReelsTest, ThousandsOfSpinsWithRandomPressesAllStandOnTheirTargetsInTime) {
    // The fixed seed makes every run use the same spins, so a failing spin number can be
    // reproduced.
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> symbol(0, LotteryReels::kFrames - 1);
    std::uniform_int_distribution<int> reelOf(0, kReels - 1);
    // Reaches past update 180, by which time every reel has left full speed, so presses that must
    // change nothing are covered too.
    std::uniform_int_distribution<int> pressAfter(0, 200);
    std::uniform_int_distribution<int> pressCount(0, 4);
    for (int spin = 0; spin < 2000; ++spin) {
        SCOPED_TRACE(testing::Message() << "spin " << spin);
        const Symbols result = {symbol(random), symbol(random), symbol(random)};
        std::vector<std::pair<int, int>> presses;
        for (int i = pressCount(random); i > 0; --i) presses.push_back({pressAfter(random), reelOf(random)});
        start(result);
        std::array<int, kReels> slowedFrom{};
        slowedFrom.fill(-1);
        while (m_reels.isSpinning()) {
            ASSERT_LT(m_updates, kMostUpdates) << "a reel did not stand";
            for (const auto& [after, reel] : presses) {
                if (after != m_updates) continue;
                // The status has to be read before the press, which changes it. Presses on a reel
                // that is slowing or standing are not noted, because they do not restart its
                // slowing down.
                if (m_reels.getStatus(reel) == LotteryReels::kSpinning) slowedFrom[reel] = m_updates;
                press(reel);
            }
            update();
        }
        for (int reel = 0; reel < kReels; ++reel) {
            const int from = slowedFrom[reel] >= 0 ? slowedFrom[reel] : m_slowedAt[reel];
            ASSERT_GE(m_stoodAt[reel] - from, 111) << "reel " << reel;
            ASSERT_LE(m_stoodAt[reel] - from, 130) << "reel " << reel;
        }
        ASSERT_EQ(m_ends.size(), 1u);
        ASSERT_EQ(m_sounds.size(), 3u);
        ASSERT_EQ(m_buttonOff.size(), 3u);
        // The comparison is exact: a reel must land on the pay line itself, not merely near it.
        for (int reel = 0; reel < kReels; ++reel) ASSERT_EQ(y(reel, result[reel]), LotteryReels::kPayLine);
        // Stops at the first bad spin. The checks in expectStandingOn() do not end the test by
        // themselves and could otherwise report for up to 2000 spins.
        if (HasFailure()) return;
        expectStandingOn(result);
        if (HasFailure()) return;
    }
}

TEST_F(LotteryReelsTest, AReelWithoutItsTargetFrameStandsAtOnceSoTheSpinStillEnds) {
    struct BrokenCase {
        const char* name;
        int framesOfReel1;
        Symbols result;
    };
    // Three ways for reel 1 to be unusable. With four frames the symbol 2 does exist, but the loop
    // of five is incomplete; symbol 7 has no frame; and a result of one symbol leaves reels 1 and
    // 2 without a target.
    const BrokenCase cases[] = {
        {"reel 1 lacks a frame", 4, {2, 2, 2}},
        {"a symbol past the frames", 5, {2, 7, 2}},
        {"too short a result", 5, {2}},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Node*> frames;
        for (int s = 0; s < c.framesOfReel1; ++s) frames.push_back(Node::create());
        m_reels.setReelFrames(1, frames);
        m_reels.placeFrames();
        start(c.result);
        // Checked before any update has run: the reel is already standing when startSpin()
        // returns.
        EXPECT_EQ(m_reels.getStatus(1), LotteryReels::kStanding);
        ASSERT_TRUE(runToEnd());
        EXPECT_EQ(m_ends.size(), 1u);
        // The broken reel must not disturb the others, so reel 0 still brings its symbol 2 to the
        // pay line.
        EXPECT_EQ(y(0, 2), LotteryReels::kPayLine);
    }
}

}  // namespace
