#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ChristmasStationTest.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmRedWineMachine.h"
#include "level/machines/MachineParking.h"

using namespace engine;

namespace events_test {

namespace {

constexpr int kWine = ChmRedWineMachine::kWine;
constexpr int kGlass = 1286;
const char* const kPourSound = "voice/Infused_red_wine";

}  // namespace

// The dispenser at level 0: "time" 2, two cups of the layout's three; the wine's "wt" 6 unless a suite
// states another (a pour of 4 s); the cup skeleton's "play" lasts 2.5 s.
class ChmRedWineMachineTest : public ChristmasStationTest {
protected:
    ChmRedWineMachine* build() { return place(ChmRedWineMachine::create(kChristmas, 1, kWineMachine)); }

    static SkeletonAnimation* cup(ChmRedWineMachine* machine, int index) {
        return machine->getOperateAnivec()->at(static_cast<size_t>(index));
    }
    static SkeletonAnimation* flow(ChmRedWineMachine* machine, int index) {
        return machine->getFlowAnis().at(static_cast<size_t>(index));
    }
    static Node* box(ChmRedWineMachine* machine, int index) {
        return machine->getCollisionVec()->at(static_cast<size_t>(index));
    }
    static const VariantMap& record(ChmRedWineMachine* machine, int index) {
        return machine->getCupData().at(static_cast<size_t>(index)).asMap();
    }
    static int sound(ChmRedWineMachine* machine, int index) {
        return record(machine, index).at("audioid").asInt();
    }
    void expectPouring(ChmRedWineMachine* machine, int index) {
        SCOPED_TRACE("cup " + std::to_string(index) + " pouring");
        EXPECT_EQ(animationOn(cup(machine, index)), "play");
        EXPECT_EQ(cup(machine, index)->getTag(), kWine);
        EXPECT_TRUE(cup(machine, index)->isVisible());
        EXPECT_TRUE(flow(machine, index)->isVisible());
        EXPECT_EQ(soundOf(sound(machine, index)), kPourSound);
        EXPECT_TRUE(isPlaying(sound(machine, index)));
    }
    void expectFull(ChmRedWineMachine* machine, int index) {
        SCOPED_TRACE("cup " + std::to_string(index) + " full");
        EXPECT_EQ(animationOn(cup(machine, index)), "daiji");
        EXPECT_TRUE(cup(machine, index)->getCurrent(0)->getLoop());
        EXPECT_EQ(cup(machine, index)->getTag(), kGlass);
        EXPECT_TRUE(cup(machine, index)->isVisible());
        EXPECT_FALSE(flow(machine, index)->isVisible());
        EXPECT_EQ(sound(machine, index), -1);
    }
};

// "num" 2 gives two cups, the only ones the level can hit; they start hidden, tagged with the wine.
TEST_F(ChmRedWineMachineTest, NumGivesItsCupsHiddenWithTheirRecordsAndAnUnownedOneIsNotBuilt) {
    ChmRedWineMachine* machine = build();
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->getOperateAnivec()->size(), 2u);
    ASSERT_EQ(machine->getCollisionVec()->size(), 2u);
    EXPECT_EQ(machine->getOperateMaterialVec(), nullptr);
    EXPECT_EQ(machine->getOperateMaterialImgVec(), nullptr);
    EXPECT_EQ(machine->getCollision(), nullptr);
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(cup(machine, index)->getParent()->getName(), "Cup_Node" + std::to_string(index + 1));
        EXPECT_EQ(flow(machine, index)->getParent()->getName(), "Flow_Node" + std::to_string(index + 1));
        EXPECT_EQ(box(machine, index)->getName(), "Collision_Panel" + std::to_string(index + 1));
        EXPECT_EQ(cup(machine, index)->getTag(), kWine);
        EXPECT_FALSE(cup(machine, index)->isVisible());
        EXPECT_FALSE(flow(machine, index)->isVisible());
        EXPECT_EQ(animationOn(flow(machine, index)), "play1");
        EXPECT_EQ(machine->getAnimationIndex(cup(machine, index)), index);
        EXPECT_EQ(record(machine, index).at("jumpid").asInt(), kGlass);
        EXPECT_FLOAT_EQ(record(machine, index).at("animationtime").asFloat(), 2.5f);
        EXPECT_EQ(sound(machine, index), -1);
    }
    machine->removeFromParent();

    setEquipmentLevel(kWineMachine, 1);
    EXPECT_EQ(build()->getOperateAnivec()->size(), 3u);

    setEquipmentLevel(kWineMachine, -1);
    EXPECT_EQ(ChmRedWineMachine::create(kChristmas, 1, kWineMachine), nullptr);
}

struct Pour {
    const char* wait;  // the wine's "wt"
    float seconds;     // the pour time w
    float scale;       // the cup's time scale
    float lasts;       // how long a pour runs
};

void PrintTo(const Pour& c, std::ostream* out) {
    *out << "\"wt\" " << c.wait;
}

class ChmRedWinePourTest : public ChmRedWineMachineTest, public testing::WithParamInterface<Pour> {
protected:
    std::string wineWait() const override { return GetParam().wait; }
};

// While pouring the cup carries the wine, which no customer takes; after w seconds ("play" at its own
// speed for a w of 0 or less) the full glass, with the full sound and the flow hidden.
TEST_P(ChmRedWinePourTest, APourLastsItsWaitAndLeavesTheFullGlass) {
    const Pour& c = GetParam();
    ChmRedWineMachine* machine = build();
    EXPECT_FLOAT_EQ(record(machine, 0).at("totalwaittime").asFloat(), c.seconds);
    for (int index = 0; index < 2; ++index) machine->activeMachine(index);
    EXPECT_FLOAT_EQ(cup(machine, 0)->getTimeScale(), c.scale);
    expectPouring(machine, 0);
    const int pouring = sound(machine, 0);
    stepSeconds(c.lasts - 0.1f);
    expectPouring(machine, 0);
    EXPECT_EQ(timesPlayed("voice/Add_Cola_Over"), 0);
    stepSeconds(0.15f);
    expectFull(machine, 0);
    expectFull(machine, 1);
    EXPECT_FALSE(isPlaying(pouring));
    EXPECT_EQ(timesPlayed("voice/Add_Cola_Over"), 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, ChmRedWinePourTest,
                         testing::Values(Pour{"-1", 2.0f, 1.25f, 2.0f}, Pour{"6", 4.0f, 0.625f, 4.0f},
                                         Pour{"2", 0.0f, 1.0f, 2.5f}, Pour{"1", -1.0f, 1.0f, 2.5f}));

// A pause mid-pour holds the cup and its sound while the flow runs on; resumed, the same pour ends on
// time.
TEST_F(ChmRedWineMachineTest, APauseFreezesTheCupAndItsSoundAndResumeFinishesTheSamePour) {
    ChmRedWineMachine* machine = build();
    machine->activeMachine(0);
    stepSeconds(1.0f);
    const int pouring = sound(machine, 0);
    const float cupTime = cup(machine, 0)->getCurrent(0)->getTrackTime();
    const float flowTime = flow(machine, 0)->getCurrent(0)->getTrackTime();
    machine->pauseMachine();
    EXPECT_TRUE(isPaused(pouring));
    stepSeconds(5.0f);
    EXPECT_FLOAT_EQ(cup(machine, 0)->getCurrent(0)->getTrackTime(), cupTime);
    EXPECT_NE(flow(machine, 0)->getCurrent(0)->getTrackTime(), flowTime);
    machine->resumeMachine();
    EXPECT_TRUE(isPlaying(pouring));
    expectPouring(machine, 0);
    EXPECT_EQ(sound(machine, 0), pouring);
    stepSeconds(2.9f);
    expectPouring(machine, 0);
    stepSeconds(0.15f);
    expectFull(machine, 0);
}

// A pick hides the full glass and parks its box; a failed drop brings it back full, a use pours again.
TEST_F(ChmRedWineMachineTest, APickedGlassComesBackFullFromAFailedDropAndAUsePoursAgain) {
    ChmRedWineMachine* machine = build();
    machine->activeMachine(0);
    stepSeconds(4.1f);
    expectFull(machine, 0);
    const Vec2 home = box(machine, 0)->getPosition();

    machine->touchMaterial(0);
    EXPECT_FALSE(cup(machine, 0)->isVisible());
    EXPECT_EQ(box(machine, 0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(timesPlayed("voice/Pickup_wine"), 1);
    ImageView* dragged = pickUp("AllRes/Picture/Common/null.png", Vec2(600.0f, 400.0f));
    dragged->retain();
    machine->fallingToMachine(dragged, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    expectFull(machine, 0);
    EXPECT_EQ(box(machine, 0)->getPosition(), home);

    machine->touchMaterial(0);
    machine->removeMaterial(0);
    EXPECT_EQ(box(machine, 0)->getPosition(), home);
    expectPouring(machine, 0);
    stepSeconds(4.1f);
    expectFull(machine, 0);
}

// A pour started again before it ends (the start of play over the first pour) stops the sound of the one
// it replaces instead of leaving it looping.
TEST_F(ChmRedWineMachineTest, ARestartedPourStopsTheSoundOfThePourItReplaces) {
    ChmRedWineMachine* machine = build();
    machine->activeMachine(0);
    stepSeconds(1.0f);
    const int first = sound(machine, 0);
    ASSERT_TRUE(isPlaying(first));
    machine->activeMachine(0);
    EXPECT_FALSE(isPlaying(first));
    expectPouring(machine, 0);
    EXPECT_NE(sound(machine, 0), first);
    stepSeconds(3.9f);
    expectPouring(machine, 0);
    stepSeconds(0.2f);
    expectFull(machine, 0);
}

// A "play" of no length pours at time scale 1, logged.
class ChmRedWineNoLengthTest : public ChmRedWineMachineTest {
protected:
    StationTables tables() const override {
        StationTables t = ChmRedWineMachineTest::tables();
        t.files.emplace_back(
            "res/AllRes/Spine/RedWine/hongjiu1.json",
            R"({"bounds": [-22, 0, 44, 120], "animations": [{"name": "play", "duration": 0},)"
            R"( {"name": "daiji", "duration": 1.0}, {"name": "play1", "duration": 0.5}]})");
        return t;
    }
};

TEST_F(ChmRedWineNoLengthTest, APourOfNoLengthRunsAtScaleOneAndIsLogged) {
    ChmRedWineMachine* machine = build();
    machine->activeMachine(0);
    EXPECT_FLOAT_EQ(cup(machine, 0)->getTimeScale(), 1.0f);
    EXPECT_TRUE(Log::capturedContains("a pour of no length runs at time scale 1"));
    stepSeconds(0.05f);
    expectFull(machine, 0);
}

}  // namespace events_test
