/*
 * Runs a wine dispenser through its whole cycle on small made-up tables: pour, full cup, pick-up,
 * then either a return or a refill. The fixture turns the hooks overridden here into the data the
 * dispenser is built from, so a derived suite changes a pour by changing the wine's row or the
 * level's times. Tests drive the dispenser directly and move time forward with stepSeconds, then
 * check the cup and flow skeletons, the hit box and the recorded sound together. Levels and the
 * wine row must be in place before build().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PourTapsFixture.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/barbecue/BbcWineMachine.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBarbecue = 11;
constexpr int kDispenser = BbcWineMachine::kEquipment;
constexpr int kWine = 1241;
// The tag a full cup carries; it comes from the "upid" of the wine's row, so the two must agree.
constexpr int kGlass = 1242;
const char* const kPourSound = "voice/Infused_red_wine";
const char* const kOverSound = "voice/Add_Cola_Over";
const char* const kPickSound = "voice/Cup_pickUp";

}  // namespace

// The wine dispenser on layouts of the suite's own: level 0 one cup, level 1 two, "time" 2; wine 1241 with
// "wt" 8 and "upid" 1242 unless a suite states another row; skeletons "bbcwine/zhenlujiu1" to "4" pour
// ("daocha") for 2, 2.5, 0.5 and 0 s.
class BbcWineMachineTest : public PourTapsTest {
protected:
    Taps taps() const override {
        Taps t;
        t.shop = kBarbecue;
        t.equipment = kDispenser;
        t.food = kWine;
        t.layout = "Scene/BbcScene/BbcWineMachine/BbcWineMachine%d";
        t.rootName = "BbcWineMachine";
        // The number is the wine's level plus one: level 1 loads skeleton 2, whose pour is 2.5 s.
        t.skeleton = "bbcwine/zhenlujiu%d";
        t.sounds = {kPourSound, kOverSound, kPickSound};
        return t;
    }
    std::string foodRow() const override {
        // The wine's ID is written out inside the string, so it has to change together with kWine.
        return R"({"sid": 11, "ID": 1241, "name": "Red wine", "did": 2085, "ct": 0, )" + wineKeys() + "}";
    }
    // Kept apart from the rest of the row so that a suite can vary the wait while the ID and shop
    // stay the same.
    virtual std::string wineKeys() const { return R"("wt": 8, "upid": 1242)"; }
    // Only the pour's length varies by skeleton. The cup plays "daocha" and then "man", while the
    // flow plays "chahu".
    std::string animations(double pour) const override {
        return R"({"name": "daocha", "duration": )" + std::to_string(pour) +
               R"(}, {"name": "chahu", "duration": 0.5}, {"name": "man", "duration": 1.0})";
    }

    BbcWineMachine* build() { return place(BbcWineMachine::create(kBarbecue, 1, kDispenser)); }
    static SkeletonAnimation* cup(BbcWineMachine* wine, int n) {
        return wine->getOperateAnivec()->at(static_cast<size_t>(n));
    }
    static SkeletonAnimation* flow(BbcWineMachine* wine, int n) {
        return wine->getFlowAnis().at(static_cast<size_t>(n));
    }
    static Node* box(BbcWineMachine* wine, int n) {
        return wine->getCollisionVec()->at(static_cast<size_t>(n));
    }
    static int audioOf(BbcWineMachine* wine, int n) { return recordInt(wine->getCupData(), n, "audioid"); }
    // The sound is checked through the handle in the cup's own record, which ties it to this cup
    // and not just to some pour.
    void expectPouring(BbcWineMachine* wine, int n) {
        SCOPED_TRACE("cup " + std::to_string(n) + " pouring");
        EXPECT_EQ(animationOn(cup(wine, n)), "daocha");
        EXPECT_EQ(cup(wine, n)->getTag(), kWine);
        EXPECT_TRUE(cup(wine, n)->isVisible());
        EXPECT_TRUE(flow(wine, n)->isVisible());
        EXPECT_EQ(animationOn(flow(wine, n)), "chahu");
        EXPECT_EQ(soundOf(audioOf(wine, n)), kPourSound);
    }
    // Filling changes the tag from 1241 to 1242, hides the flow and resets the sound handle to -1.
    void expectFull(BbcWineMachine* wine, int n) {
        SCOPED_TRACE("cup " + std::to_string(n) + " full");
        EXPECT_EQ(animationOn(cup(wine, n)), "man");
        EXPECT_TRUE(cup(wine, n)->getCurrent(0)->getLoop());
        EXPECT_EQ(cup(wine, n)->getTag(), kGlass);
        EXPECT_TRUE(cup(wine, n)->isVisible());
        EXPECT_FALSE(flow(wine, n)->isVisible());
        EXPECT_EQ(audioOf(wine, n), -1);
    }
};

// Two cups at level 1, both hidden, their first pour unseen until it completes and shows them full; play's
// start pours both afresh. Not owned, there is no dispenser.
TEST_F(BbcWineMachineTest, EveryCupOfTheLevelPoursWhenPlayBeginsTheBuildPourShowsOnlyItsEnd) {
    setEquipmentLevel(kDispenser, 1);
    BbcWineMachine* wine = build();
    ASSERT_NE(wine, nullptr);
    ASSERT_EQ(wine->getOperateAnivec()->size(), 2u);
    // The cups are skeletons, so this station has no list of food pictures to offer.
    EXPECT_EQ(wine->getOperateMaterialImgVec(), nullptr);
    for (int n = 0; n < 2; ++n) {
        EXPECT_FALSE(cup(wine, n)->isVisible());
        EXPECT_EQ(cup(wine, n)->getTag(), kWine);
    }
    // The pour begun by building is silent as well as unseen.
    EXPECT_EQ(timesPlayed(kPourSound), 0);
    // The wait is "wt" 8 less "time" 2, so 6 s; the extra 0.1 s takes the step past its end.
    stepSeconds(6.1f);
    for (int n = 0; n < 2; ++n) expectFull(wine, n);
    for (int n = 0; n < 2; ++n) wine->activeMachine(n);
    for (int n = 0; n < 2; ++n) expectPouring(wine, n);
    EXPECT_EQ(timesPlayed(kPourSound), 2);

    setEquipmentLevel(kDispenser, -1);
    EXPECT_EQ(BbcWineMachine::create(kBarbecue, 1, kDispenser), nullptr);
}

// The pour's length by the wine's row and the level's "time".
struct WinePour {
    const char* keys;
    int time;
    // The animation's length divided by the wait, so scale times seconds is 2 in each row.
    float scale;    // of the cup's "daocha", 2 s long
    float seconds;  // the pour lasts
};

class BbcWinePourTest : public BbcWineMachineTest, public testing::WithParamInterface<WinePour> {
protected:
    std::string wineKeys() const override { return GetParam().keys; }
    // A single entry is enough, since these cases stay at level 0.
    std::vector<int> times() const override { return {GetParam().time}; }
};

TEST_P(BbcWinePourTest, APourLastsTheWaitLeftByTheLevelOrItsOwnLength) {
    const WinePour& c = GetParam();
    BbcWineMachine* wine = build();
    ASSERT_NE(wine, nullptr);
    // Starts a fresh pour, so the seconds below count from here and not from the build.
    wine->activeMachine(0);
    EXPECT_FLOAT_EQ(cup(wine, 0)->getTimeScale(), c.scale);
    expectPouring(wine, 0);
    // Brackets the end: with a 6 s wait the cup must still be pouring at 5.9 s and be full at 6.05
    // s.
    stepSeconds(c.seconds - 0.1f);
    expectPouring(wine, 0);
    stepSeconds(0.15f);
    expectFull(wine, 0);
}

// The first row waits 8 - 2 = 6 s and plays at 2 / 6. With "wt" -1 the wait is the level's own 4
// s, giving 2 / 4. Without "wt" the pour keeps its own 2 s.
INSTANTIATE_TEST_SUITE_P(ByRow, BbcWinePourTest,
                         testing::Values(WinePour{R"("wt": 8, "upid": 1242)", 2, 2.0f / 6.0f, 6.0f},
                                         WinePour{R"("wt": -1, "upid": 1242)", 4, 0.5f, 4.0f},
                                         WinePour{R"("upid": 1242)", 2, 1.0f, 2.0f}));

// A pause holds the filling cup and its looping sound, not the flow; a full cup has no sound to hold.
TEST_F(BbcWineMachineTest, APauseHoldsAFillingCupAndItsSoundAFullCupHasNone) {
    setEquipmentLevel(kDispenser, 1);
    BbcWineMachine* wine = build();
    ASSERT_NE(wine, nullptr);
    wine->activeMachine(0);
    stepSeconds(6.1f);  // cup 1 full from its unseen pour, cup 0 from this one
    // Taking the full cup away starts its refill, which is half done after the next 3 s.
    wine->removeMaterial(0);
    stepSeconds(3.0f);
    const int sound = audioOf(wine, 0);
    const float cupTime = cup(wine, 0)->getCurrent(0)->getTrackTime();
    const float flowTime = flow(wine, 0)->getCurrent(0)->getTrackTime();
    wine->pauseMachine();
    EXPECT_TRUE(isPaused(sound));
    EXPECT_EQ(audioOf(wine, 1), -1);
    // Far longer than the 3 s left, so a cup that was not held would be full by now.
    stepSeconds(10.0f);
    EXPECT_FLOAT_EQ(cup(wine, 0)->getCurrent(0)->getTrackTime(), cupTime);
    EXPECT_NE(flow(wine, 0)->getCurrent(0)->getTrackTime(), flowTime);
    expectPouring(wine, 0);
    wine->resumeMachine();
    EXPECT_TRUE(isPlaying(sound));
    // 3 s before the pause and 3.1 s after it pass the 6 s wait; the paused 10 s do not count.
    stepSeconds(3.1f);
    expectFull(wine, 0);
    EXPECT_FALSE(isPlaying(sound));
}

// At "Gt11_1_1" a pour of 2.5 s runs at scale 2; the next pour after the key runs at L / P again. A pour
// under a second keeps scale 1 under the key, and a wait of 0 or less restores scale 1, not an endless one.
TEST_F(BbcWineMachineTest, TheTutorialSpeedHoldsUnderItsKeyAndEveryScaleAfterItIsFinite) {
    struct Case {
        int wineLevel;
        const char* keys;
        float tutorialScale, afterScale;
    };
    const Case cases[] = {{1, R"("wt": 8, "upid": 1242)", 2.0f, 2.5f / 6.0f},
                          {2, R"("wt": 8, "upid": 1242)", 1.0f, 0.5f / 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wineLevel);
        // Set before build(), because the wine's level picks the skeleton and so the pour's
        // length.
        setFoodLevel(kWine, c.wineLevel);
        setGuide("Gt11_1_1");
        BbcWineMachine* wine = build();
        ASSERT_NE(wine, nullptr);
        wine->activeMachine(0);
        EXPECT_FLOAT_EQ(cup(wine, 0)->getTimeScale(), c.tutorialScale);
        EXPECT_TRUE(wine->isGuideSpeedSet());
        setGuide("Gt11_1_2");
        // Begins another pour although the first is unfinished; the new one takes its scale from
        // the key now set, 2.5 / 6 for the first case.
        wine->activeMachine(0);
        EXPECT_FLOAT_EQ(cup(wine, 0)->getTimeScale(), c.afterScale);
        wine->removeFromParent();
    }
}

class BbcWineWithoutWaitTest : public BbcWineMachineTest {
protected:
    // Dividing the 2 s animation by this wait would give an infinite scale, which is why the pour
    // has to fall back to 1.
    std::string wineKeys() const override { return R"("wt": 2, "upid": 1242)"; }  // P = 2 - 2 = 0
};

TEST_F(BbcWineWithoutWaitTest, AfterTheTutorialAPourOfNoWaitPlaysAtItsOwnPace) {
    setGuide("Gt11_1_1");
    BbcWineMachine* wine = build();
    ASSERT_NE(wine, nullptr);
    wine->activeMachine(0);
    ASSERT_TRUE(wine->isGuideSpeedSet());
    setGuide("");
    wine->activeMachine(0);
    EXPECT_FLOAT_EQ(cup(wine, 0)->getTimeScale(), 1.0f);
    stepSeconds(2.05f);
    expectFull(wine, 0);
}

TEST_F(BbcWineMachineTest, ACupDroppedNowhereComesBackFullAndAServedOnePoursAgainAtOnce) {
    BbcWineMachine* wine = build();
    ASSERT_NE(wine, nullptr);
    wine->activeMachine(0);
    stepSeconds(6.1f);
    // Read before the cup is touched, since touching moves the box to the parking point.
    const Vec2 home = box(wine, 0)->getPosition();

    wine->touchMaterial(0);
    EXPECT_EQ(timesPlayed(kPickSound), 1);
    EXPECT_FALSE(cup(wine, 0)->isVisible());
    EXPECT_EQ(box(wine, 0)->getPosition(), MachineParking::parkingPoint());
    ImageView* dragged = pickUp("AllRes/Picture/Material/11/dot.png", Vec2(600.0f, 400.0f));
    // The flight back ends by taking the picture off its parent; this reference keeps it alive for
    // the check after that.
    dragged->retain();
    wine->fallingToMachine(dragged, 0);
    stepSeconds(0.3f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    // The same wine returns: the cup is full at once, with no new pour.
    expectFull(wine, 0);
    EXPECT_EQ(box(wine, 0)->getPosition(), home);

    wine->touchMaterial(0);
    // Using the lifted cup brings its box home and starts the refill in the same call, with no
    // time step between.
    wine->removeMaterial(0);
    EXPECT_EQ(box(wine, 0)->getPosition(), home);
    expectPouring(wine, 0);
}
