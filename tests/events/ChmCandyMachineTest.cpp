#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChristmasStationTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmCandyMachine.h"
#include "level/machines/MachineParking.h"
#include "ui/UiManager.h"

using namespace engine;

namespace events_test {

// The candy machine at level 0 ("time" 2, three slots), the candy's "wt" 7 unless a suite says otherwise:
// a wait of 5 s. Counted down by 0.2 s in single precision, 25 ticks leave a hair above zero, so a candy of
// 5 s is done on the 26th tick; one of 2 s on the 10th.
class ChmCandyMachineTest : public ChristmasStationTest {
protected:
    ChmCandyMachine* build() { return place(ChmCandyMachine::create(kChristmas, 1, kCandyMachine)); }

    // The machine's 0.2 s ticks, counted from its creation.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) stepSeconds(0.2f);
    }
    // Starts the machine between two ticks; the first tick of the making follows.
    void start(ChmCandyMachine* machine) {
        stepSeconds(0.1f);
        machine->actionMachine();
        stepSeconds(0.1f);
    }
    static std::vector<int> statuses(ChmCandyMachine* machine) {
        std::vector<int> out;
        for (const Variant& record : machine->getSlotData())
            out.push_back(record.asMap().at("status").asInt());
        return out;
    }
    static const VariantMap& record(ChmCandyMachine* machine, int slot) {
        return machine->getSlotData().at(static_cast<size_t>(slot)).asMap();
    }
    static ImageView* candy(ChmCandyMachine* machine, int slot) {
        return machine->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    static Node* box(ChmCandyMachine* machine, int slot) {
        return machine->getCollisionVec()->at(static_cast<size_t>(slot));
    }
    static std::string animation(ChmCandyMachine* machine) { return animationOn(machine->skeleton()); }
};

TEST_F(ChmCandyMachineTest, ItsSlotsStartHiddenWithTheCandysIdAndAnUnownedMachineHasNone) {
    ChmCandyMachine* machine = build();
    ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), 3u);
    ASSERT_EQ(machine->getCollisionVec()->size(), 3u);
    EXPECT_EQ(machine->getOperateMaterialVec(), nullptr);
    EXPECT_EQ(machine->getCollision(), nullptr);
    EXPECT_EQ(animation(machine), "daiji");
    EXPECT_EQ(machine->skeleton()->getParent()->getName(), "Animation_Node");
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(candy(machine, slot)->isVisible());
        EXPECT_EQ(candy(machine, slot)->getTag(), kCandy);
        EXPECT_EQ(box(machine, slot)->getName(), "Collision_Panel" + std::to_string(slot + 1));
        EXPECT_EQ(record(machine, slot).at("totalwaittime").asFloat(), 5.0f);
    }
    machine->removeFromParent();

    setEquipmentLevel(kCandyMachine, -1);
    machine = build();
    EXPECT_TRUE(machine->getOperateMaterialImgVec()->empty());
    AudioEngine::clearCalls();
    machine->actionMachine();
    tick(30);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(animation(machine), "daiji");
}

// Untouched, three candies come a wait apart, each in the next slot, then the machine idles.
TEST_F(ChmCandyMachineTest, ThreeCandiesComeAWaitApartThenTheMachineIdles) {
    ChmCandyMachine* machine = build();
    tick(5);  // nothing is made before play begins
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 0, 0}));
    start(machine);
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(animation(machine), "play");
    const int firstLoop = record(machine, 0).at("audioid").asInt();
    EXPECT_EQ(soundOf(firstLoop), "voice/Make_Tea");
    EXPECT_EQ(machine->getMachineFreeindex(), -1);
    tick(24);  // 25 ticks
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 0, 0}));
    EXPECT_GT(record(machine, 0).at("waittime").asFloat(), 0.0f);
    EXPECT_FALSE(candy(machine, 0)->isVisible());
    tick();  // the 26th
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(candy(machine, 0)->isVisible());
    EXPECT_EQ(candy(machine, 0)->getTag(), kCandy);
    EXPECT_FALSE(isPlaying(firstLoop));
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_EQ(animation(machine), "play");
    tick(25);
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 1, 0}));
    tick();
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 2, 1}));
    tick(26);
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(animation(machine), "daiji");
    EXPECT_EQ(machine->getMachineFreeindex(), -1);
    tick(60);
    EXPECT_EQ(timesPlayed("voice/Make_Tea"), 3);
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 3);
    EXPECT_EQ(animation(machine), "daiji");
}

// Taking the first candy while the third is made starts nothing: slot 0 is made only after the third.
TEST_F(ChmCandyMachineTest, ACandyTakenWhileAnotherIsMadeWaitsForIt) {
    ChmCandyMachine* machine = build();
    start(machine);
    tick(51);
    ASSERT_EQ(statuses(machine), (std::vector<int>{2, 2, 1}));
    machine->touchMaterial(0);
    machine->removeMaterial(0);
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(candy(machine, 0)->isVisible());
    EXPECT_EQ(candy(machine, 0)->getTag(), -1);
    EXPECT_EQ(record(machine, 0).at("waittime").asFloat(), 5.0f);
    EXPECT_EQ(timesPlayed("voice/Make_Tea"), 3);
    tick(25);
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 2, 1}));
    tick();
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(timesPlayed("voice/Make_Tea"), 4);
}

// A pick hides the candy and parks its own slot's box only; dropped nowhere it flies back and stays ready.
TEST_F(ChmCandyMachineTest, APickParksItsSlotsBoxAndAFailedDropFliesBackReady) {
    ChmCandyMachine* machine = build();
    start(machine);
    tick(51);
    const Vec2 home = box(machine, 0)->getPosition();
    const Vec2 otherHome = box(machine, 1)->getPosition();
    AudioEngine::clearCalls();
    machine->touchMaterial(0);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"voice/Cup_pickUp.ogg"}));
    EXPECT_FALSE(candy(machine, 0)->isVisible());
    EXPECT_EQ(box(machine, 0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(box(machine, 1)->getPosition(), otherHome);

    ImageView* picture = candy(machine, 0);
    const Vec2 place = picture->getParent()->convertToWorldSpace(picture->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/14/piece1287.png", place + Vec2(0.0f, 300.0f));
    dragged->retain();
    machine->fallingToMachine(dragged, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(candy(machine, 0)->isVisible());
    EXPECT_EQ(box(machine, 0)->getPosition(), home);
    EXPECT_EQ(statuses(machine)[0], 2);
}

// A give-back to a slot the machine does not have has nothing to fly to: the picture goes at once.
TEST_F(ChmCandyMachineTest, AGiveBackToASlotItDoesNotHaveRemovesThePictureAtOnce) {
    ChmCandyMachine* machine = build();
    start(machine);
    tick(51);
    machine->touchMaterial(0);
    const std::vector<int> before = statuses(machine);
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/14/piece1287.png", Vec2(100.0f, 100.0f));
    dragged->retain();
    machine->fallingToMachine(dragged, ChmCandyMachine::kSlots);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_FALSE(candy(machine, 0)->isVisible());
    EXPECT_EQ(statuses(machine), before);
}

// A pause stops the countdown and the working sound; the skeleton plays on; a resume takes up both.
TEST_F(ChmCandyMachineTest, APauseKeepsTheTimeLeftAndPausesTheWorkingSound) {
    ChmCandyMachine* machine = build();
    start(machine);
    tick(9);
    const int loop = record(machine, 0).at("audioid").asInt();
    const float left = record(machine, 0).at("waittime").asFloat();
    EXPECT_NEAR(left, 3.0f, 1e-4f);
    machine->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    stepSeconds(4.0f);
    EXPECT_EQ(record(machine, 0).at("waittime").asFloat(), left);
    EXPECT_EQ(animation(machine), "play");
    machine->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    tick(15);
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 0, 0}));
    tick();
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 1, 0}));
}

class ChmCandyOfTimeTest : public ChmCandyMachineTest {
protected:
    std::string candyWait() const override { return "-1"; }
};

TEST_F(ChmCandyOfTimeTest, AWtOfMinusOneMakesACandyEveryTimeOfTheMachine) {
    ChmCandyMachine* machine = build();
    start(machine);
    tick(8);
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 0, 0}));
    tick();  // the 10th
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 1, 0}));
}

class ChmCandyWithoutWaitTest : public ChmCandyMachineTest {
protected:
    std::string candyWait() const override { return ""; }
};

// Nothing to make: the candy jumps on at once and no slot is used.
TEST_F(ChmCandyWithoutWaitTest, ACandyWithoutWtJumpsOnAndUsesNoSlot) {
    ChmCandyMachine* machine = build();
    AudioEngine::clearCalls();
    machine->actionMachine();
    EXPECT_EQ(m_jumps, (std::vector<int>{kCandy}));
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(animation(machine), "daiji");
}

}  // namespace events_test
