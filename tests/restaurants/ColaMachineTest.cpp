/*
 * Drives a cola pourer through its cycle on simulated time: idle, pouring, full, taken, then
 * served or flown back. The tests step the clock to just before and just after an expected moment,
 * then compare the cup, the stream, the dot and the recorded audio calls with one of two states,
 * pouring or full. Pour length comes from the food's row, the equipment level, the tutorial key or
 * the animation's own length, so these are set before the step that reads them. A cup has to be
 * full before it is touched, and touched before it is removed or dropped.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/hamburger/ColaMachine.h"

using namespace engine;

namespace {

// Held without an extension; lastStartOf adds ".ogg" to match the file name in the recorded calls.
const char* const kPourSound = "voice/Add_Cola";

// The id of the last start of a sound, -1 when it never started.
int lastStartOf(const std::string& sound) {
    // The loop runs on past the first match, so a later start overwrites an earlier one. After
    // clearCalls an earlier start can no longer be found, so a test takes the id first.
    int id = -1;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.file == sound + ".ogg") id = call.id;
    return id;
}

std::string currentAnimation(SkeletonAnimation* skeleton) {
    // An empty track 0 gives a null entry; the empty string then fails a comparison with an
    // animation name instead of crashing the test.
    TrackEntry* entry = skeleton->getCurrent(0);
    return entry ? entry->getAnimationName() : "";
}

}  // namespace

class ColaMachineTest : public StationTest {
protected:
    ColaMachine* makePourer() { return place(ColaMachine::create(kShop, 2002)); }
    // A pourer whose first cup (5 s) is full.
    ColaMachine* makeFullPourer() {
        ColaMachine* pourer = makePourer();
        pourer->activeMachine();
        stepSeconds(5.1f);
        return pourer;
    }

    SkeletonAnimation* cup() {
        return dynamic_cast<SkeletonAnimation*>(findNode("Cup_Node")->getChildren().at(0));
    }
    SkeletonAnimation* stream() {
        return dynamic_cast<SkeletonAnimation*>(findNode("Flow_Node")->getChildren().at(0));
    }
    ImageView* dot() { return find<ImageView>("Dot_Image"); }

    // Pouring means all of these at once: nothing to pick up, the raw food's tag on the cup,
    // "play" on its track, and the stream shown in place of the dot.
    void expectPouring(ColaMachine* pourer) {
        EXPECT_EQ(pourer->getOperateCola(), nullptr);
        EXPECT_EQ(cup()->getTag(), ColaMachine::kColaFood);
        EXPECT_EQ(currentAnimation(cup()), "play");
        EXPECT_TRUE(cup()->isVisible());
        EXPECT_TRUE(stream()->isVisible());
        EXPECT_FALSE(dot()->isVisible());
    }
    // The full cup takes the tag 1031, the "upid" of the food's row, and becomes the object the
    // pourer hands out for dragging. A food without "upid" cannot pass this check.
    void expectFull(ColaMachine* pourer) {
        EXPECT_EQ(pourer->getOperateCola(), cup());
        EXPECT_EQ(cup()->getTag(), 1031);
        EXPECT_EQ(currentAnimation(cup()), "daiji");
        EXPECT_FALSE(stream()->isVisible());
        EXPECT_TRUE(dot()->isVisible());
    }
};

// One row of the pour time table: "what" becomes the test's name suffix, so it must be unique and
// made of letters and digits, and "seconds" is the expected length of one pour.
struct PourCase {
    const char* what;
    const char* row;
    int equipmentLevel;
    float seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PourCase.
void PrintTo(const PourCase& c, std::ostream* out) {
    *out << c.row << " at equipment level " << c.equipmentLevel;
}

// Food 1021's row is the case's own, so each case is a test of its own.
class ColaPourTimeTest : public ColaMachineTest, public testing::WithParamInterface<PourCase> {
protected:
    std::string colaFoodRow() const override { return GetParam().row; }
};

TEST_P(ColaPourTimeTest, OnePourLastsTheFoodsWaitOrThePourAnimationsLength) {
    const PourCase& c = GetParam();
    // The level is set before the machine is made because creation already puts a pour on the cup,
    // and its time scale is checked below before play begins.
    setEquipmentLevel(2002, c.equipmentLevel);
    ColaMachine* pourer = makePourer();
    ASSERT_NE(pourer, nullptr);
    // A positive "wt" counts less the level's "time": 8 - 3 = 5 s at level 0, 8 - 0 = 8 s at level
    // 1. When nothing is left, as with 3 - 3 = 0 or 2 - 3 = -1, the 2 s of "play" stand. A "wt" of
    // -1 gives 3 s at level 0.
    EXPECT_FLOAT_EQ(pourer->getPourTime(), c.seconds);
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 2.0f / c.seconds);  // "play" lasts 2 s at time scale 1

    pourer->activeMachine();
    // The two checks bracket the end of the pour: for 5 s the cup is still filling at 4.95 s and
    // full at 5.05 s.
    stepSeconds(c.seconds - 0.05f);
    expectPouring(pourer);
    stepSeconds(0.1f);
    expectFull(pourer);
}

// "time" 3 at level 0 and 0 at level 1; "play" of the cola level's skeleton lasts 2 s.
INSTANTIATE_TEST_SUITE_P(
    ColaRows, ColaPourTimeTest,
    testing::Values(
        PourCase{"wt8",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8, "upid": 1031})", 0,
                 5.0f},
        PourCase{"wtMinusOne",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": -1, "upid": 1031})", 0,
                 3.0f},
        PourCase{"noWt", R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "upid": 1031})", 0,
                 2.0f},
        PourCase{"wtOfNoLength",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 3, "upid": 1031})", 0,
                 2.0f},
        PourCase{"wtBelowTime",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 2, "upid": 1031})", 0,
                 2.0f},
        PourCase{"wt8AtTime0",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8, "upid": 1031})", 1,
                 8.0f},
        // Past the end of "lv" the last entry serves; not owned, nothing is taken off.
        PourCase{"levelPastLv",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8, "upid": 1031})", 5,
                 8.0f},
        PourCase{"notOwned",
                 R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8, "upid": 1031})", -1,
                 8.0f}),
    [](const testing::TestParamInfo<PourCase>& info) { return std::string(info.param.what); });

TEST_F(ColaMachineTest, APourerIsIdleUntilPlayBeginsAndThenPoursWithItsSound) {
    ColaMachine* pourer = makePourer();
    ASSERT_NE(pourer, nullptr);
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_FALSE(stream()->isVisible());
    EXPECT_FALSE(dot()->isVisible());
    EXPECT_EQ(cup()->getTag(), ColaMachine::kColaFood);
    EXPECT_EQ(pourer->getOperateCola(), nullptr);
    EXPECT_EQ(pourer->getCollisionPanel(), find<Panel>("Collision_Panel"));
    // The stream's animation is already running while hidden, so starting a pour has to make it
    // visible.
    EXPECT_EQ(currentAnimation(stream()), "play1");
    EXPECT_EQ(timesPlayed(kPourSound), 0);

    pourer->activeMachine();
    expectPouring(pourer);
    const int sound = lastStartOf(kPourSound);
    EXPECT_TRUE(isPlaying(sound));
    EXPECT_FALSE(AudioEngine::isLoop(sound));

    // The sound (1.6 s) ends before the pour (5 s): nothing is left to stop when the cup is full.
    stepSeconds(1.7f);
    EXPECT_FALSE(isPlaying(sound));
    // Drops the calls made so far, so the loop below sees those of the rest of the pour, and a
    // stop of any sound there fails the test.
    AudioEngine::clearCalls();
    stepSeconds(3.4f);
    expectFull(pourer);
    EXPECT_EQ(timesPlayed("voice/Add_Cola_Over"), 1);
    for (const AudioEngine::Call& call : AudioEngine::calls()) EXPECT_NE(call.operation, "stop");

    // "daiji" loops on without another step of the cycle.
    stepSeconds(3.0f);
    expectFull(pourer);
    EXPECT_EQ(timesPlayed("voice/Add_Cola_Over"), 1);
}

TEST_F(ColaMachineTest, APourStillSoundingWhenTheCupIsFullIsStopped) {
    ColaMachine* pourer = makePourer();
    // Set after creation but before play begins: the pour length is taken anew when the pour
    // starts.
    setGuide("Gt1_1_1");  // a pour of 1 s, shorter than the sound
    pourer->activeMachine();
    const int sound = lastStartOf(kPourSound);
    // At 1.05 s the 1.6 s sound would still have over half a second to run, so its silence has to
    // come from a stop; the loop below ties that stop to this very id.
    stepSeconds(1.05f);
    expectFull(pourer);
    EXPECT_FALSE(isPlaying(sound));
    bool stopped = false;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        stopped |= call.operation == "stop" && call.id == sound;
    EXPECT_TRUE(stopped);
}

TEST_F(ColaMachineTest, AtTheTutorialsFirstKeyAPourLastsOneSecond) {
    ColaMachine* pourer = makePourer();
    setGuide("Gt1_1_1");
    pourer->activeMachine();
    // The 2 s of "play" squeezed into 1 s give a time scale of 2.
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 2.0f);
    stepSeconds(0.95f);
    expectPouring(pourer);
    stepSeconds(0.1f);
    expectFull(pourer);

    // Past the key the next pour takes its own 5 s again.
    setGuide("Gt1_1_2");
    pourer->touchMaterial();
    pourer->removeCola();
    stepSeconds(4.9f);
    expectPouring(pourer);
    stepSeconds(0.2f);
    expectFull(pourer);
}

TEST_F(ColaMachineTest, ServingTheFullCupStartsTheNextPourAtOnce) {
    ColaMachine* pourer = makeFullPourer();
    // Read before touchMaterial, which moves the cup to the parking point.
    const Vec2 home = cup()->getPosition();
    expectFull(pourer);

    pourer->touchMaterial();
    EXPECT_EQ(cup()->getPosition(), MachineParking::parkingPoint());
    // Taking the cup parks it without resetting it: it stays the finished food until removeCola
    // brings it home and starts the next pour.
    EXPECT_EQ(cup()->getTag(), 1031);
    pourer->removeCola();
    EXPECT_EQ(cup()->getPosition(), home);
    expectPouring(pourer);
    EXPECT_EQ(timesPlayed(kPourSound), 2);
    EXPECT_TRUE(isPlaying(lastStartOf(kPourSound)));
    stepSeconds(5.1f);
    expectFull(pourer);
}

TEST_F(ColaMachineTest, ACupDroppedNowhereFliesBackAndStaysFull) {
    ColaMachine* pourer = makeFullPourer();
    const Vec2 home = cup()->getPosition();
    pourer->touchMaterial();

    // The cup's picture rests at (61, 16) of the cup node, 30.8 wide; dropped 1500 points above it.
    const Vec2 rest = cup()->getParent()->convertToWorldSpace(Vec2(61.0f, 16.0f));
    ImageView* dragged = pickUp("AllRes/Picture/Material/1/cola_full.png", rest + Vec2(0.0f, 1500.0f));
    // Landing takes the picture off the drag panel, which would drop the last reference; the extra
    // one keeps it readable until the release below.
    dragged->retain();
    pourer->fallingToColaMachine(dragged);
    // The flight back takes about half a second: at 0.45 s the picture is still on the panel and
    // the cup parked, at 0.55 s both have changed.
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    EXPECT_EQ(cup()->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    // The picture has no parent any more, but its position is still in the drag panel's
    // coordinates, so the panel converts it.
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), rest);
    EXPECT_FLOAT_EQ(dragged->getScale(), 30.8f / 80.0f);
    dragged->release();
    EXPECT_EQ(cup()->getPosition(), home);
    expectFull(pourer);
    // Flying back starts no new pour, unlike removeCola.
    EXPECT_EQ(timesPlayed(kPourSound), 1);

    // A picture of no width cannot be measured against the cup: it keeps its scale.
    pourer->touchMaterial();
    dragged = ImageView::create();
    // A scale of 1.5 differs from both the default 1 and the 30.8 / 80 of the first drop, so a
    // rescale would show.
    dragged->setScale(1.5f);
    dragged->retain();
    m_dragPanel->addChild(dragged);
    pourer->fallingToColaMachine(dragged);
    stepSeconds(1.0f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_FLOAT_EQ(dragged->getScale(), 1.5f);
    dragged->release();
    expectFull(pourer);
}

TEST_F(ColaMachineTest, APauseMidPourFreezesTheCupAndItsSoundButNotTheStream) {
    ColaMachine* pourer = makePourer();
    pourer->activeMachine();
    stepSeconds(0.5f);
    const int sound = lastStartOf(kPourSound);
    const float streamTime = stream()->getCurrent(0)->getTrackTime();
    pourer->pauseColaMachine();
    EXPECT_TRUE(isPaused(sound));
    // Twice the length of the whole pour, so a cup that kept filling would be full by now.
    stepSeconds(10.0f);
    expectPouring(pourer);
    EXPECT_TRUE(isPaused(sound));
    EXPECT_GT(stream()->getCurrent(0)->getTrackTime(), streamTime + 9.0f);

    pourer->resumeColaMachine();
    EXPECT_TRUE(isPlaying(sound));
    // Pouring time adds up across the pause: 0.5 + 4.4 = 4.9 s is still short of 5 s, and 0.2 s
    // more passes it.
    stepSeconds(4.4f);
    expectPouring(pourer);
    stepSeconds(0.2f);
    expectFull(pourer);
}

// The pour set on the cup at creation runs while the cup is hidden; when it ends before play begins the cup
// is full out of sight, and play begins with a fresh pour.
TEST_F(ColaMachineTest, AHiddenFirstPourEndingBeforePlayBeginsGivesWayToAFreshPour) {
    ColaMachine* pourer = makePourer();
    stepSeconds(5.1f);
    EXPECT_EQ(timesPlayed("voice/Add_Cola_Over"), 1);
    EXPECT_EQ(currentAnimation(cup()), "daiji");
    EXPECT_EQ(cup()->getTag(), 1031);
    EXPECT_TRUE(dot()->isVisible());
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_EQ(timesPlayed(kPourSound), 0);

    pourer->activeMachine();
    expectPouring(pourer);
    EXPECT_EQ(timesPlayed(kPourSound), 1);
    // Counted from activeMachine, so a pour that kept any progress from the hidden one would
    // already be full here.
    stepSeconds(4.9f);
    expectPouring(pourer);
    stepSeconds(0.2f);
    expectFull(pourer);
}

TEST_F(ColaMachineTest, APourAnimationWithoutLengthPoursAtItsOwnPace) {
    // Set before creation, which loads the skeleton; its file number is the food level plus one.
    setFoodLevel(ColaMachine::kColaFood, 2);  // "cola/3": a "play" of 0 s
    ColaMachine* pourer = makePourer();
    ASSERT_NE(pourer, nullptr);
    EXPECT_TRUE(Log::capturedContains("has no length"));
    // Length over pour time would give 0 / 5 = 0, a cup frozen for good, so the scale stays 1,
    // also under the tutorial's one second pour below.
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 1.0f);
    setGuide("Gt1_1_1");
    pourer->activeMachine();
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 1.0f);
    // A "play" of 0 s ends in the first step.
    step(1);
    expectFull(pourer);
}

TEST_F(ColaMachineTest, WithoutItsSkeletonAPourerHasNoCupAndIsNotMade) {
    setFoodLevel(ColaMachine::kColaFood, 5);  // no "cola/6.json"
    // Creation fails as a whole and returns null, so a caller has to check the result before using
    // it.
    EXPECT_EQ(ColaMachine::create(kShop, 2002), nullptr);
    EXPECT_TRUE(Log::capturedContains("cola/6.json not loaded, no cup"));
}

// Swaps in a food row with the usual wait of 8 but no "upid", so there is no next food for the
// full cup to become.
class ColaWithoutNextStageTest : public ColaMachineTest {
protected:
    std::string colaFoodRow() const override {
        return R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8})";
    }
};

TEST_F(ColaWithoutNextStageTest, ACupOfAFoodWithoutUpidFillsButIsNeverPickable) {
    ColaMachine* pourer = makeFullPourer();
    EXPECT_EQ(currentAnimation(cup()), "daiji");
    EXPECT_TRUE(dot()->isVisible());
    // The fill ends as usual, with "daiji" and the dot, but the tag stays that of the raw food and
    // nothing is offered for dragging; expectFull would fail on both.
    EXPECT_EQ(cup()->getTag(), ColaMachine::kColaFood);
    EXPECT_EQ(pourer->getOperateCola(), nullptr);
}
