/*
 * Runs the cola taps through their cycle: a pour starts, the cup turns full, the full cup is
 * picked, and it is either used, which starts a new pour, or flown back still full. The fixture
 * turns the overrides for tables, food row and animation lengths into a machine that build()
 * places. Tests then step time to just before and just after the expected end of a pour. Cup,
 * stream, touch box and cup record share one tap index, and the pour's speed is read from the
 * cup's time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PourTapsFixture.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pizza/PizzaColaMachine.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPizza = 9;
constexpr int kTaps = 2065;
constexpr int kCola = 1190;
constexpr int kFullCola = 1191;
const char* const kPourSound = "voice/Add_Cola";
const char* const kOverSound = "voice/Add_Cola_Over";

}  // namespace

// The cola taps on layouts of the suite's own: level 0 one tap, level 1 two, "time" 2; cola 1190 with
// "wt" 8 and "upid" 1191 unless a suite states another row; skeletons "cola/pscola1" to "pscola4" pour for
// 2, 2.5, 0.5 and 0 s.
class PizzaColaMachineTest : public PourTapsTest {
protected:
    // The ids given here must agree with the row in foodRow(), which spells out 1190 and 2065 as
    // literals.
    Taps taps() const override {
        Taps t;
        t.shop = kPizza;
        t.equipment = kTaps;
        t.food = kCola;
        t.layout = "Scene/Pizza/PizzaColaMachine/PizzaColaMachine%d";
        t.rootName = "PizzaColaMachine";
        t.skeleton = "cola/pscola%d";
        t.sounds = {kPourSound, kOverSound};
        return t;
    }
    std::string foodRow() const override {
        // The row's tail comes from the virtual colaKeys(), so a derived suite can change the wait
        // or leave out "upid" and keep the rest.
        return R"({"sid": 9, "ID": 1190, "name": "Cola", "did": 2065, "ct": 2, )" + colaKeys() + "}";
    }
    virtual std::string colaKeys() const { return R"("wt": 8, "upid": 1191)"; }
    std::string animations(double pour) const override {
        // Only "play" varies with the skeleton. "play1" is the stream's animation and "daiji" is
        // the one a full cup loops.
        return R"({"name": "play", "duration": )" + std::to_string(pour) +
               R"(}, {"name": "play1", "duration": 0.5}, {"name": "daiji", "duration": 1.0})";
    }

    PizzaColaMachine* build() { return place(PizzaColaMachine::create(kPizza, 1, kTaps)); }
    static SkeletonAnimation* cup(PizzaColaMachine* taps, int tap) {
        return taps->getOperateAnivec()->at(static_cast<size_t>(tap));
    }
    static SkeletonAnimation* stream(PizzaColaMachine* taps, int tap) {
        return taps->getFlowAnis().at(static_cast<size_t>(tap));
    }
    static Node* box(PizzaColaMachine* taps, int tap) {
        return taps->getCollisionVec()->at(static_cast<size_t>(tap));
    }
    // A pouring cup still carries the cola's own id; the tag changes when the cup is full.
    void expectPouring(PizzaColaMachine* taps, int tap) {
        SCOPED_TRACE("tap " + std::to_string(tap) + " pouring");
        EXPECT_EQ(animationOn(cup(taps, tap)), "play");
        EXPECT_EQ(cup(taps, tap)->getTag(), kCola);
        EXPECT_TRUE(cup(taps, tap)->isVisible());
        EXPECT_TRUE(stream(taps, tap)->isVisible());
    }
    // The tag defaults to the "upid" food. A suite whose row has no "upid" passes -1 instead.
    void expectFull(PizzaColaMachine* taps, int tap, int tag = kFullCola) {
        SCOPED_TRACE("tap " + std::to_string(tap) + " full");
        EXPECT_EQ(animationOn(cup(taps, tap)), "daiji");
        EXPECT_TRUE(cup(taps, tap)->getCurrent(0)->getLoop());
        EXPECT_EQ(cup(taps, tap)->getTag(), tag);
        EXPECT_TRUE(cup(taps, tap)->isVisible());
        EXPECT_FALSE(stream(taps, tap)->isVisible());
    }
};

TEST_F(PizzaColaMachineTest, EachLevelBuildsItsTapsHiddenWithTheirRecordsAndAnUnownedOneIsNotBuilt) {
    setEquipmentLevel(kTaps, 1);
    setFoodLevel(kCola, 1);
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    EXPECT_NE(UiManager::GetChildByName(taps, "PizzaColaMachine"), nullptr);
    ASSERT_EQ(taps->getOperateAnivec()->size(), 2u);
    ASSERT_EQ(taps->getCollisionVec()->size(), 2u);
    // Cups are skeletons here, so the two material lists and the single collision node stay null,
    // and callers must use the animation and collision vectors.
    EXPECT_EQ(taps->getOperateMaterialVec(), nullptr);
    EXPECT_EQ(taps->getOperateMaterialImgVec(), nullptr);
    EXPECT_EQ(taps->getCollision(), nullptr);
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        EXPECT_EQ(cup(taps, tap)->getParent()->getName(), "Cup_Node" + std::to_string(tap + 1));
        EXPECT_EQ(stream(taps, tap)->getParent()->getName(), "Flow_Node" + std::to_string(tap + 1));
        EXPECT_EQ(box(taps, tap)->getName(), "Collision_Panel" + std::to_string(tap + 1));
        EXPECT_EQ(cup(taps, tap)->getTag(), kCola);
        EXPECT_FALSE(cup(taps, tap)->isVisible());
        EXPECT_FALSE(stream(taps, tap)->isVisible());
        EXPECT_EQ(animationOn(stream(taps, tap)), "play1");
        EXPECT_EQ(taps->getAnimationIndex(cup(taps, tap)), tap);
        const VariantList& records = taps->getCupData();
        EXPECT_EQ(recordInt(records, tap, "index"), tap);
        EXPECT_EQ(recordInt(records, tap, "materialid"), kCola);
        EXPECT_EQ(recordInt(records, tap, "jumpid"), kFullCola);
        // The wait is the row's "wt" less the taps' "time": 8 - 2 = 6 seconds.
        EXPECT_FLOAT_EQ(recordFloat(records, tap, "totalwaittime"), 6.0f);
        EXPECT_FLOAT_EQ(recordFloat(records, tap, "waittime"), 6.0f);
        EXPECT_FLOAT_EQ(recordFloat(records, tap, "animationtime"), 2.5f);  // food level 1: pscola2
        // -1 marks a tap with no pour sound of its own running.
        EXPECT_EQ(recordInt(records, tap, "audioid"), -1);
    }
    // The lookup covers cups alone, so a stream gives -1 even though it belongs to tap 0.
    EXPECT_EQ(taps->getAnimationIndex(stream(taps, 0)), -1);

    setEquipmentLevel(kTaps, -1);
    EXPECT_EQ(PizzaColaMachine::create(kPizza, 1, kTaps), nullptr);
}

// A skeleton that cannot be read leaves its taps out; the machine stands without them.
TEST_F(PizzaColaMachineTest, AMissingSkeletonGivesNoTapAndIsLogged) {
    setFoodLevel(kCola, 4);  // pscola5 is not there
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    // The tap is missing from cups, boxes and records alike, which keeps one index valid across
    // all three.
    EXPECT_TRUE(taps->getOperateAnivec()->empty());
    EXPECT_TRUE(taps->getCollisionVec()->empty());
    EXPECT_TRUE(taps->getCupData().empty());
    EXPECT_TRUE(Log::capturedContains("cola/pscola5.json not loaded"));
}

namespace {

// The pour's length by the cola's row and the taps' "time".
struct PourCase {
    const char* keys;  // of the cola's row
    int time;
    // At food level 0 "play" lasts 2 seconds, so the scale is 2 divided by the pour's length: a 4
    // second pour runs at 0.5.
    float scale;    // the cup's time scale
    float seconds;  // the pour lasts
};

}  // namespace

class PizzaColaPourTest : public PizzaColaMachineTest, public testing::WithParamInterface<PourCase> {
protected:
    // The parameter feeds both the food row and the taps' time, so each case gets a machine built
    // from its own tables.
    std::string colaKeys() const override { return GetParam().keys; }
    std::vector<int> times() const override { return {GetParam().time}; }
};

TEST_P(PizzaColaPourTest, APourLastsItsBaseWaitOrTheLengthOfPlay) {
    const PourCase& c = GetParam();
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), c.scale);
    taps->activeMachine(0);
    expectPouring(taps, 0);
    // Brackets the end of the pour: a 6 second case is still pouring at 5.9 and full at 6.05.
    stepSeconds(c.seconds - 0.1f);
    expectPouring(taps, 0);
    stepSeconds(0.15f);
    expectFull(taps, 0);
    // The stream keeps normal speed even when the cup's animation is stretched or shortened.
    EXPECT_FLOAT_EQ(stream(taps, 0)->getTimeScale(), 1.0f);
}

// With "wt" absent or -1 the wait is "time" itself, as the 4 second row shows. Otherwise it is
// "wt" minus "time"; when that is zero or negative (2 - 2, 1 - 2) the pour takes the 2 seconds of
// "play" at scale 1. The last row gives 8 - 2 = 6 seconds at scale 2/6.
INSTANTIATE_TEST_SUITE_P(ByRow, PizzaColaPourTest,
                         testing::Values(PourCase{R"("upid": 1191)", 2, 1.0f, 2.0f},
                                         PourCase{R"("wt": -1, "upid": 1191)", 4, 0.5f, 4.0f},
                                         PourCase{R"("wt": 2, "upid": 1191)", 2, 1.0f, 2.0f},
                                         PourCase{R"("wt": 1, "upid": 1191)", 2, 1.0f, 2.0f},
                                         PourCase{R"("wt": 8, "upid": 1191)", 2, 2.0f / 6.0f, 6.0f}));

class PizzaColaWithoutUpidTest : public PizzaColaMachineTest {
protected:
    // The wait is 4 - 2 = 2 seconds, equal to "play", so the cup is full by 2.05.
    std::string colaKeys() const override { return R"("wt": 4)"; }
};

TEST_F(PizzaColaWithoutUpidTest, AFullCupCarriesNoFoodAndStaysFull) {
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    EXPECT_EQ(recordInt(taps->getCupData(), 0, "jumpid"), -1);
    taps->activeMachine(0);
    stepSeconds(2.05f);
    expectFull(taps, 0, -1);
    // A long idle stretch must not start another pour; the single pour sound below confirms it.
    stepSeconds(10.0f);
    expectFull(taps, 0, -1);
    EXPECT_EQ(timesPlayed(kPourSound), 1);
}

// Before play begins the first pours run unseen; held past one pour, the cups show full and the full
// sound plays. Starting the taps turns each back to pouring.
TEST_F(PizzaColaMachineTest, AStartHeldPastOnePourShowsFullCupsThatActiveMachineRestarts) {
    setEquipmentLevel(kTaps, 1);
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    // Just past the 6 second wait, with activeMachine() not yet called on either tap.
    stepSeconds(6.1f);
    expectFull(taps, 0);
    expectFull(taps, 1);
    EXPECT_EQ(timesPlayed(kOverSound), 2);
    // The unseen pours end with the full sound but make no pour sound; that begins with
    // activeMachine().
    EXPECT_EQ(timesPlayed(kPourSound), 0);
    for (int tap = 0; tap < 2; ++tap) taps->activeMachine(tap);
    expectPouring(taps, 0);
    expectPouring(taps, 1);
    EXPECT_EQ(timesPlayed(kPourSound), 2);
    // The record holds the id of the sound now playing for that tap, which lets the test ask about
    // this one sound.
    const int sound = recordInt(taps->getCupData(), 1, "audioid");
    EXPECT_TRUE(isPlaying(sound));
    EXPECT_EQ(soundOf(sound), kPourSound);
}

TEST_F(PizzaColaMachineTest, APauseHoldsTheCupAndItsSoundWhileTheStreamFlows) {
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    taps->activeMachine(0);
    // Stops halfway through the 6 second pour, leaving 3 seconds to run after the resume.
    stepSeconds(3.0f);
    const int sound = recordInt(taps->getCupData(), 0, "audioid");
    const float cupTime = cup(taps, 0)->getCurrent(0)->getTrackTime();
    const float streamTime = stream(taps, 0)->getCurrent(0)->getTrackTime();
    taps->pauseMachine();
    EXPECT_TRUE(isPaused(sound));
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getCurrent(0)->getTrackTime(), cupTime);
    EXPECT_NE(stream(taps, 0)->getCurrent(0)->getTrackTime(), streamTime);
    // Longer than the whole pour, so a cup still advancing during the pause would be full by now.
    stepSeconds(10.0f);
    expectPouring(taps, 0);
    taps->resumeMachine();
    EXPECT_TRUE(isPlaying(sound));
    // The 10.2 paused seconds do not count: 3 + 2.9 is still short of 6, and another 0.15 passes
    // it.
    stepSeconds(2.9f);
    expectPouring(taps, 0);
    stepSeconds(0.15f);
    expectFull(taps, 0);
    EXPECT_EQ(recordInt(taps->getCupData(), 0, "audioid"), -1);
    EXPECT_FALSE(isPlaying(sound));
}

// Under the tutorial's key a pour runs at the whole seconds of the first cup's "play"; the first pour
// that starts once the key has passed runs at the normal speed again.
TEST_F(PizzaColaMachineTest, TheTutorialSpeedHoldsUnderItsKeyAndTheNormalSpeedReturnsAfter) {
    setFoodLevel(kCola, 1);  // "play" 2.5 s: the tutorial scale is 2
    setGuide("Gt9_1_1");
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    // Building under the key does not set the flag; the first pour started by activeMachine()
    // does.
    EXPECT_FALSE(taps->isGuideSpeedSet());
    taps->activeMachine(0);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), 2.0f);
    EXPECT_TRUE(taps->isGuideSpeedSet());
    // At scale 2 the 2.5 second "play" ends after 1.25 seconds.
    stepSeconds(1.3f);
    expectFull(taps, 0);

    taps->touchMaterial(0);
    // Using the cup starts the next pour, and the speed is chosen afresh at that start.
    taps->removeMaterial(0);
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), 2.0f);  // still under the key

    setGuide("Gt9_1_2");
    taps->activeMachine(0);
    // Back to the length of "play" over the normal wait, 2.5 / 6, so this pour takes the full 6
    // seconds from here.
    EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), 2.5f / 6.0f);
    // The flag stays set after the speed returns to normal, so it does not tell which speed is in
    // force.
    EXPECT_TRUE(taps->isGuideSpeedSet());
    stepSeconds(5.9f);
    expectPouring(taps, 0);
    stepSeconds(0.15f);
    expectFull(taps, 0);
}

// A pour under a second would get a tutorial scale of 0 and never end; it keeps scale 1 (logged). A pour
// of no length runs at scale 1 and fills at once.
TEST_F(PizzaColaMachineTest, ShortPoursEndUnderTheTutorialAndAPourOfNoLengthRunsAtScaleOne) {
    struct Case {
        int foodLevel;
        const char* guide;
        float scale, seconds;
        const char* logged;
    };
    // Food level 2 uses "pscola3", whose 0.5 seconds hold no whole second; level 3 uses "pscola4",
    // whose "play" has no length.
    const Case cases[] = {{2, "Gt9_1_1", 1.0f, 0.5f, "a pour under a second keeps time scale 1"},
                          {3, "", 1.0f, 0.02f, "a pour of no length runs at time scale 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foodLevel);
        // Restarts the log capture, so a message from the previous case cannot satisfy this one.
        Log::stopCapture();
        Log::startCapture();
        setFoodLevel(kCola, c.foodLevel);
        setGuide(c.guide);
        PizzaColaMachine* taps = build();
        ASSERT_NE(taps, nullptr);
        taps->activeMachine(0);
        EXPECT_FLOAT_EQ(cup(taps, 0)->getTimeScale(), c.scale);
        stepSeconds(c.seconds + 0.05f);
        expectFull(taps, 0);
        EXPECT_TRUE(Log::capturedContains(c.logged));
        // Takes this machine out of the scene before the next case builds its own.
        taps->removeFromParent();
    }
}

TEST_F(PizzaColaMachineTest, APickHidesTheCupAndParksItsBoxAndTheCupComesBackByUseOrFlyBack) {
    setEquipmentLevel(kTaps, 1);
    PizzaColaMachine* taps = build();
    ASSERT_NE(taps, nullptr);
    for (int tap = 0; tap < 2; ++tap) taps->activeMachine(tap);
    stepSeconds(6.1f);
    // Read while the box is still in place, because the pick moves it to the parking point.
    const Vec2 home = box(taps, 1)->getPosition();

    taps->touchMaterial(1);
    EXPECT_FALSE(cup(taps, 1)->isVisible());
    EXPECT_EQ(box(taps, 1)->getPosition(), MachineParking::parkingPoint());
    // Using the picked cup brings the box home and starts a new pour on that tap alone; tap 0
    // stays full.
    taps->removeMaterial(1);
    EXPECT_EQ(box(taps, 1)->getPosition(), home);
    expectPouring(taps, 1);
    expectFull(taps, 0);
    stepSeconds(6.1f);
    expectFull(taps, 1);

    taps->touchMaterial(1);
    ImageView* dragged = pickUp("AllRes/Picture/Material/9/dot.png", Vec2(600.0f, 400.0f));
    // Keeps the image alive past the end of its flight, so its missing parent can be checked.
    dragged->retain();
    taps->fallingToMachine(dragged, 1);
    stepSeconds(0.3f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    // A cup flown back returns full at once, with no second pour, unlike the used cup above.
    expectFull(taps, 1);
    EXPECT_EQ(box(taps, 1)->getPosition(), home);
}
