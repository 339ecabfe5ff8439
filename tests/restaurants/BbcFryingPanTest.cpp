#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BbcPanFixture.h"
#include "level/machines/MachineParking.h"
#include "support/HostCalls.h"

using namespace engine;

// The grill pan's rules, which the skillet shares: every case runs on both pans.
class BbcFryingPanTest : public BbcPanTest, public testing::WithParamInterface<BbcPan> {};

INSTANTIATE_TEST_SUITE_P(Pans, BbcFryingPanTest, testing::Values(kGrillPan, kSkillet),
                         [](const testing::TestParamInfo<BbcPan>& info) {
                             return std::string(info.param.name);
                         });

// Its level opens the slots in order, each showing its usable place and its pan, the others their
// unusable place and no pan; "num" past three still gives three. Not owned, or with "num" 0, every slot is
// unusable. A food without "wt" goes straight on, but only while a usable slot is free.
TEST_P(BbcFryingPanTest, ItsLevelOpensItsSlotsAndOnlyAFreeUsableSlotTakesOrPassesAFood) {
    const BbcPan& pan = GetParam();
    struct Case {
        int level;
        int usable;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 2}, Case{2, 3}, Case{3, 0}}) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(pan.equipment, c.level);
        m_jumps.clear();
        PicturePan* machine = make(pan);
        ASSERT_NE(machine, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            const bool usable = slot < c.usable;
            EXPECT_EQ(placePicture(slot)->getPictureName(),
                      material(pan.usablePlace + 2 * slot + (usable ? 0 : 1)));
            EXPECT_EQ(smallPan(slot)->isVisible(), usable);
            EXPECT_TRUE(bar(slot)->isVisible());
            EXPECT_FALSE(food(slot)->isVisible());
            EXPECT_EQ(food(slot)->getTag(), -1);
            EXPECT_FALSE(effect(slot)->isVisible());
        }
        machine->addMaterial(kBbc, pan.base + 5);
        EXPECT_EQ(m_jumps, c.usable > 0 ? std::vector<int>{pan.base + 5} : std::vector<int>{});
        for (int i = 0; i < 4; ++i) machine->addMaterial(kBbc, pan.base);
        EXPECT_EQ(machine->getMeatData().size(), static_cast<size_t>(c.usable));
        m_jumps.clear();
        machine->addMaterial(kBbc, pan.base + 5);
        EXPECT_TRUE(m_jumps.empty());
        machine->removeFromParent();
    }
}

// The food's picture follows its stage and the player's level of its raw food, the same in every slot; a
// level past the table shows the last, logged. The bar is the raw and burnt one, or the cooked one; a burnt
// food stays, its bar at 0, smoking, its loop playing.
TEST_P(BbcFryingPanTest, APictureByStageAndFoodLevelAndABurntFoodStaysWithItsLoop) {
    const BbcPan& pan = GetParam();
    setEquipmentLevel(pan.equipment, 1);  // 6 s raw, 8 s cooked
    for (const int level : {0, 1, 2, 5}) {
        SCOPED_TRACE(level);
        setFoodLevel(pan.base, level);
        const int shown = std::min(level, 2);
        const int logged = testing_support::capturedLinesWith("outside its");
        PicturePan* machine = make(pan);
        machine->addMaterial(kBbc, pan.base);
        EXPECT_EQ(food(0)->getPictureName(), gameshop(pan.rawPicture + shown));
        EXPECT_TRUE(food(0)->isUnifySizeEnabled());
        EXPECT_EQ(bar(0)->getPictureName(), material(45));
        EXPECT_TRUE(effect(0)->isVisible());
        ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 6.2f));
        EXPECT_EQ(food(0)->getPictureName(), gameshop(pan.cookedPicture + shown));
        EXPECT_EQ(food(0)->getTag(), pan.base + 1);
        EXPECT_EQ(bar(0)->getPictureName(), material(44));
        EXPECT_TRUE(sparkle(0)->isVisible());
        EXPECT_FALSE(smoke(0)->isVisible());
        EXPECT_FALSE(effect(0)->isVisible());
        ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 2; }, 8.2f));
        EXPECT_EQ(food(0)->getPictureName(), gameshop(pan.burntPicture + shown));
        EXPECT_EQ(bar(0)->getPictureName(), material(45));
        stepSeconds(1.0f);
        EXPECT_EQ(status(machine, 0), 2);
        EXPECT_FLOAT_EQ(bar(0)->getPercent(), 0.0f);
        EXPECT_TRUE(smoke(0)->isVisible());
        EXPECT_FALSE(sparkle(0)->isVisible());
        EXPECT_EQ(soundOf(sound(machine, 0)), pan.burntLoop);
        EXPECT_TRUE(isPlaying(sound(machine, 0)));
        EXPECT_EQ(testing_support::capturedLinesWith("outside its") > logged, level > 2);
        machine->removeFromParent();
    }
}

// "wt" -1 waits the level's "time", at the add and at a stage change; a "wt" below it ends on the next
// tick, here handing the food on, which frees its slot at once; a due stage without "upid" stays, tried
// again every tick.
TEST_P(BbcFryingPanTest, WaitsFromTheLevelsTimeAndAFoodHandedOnFreesItsSlot) {
    const BbcPan& pan = GetParam();
    setEquipmentLevel(pan.equipment, 1);  // "time" 2.7: 2 s
    PicturePan* machine = make(pan);
    machine->addMaterial(kBbc, pan.base + 3);
    machine->addMaterial(kBbc, pan.base);
    machine->addMaterial(kBbc, pan.base + 6);  // 1 - 2 s
    EXPECT_FLOAT_EQ(total(machine, 0), 2.0f);
    EXPECT_FLOAT_EQ(total(machine, 1), 6.0f);
    EXPECT_FLOAT_EQ(total(machine, 2), -1.0f);
    const int leaving = sound(machine, 2);
    step(7);  // the first tick
    EXPECT_EQ(m_jumps, std::vector<int>{pan.base + 6});
    EXPECT_EQ(foodsOf(machine->getMeatData()), (std::vector<int>{pan.base + 3, pan.base}));
    EXPECT_EQ(food(2)->getTag(), -1);
    EXPECT_FALSE(food(2)->isVisible());
    EXPECT_FALSE(effect(2)->isVisible());
    EXPECT_FALSE(isPlaying(leaving));
    EXPECT_FLOAT_EQ(bar(2)->getPercent(), 0.0f);
    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 2.1f));
    EXPECT_FLOAT_EQ(total(machine, 0), 2.0f);

    machine->addMaterial(kBbc, pan.base + 15);  // due at once, and nothing follows it
    stepSeconds(1.0f);
    EXPECT_EQ(status(machine, 2), 0);
    EXPECT_EQ(m_jumps.size(), 1u);
    EXPECT_TRUE(isPlaying(sound(machine, 2)));
}

// With slot 1 free and slot 2 taken, a food goes into slot 1 and its record comes after slot 2's.
TEST_P(BbcFryingPanTest, SlotsFillInSlotOrderAndRecordsInFillingOrder) {
    const BbcPan& pan = GetParam();
    PicturePan* machine = make(pan);
    machine->addMaterial(kBbc, pan.base);
    machine->addMaterial(kBbc, pan.base + 12);
    machine->touchMaterial(0);
    machine->removeMaterial(0);
    machine->addMaterial(kBbc, pan.base + 10);
    EXPECT_EQ(indexesOf(machine->getMeatData()), (std::vector<int>{1, 0}));
    EXPECT_EQ(foodsOf(machine->getMeatData()), (std::vector<int>{pan.base + 12, pan.base + 10}));
    EXPECT_EQ(food(0)->getTag(), pan.base + 10);
}

// A drag freezes the wait and pauses the loop, hides the food and parks its hit panel; a raw food keeps
// its fry effect. A failed drop restarts both where they stood; a cooked food's landing shows the fry
// effect again; one that lands while the level is paused leaves its sound paused.
TEST_P(BbcFryingPanTest, ADragFreezesTheFoodAndAFailedDropRestartsItWhereItStood) {
    const BbcPan& pan = GetParam();
    PicturePan* machine = make(pan);
    machine->addMaterial(kBbc, pan.base);  // 6 s
    stepSeconds(1.0f);
    machine->touchMaterial(0);
    const float standing = left(machine, 0);
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isPaused(sound(machine, 0)));
    EXPECT_TRUE(effect(0)->isVisible());
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(left(machine, 0), standing);
    flyBack(machine, 0, pan.base);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isPlaying(sound(machine, 0)));
    EXPECT_LT(left(machine, 0), standing);

    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 6.0f));
    machine->touchMaterial(0);
    EXPECT_FALSE(effect(0)->isVisible());
    EXPECT_FALSE(sparkle(0)->isVisible());
    machine->pauseMachine();
    flyBack(machine, 0, pan.base + 1);
    EXPECT_TRUE(effect(0)->isVisible());
    EXPECT_TRUE(sparkle(0)->isVisible());
    EXPECT_TRUE(isPaused(sound(machine, 0)));
    machine->resumeMachine();
    EXPECT_TRUE(isPlaying(sound(machine, 0)));
}

// The food dragged stays the one a drop or a fly-back reaches when an earlier record leaves meanwhile.
TEST_P(BbcFryingPanTest, ARecordLeavingDuringADragLeavesTheDropWithTheDraggedFood) {
    const BbcPan& pan = GetParam();
    setEquipmentLevel(pan.equipment, 1);
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "dropped nowhere");
        m_jumps.clear();
        PicturePan* machine = make(pan);
        machine->addMaterial(kBbc, pan.base + 6);  // handed on at the first tick
        machine->addMaterial(kBbc, pan.base);
        const int dragged = sound(machine, 1);
        machine->touchMaterial(1);
        step(7);
        ASSERT_EQ(foodsOf(machine->getMeatData()), std::vector<int>{pan.base});
        if (used) {
            machine->removeMaterial(1);
            EXPECT_TRUE(machine->getMeatData().empty());
            EXPECT_EQ(food(1)->getTag(), -1);
            EXPECT_FALSE(isPlaying(dragged));
        } else {
            flyBack(machine, 1, pan.base);
            EXPECT_TRUE(food(1)->isVisible());
            EXPECT_NE(panel(1)->getPosition(), MachineParking::parkingPoint());
            EXPECT_TRUE(isPlaying(dragged));
        }
        machine->removeFromParent();
    }
}

// At the pan's quick step both stages take 1 s; at its other step only the raw one; each posts its next
// key once cooked, and burning at the burn step posts its own, the burnt loop playing all the same.
TEST_P(BbcFryingPanTest, TheTutorialShortensItsStagesAndHearsThemCookAndBurn) {
    const BbcPan& pan = GetParam();
    struct Case {
        const char* guide;
        float cookedWait;
        const char* posted;
    };
    for (const Case& c :
         {Case{pan.quickKey, 1.0f, pan.quickCooked}, Case{pan.quickRawKey, 8.0f, pan.quickRawCooked}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        PicturePan* machine = make(pan);
        machine->addMaterial(kBbc, pan.base);
        EXPECT_FLOAT_EQ(total(machine, 0), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(machine, 0), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posted});
        machine->removeFromParent();
    }
    m_guideKeys.clear();
    setGuide(pan.quickKey);
    PicturePan* machine = make(pan);
    machine->addMaterial(kBbc, pan.base);
    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 1.2f));
    setGuide(pan.burnKey);
    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 2; }, 1.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{pan.quickCooked, pan.burnPosted}));
    EXPECT_EQ(soundOf(sound(machine, 0)), pan.burntLoop);
    EXPECT_TRUE(isPlaying(sound(machine, 0)));
}

using BbcGrillPanTest = BbcPanTest;

// The grill's food sizzles from the add until it burns, then its fail loop takes over.
TEST_F(BbcGrillPanTest, TheHeatingLoopGoesOnWhenCookedAndGivesWayToTheFailLoopAtBurnt) {
    PicturePan* machine = make(kGrillPan);
    machine->addMaterial(kBbc, kGrillPan.base + 12);  // 1 - 2 s raw
    const int heating = sound(machine, 0);
    EXPECT_EQ(soundOf(heating), "voice/Steak_Heating");
    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 0.2f));
    EXPECT_EQ(sound(machine, 0), heating);
    EXPECT_TRUE(isPlaying(heating));
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 2; }, 8.2f));
    EXPECT_FALSE(isPlaying(heating));
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    EXPECT_EQ(soundOf(sound(machine, 0)), "voice/Steak_Heating_Fail");
}

// A stage of no wait shows an empty bar and ends on the next tick.
TEST_P(BbcFryingPanTest, AStageOfNoWaitShowsAnEmptyBarAndEndsOnTheNextTick) {
    const BbcPan& pan = GetParam();
    setEquipmentLevel(pan.equipment, 4);  // "time" 0
    PicturePan* machine = make(pan);
    machine->addMaterial(kBbc, pan.base + 13);  // 1 s, then a stage of 0 s
    ASSERT_TRUE(stepUntil([&] { return status(machine, 0) == 1; }, 1.2f));
    EXPECT_FLOAT_EQ(total(machine, 0), 0.0f);
    EXPECT_FLOAT_EQ(bar(0)->getPercent(), 0.0f);
    step(7);
    EXPECT_EQ(status(machine, 0), 2);
    EXPECT_FLOAT_EQ(bar(0)->getPercent(), 0.0f);
}
