#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IndiaPanFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/india/IndiaFryingPan.h"

using namespace engine;

namespace {

constexpr int kPan = IndiaFryingPan::kEquipment;

}  // namespace

class IndiaFryingPanTest : public IndiaPanTest {
protected:
    IndiaFryingPan* makePan() { return place(IndiaFryingPan::create(kIndia, kChapter, kPan)); }
    static const VariantList& records(IndiaFryingPan* pan) { return pan->getMeatData(); }

    ImageView* curry(int slot) { return slotNode<ImageView>("Curry_Image%d", slot); }
    SkeletonAnimation* oil(int slot) {
        const auto& held = slotNode<Node>("ZhaNode%d", slot)->getChildren();
        return held.empty() ? nullptr : dynamic_cast<SkeletonAnimation*>(held.front());
    }
    // The slot's oil skeleton and curry picture both shown, or both hidden.
    bool filled(int slot) { return oil(slot)->isVisible() && curry(slot)->isVisible(); }
    bool empty(int slot) { return !oil(slot)->isVisible() && !curry(slot)->isVisible(); }
};

// Not owned, there is no curry pan at all; owned, it takes only its four foods, the chicken without a wait
// passing straight on, and every slot has its looping oil, hidden while empty.
TEST_F(IndiaFryingPanTest, NotOwnedThereIsNoPanOwnedItTakesOnlyItsFourFoods) {
    setEquipmentLevel(kPan, -1);
    EXPECT_EQ(IndiaFryingPan::create(kIndia, kChapter, kPan), nullptr);

    setEquipmentLevel(kPan, 0);
    IndiaFryingPan* pan = makePan();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->getCollision()->getName(), "Collision_Panel");
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_NE(oil(slot), nullptr);
        EXPECT_EQ(animationOn(oil(slot)), "play");
        EXPECT_TRUE(oil(slot)->getCurrent(0)->getLoop());
        EXPECT_TRUE(empty(slot));
    }
    struct Case {
        int food;
        bool taken;
    };
    for (const Case& c : {Case{1271, false}, Case{1272, false}, Case{1278, false}, Case{1275, false},
                          Case{1269, true}, Case{1270, true}, Case{1273, true}, Case{1274, true}}) {
        SCOPED_TRACE(c.food);
        EXPECT_EQ(pan->addMaterial(kIndia, c.food), c.taken);
    }
    EXPECT_EQ(m_jumps, std::vector<int>{1269});
    EXPECT_EQ(foodsOf(records(pan)), (std::vector<int>{1270, 1273, 1274}));
}

// The picture follows the raw material and the player's level of it, the same row at every stage; a level
// past the table takes its last entry, logged; a food of another origin keeps the slot's picture, logged.
// Heat shows raw and cooked, smoke burnt, the oil and the curry picture through all three stages.
TEST_F(IndiaFryingPanTest, APictureByRawMaterialAndItsLevelAtEveryStage) {
    struct Case {
        int origin;
        int food;
        int level;
        int raw, cooked, burnt;
    };
    for (const Case& c : {Case{1269, 1270, 2, 61, 67, 86}, Case{1273, 1273, 2, 58, 64, 83},
                          Case{1273, 1273, 0, 56, 62, 81}, Case{1269, 1270, 4, 61, 67, 86}}) {
        SCOPED_TRACE(std::to_string(c.origin) + " at level " + std::to_string(c.level));
        setFoodLevel(c.origin, c.level);
        IndiaFryingPan* pan = makePan();
        pan->addMaterial(kIndia, c.food);
        EXPECT_EQ(food(0)->getPictureName(), gameshop(c.raw));
        EXPECT_TRUE(heat(0)->isVisible());
        EXPECT_TRUE(filled(0));
        ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 6.2f));
        EXPECT_EQ(food(0)->getPictureName(), gameshop(c.cooked));
        EXPECT_TRUE(heat(0)->isVisible());
        EXPECT_FALSE(smoke(0)->isVisible());
        EXPECT_TRUE(filled(0));
        ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 2; }, 8.2f));
        EXPECT_EQ(food(0)->getPictureName(), gameshop(c.burnt));
        EXPECT_FALSE(heat(0)->isVisible());
        EXPECT_TRUE(smoke(0)->isVisible());
        EXPECT_TRUE(filled(0));
        EXPECT_EQ(Log::capturedContains("level 4 is outside"), c.level == 4);
        pan->removeFromParent();
    }

    IndiaFryingPan* pan = makePan();
    const std::string before = food(0)->getPictureName();
    pan->addMaterial(kIndia, 1274);
    EXPECT_EQ(food(0)->getPictureName(), before);
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(filled(0));
    EXPECT_TRUE(Log::capturedContains("no pictures for its origin 1274"));
}

// The boiling loop gives way to the cooked one at cooking, with the tip; a drag pauses the cooked loop and
// hides the food, its oil and curry, a drop nowhere brings them back with the loop; burnt, the fail loop
// takes over, and the slot empties when the curry is thrown away.
TEST_F(IndiaFryingPanTest, BoilingThenCookedLoopsPausedByADragAndTheSlotEmptiedWhenThrownAway) {
    IndiaFryingPan* pan = makePan();
    pan->addMaterial(kIndia, 1270);
    const int boiling = sound(records(pan), 0);
    EXPECT_EQ(soundOf(boiling), "voice/boil_seafood");
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 6.2f));
    EXPECT_FALSE(isPlaying(boiling));
    const int cooked = sound(records(pan), 0);
    EXPECT_EQ(soundOf(cooked), "voice/cooked_seafood");
    EXPECT_TRUE(isPlaying(cooked));
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());

    pan->touchMaterial(0);
    EXPECT_TRUE(isPaused(cooked));
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_TRUE(empty(0));
    EXPECT_FALSE(heat(0)->isVisible());
    pan->fallingToMachine(picked(), 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(isPlaying(cooked));
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(filled(0));
    EXPECT_TRUE(heat(0)->isVisible());

    // Pausing leaves the oil running.
    pan->pauseMachine();
    EXPECT_TRUE(isPaused(cooked));
    EXPECT_TRUE(oil(0)->isVisible());
    EXPECT_EQ(animationOn(oil(0)), "play");
    pan->resumeMachine();

    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 2; }, 8.2f));
    EXPECT_FALSE(isPlaying(cooked));
    const int fail = sound(records(pan), 0);
    EXPECT_EQ(soundOf(fail), "voice/Steak_Heating_Fail");
    EXPECT_TRUE(isPlaying(fail));
    pan->touchMaterial(0);
    pan->removeMaterial(0);
    EXPECT_FALSE(isPlaying(fail));
    EXPECT_TRUE(empty(0));
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_EQ(food(0)->getTag(), -1);
}

// The curry's tutorial steps are the baking pan's of chapter 1: quick at "Gt12_1_3" (both stages) and
// "Gt12_1_10" (the raw one), cooking posting "Gt12_1_4" or "Gt12_1_11", burning at "Gt12_1_5" "Gt12_1_6".
TEST_F(IndiaFryingPanTest, TheTutorialStepsOfTheFirstChapter) {
    struct Case {
        const char* guide;
        float burning;
        const char* cooked;
    };
    for (const Case& c : {Case{"Gt12_1_3", 1.0f, "Gt12_1_4"}, Case{"Gt12_1_10", 8.0f, "Gt12_1_11"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        IndiaFryingPan* pan = makePan();
        pan->addMaterial(kIndia, 1270);
        EXPECT_FLOAT_EQ(total(records(pan), 0), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(records(pan), 0), c.burning);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.cooked});
        pan->removeFromParent();
    }
    m_guideKeys.clear();
    setGuide("Gt12_1_3");
    IndiaFryingPan* pan = makePan();
    pan->addMaterial(kIndia, 1270);
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 1.2f));
    setGuide("Gt12_1_5");
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 2; }, 1.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt12_1_4", "Gt12_1_6"}));
}
