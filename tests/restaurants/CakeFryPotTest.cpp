#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/cake/CakeFryPot.h"

using namespace engine;

namespace {

constexpr int kCake = 8;
constexpr int kFryer = CakeFryPot::kEquipment;
constexpr int kRaw = 1190;
constexpr int kCooked = 1191;

// Two slots, then three; "time" 2.7 counts as 2 s.
const char* const kFacility = R"([
  {"sid": 8, "ID": 2059, "name": "Plates", "lv": [{"time": 0, "num": 4}]},
  {"sid": 8, "ID": 2062, "name": "Deep fryer",
   "lv": [{"time": 2, "num": 2}, {"time": 2.7, "num": 3}, {"time": 1, "num": 3}]}
])";

std::string cake(int n) {
    return "AllRes/Picture/Gameshop/8/cake" + std::to_string(n) + ".png";
}

}  // namespace

// The fryer on the sample tree's layout and oil skeletons, with the pan foods from 1190 ("wt" 8 raw, 10
// cooked, 1 quick), owned at level 0 unless a test says otherwise.
class CakeFryPotTest : public PanTest {
protected:
    StationTables tables() const override {
        StationTables t = panTables(
            kCake, {{kRaw, kFryer, 2059, 8.0f, 10.0f, 1.0f}}, kFacility,
            {"res/GameScene/Scene/CakeScene/CakeFryPot/CakeFryPot.csb.json",
             "res/AllRes/Spine/CakeFryPot/youzha.json", "res/AllRes/Spine/CakeFryPot/youzhalose.json"},
            {2059, kFryer});
        t.files.emplace_back("res/AllRes/voice/Chips.ogg", "");
        return t;
    }

    CakeFryPot* makeFryer() { return place(CakeFryPot::create(kCake, kChapter, kFryer)); }

    ImageView* food(int slot) { return slotNode<ImageView>("Material_Image%d", slot); }
    ImageView* cover(int slot) { return slotNode<ImageView>("Cover_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("Fry_LoadingBar%d", slot); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }
    // The frying and the burning oil of a slot, null when the slot has none.
    SkeletonAnimation* oil(int slot, size_t which) {
        const auto& held = slotNode<Node>("MaterialEffect_Node%d", slot)->getChildren();
        return which < held.size() ? dynamic_cast<SkeletonAnimation*>(held[which]) : nullptr;
    }
    bool frying(int slot) { return oil(slot, 0)->isVisible() && !oil(slot, 1)->isVisible(); }
    bool burning(int slot) { return !oil(slot, 0)->isVisible() && oil(slot, 1)->isVisible(); }
    bool noOil(int slot) { return !oil(slot, 0)->isVisible() && !oil(slot, 1)->isVisible(); }

    static int status(CakeFryPot* fryer, int item) {
        return recordInt(fryer->getMeatData(), item, "Materialstatus");
    }
    static int sound(CakeFryPot* fryer, int item) { return recordInt(fryer->getMeatData(), item, "audioid"); }
    static float total(CakeFryPot* fryer, int item) {
        return recordFloat(fryer->getMeatData(), item, "totalwaittime");
    }
    static float left(CakeFryPot* fryer, int item) {
        return recordFloat(fryer->getMeatData(), item, "waittime");
    }
};

// Not owned, the fryer still stands with its three covers and takes nothing; owned, its level opens its
// slots, each with its oil skeletons, the others keep their covers. Every bar shows from the start.
TEST_F(CakeFryPotTest, ItsLevelOpensSlotsUnderCoversAndNotOwnedItStandsCoveredRefusingAll) {
    struct Case {
        int level;
        int usable;
        float time;
    };
    for (const Case& c : {Case{-1, 0, -1.0f}, Case{0, 2, 2.0f}, Case{1, 3, 2.0f}}) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(kFryer, c.level);
        m_jumps.clear();
        CakeFryPot* fryer = makeFryer();
        ASSERT_NE(fryer, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(cover(slot)->isVisible(), slot >= c.usable);
            EXPECT_TRUE(bar(slot)->isVisible());
            EXPECT_FALSE(food(slot)->isVisible());
            EXPECT_EQ(food(slot)->getTag(), -1);
            if (slot < c.usable) {
                ASSERT_NE(oil(slot, 1), nullptr);
                EXPECT_TRUE(noOil(slot));
                EXPECT_EQ(oil(slot, 0)->getCurrent(0)->getAnimationName(), "play");
                EXPECT_TRUE(oil(slot, 1)->getCurrent(0)->getLoop());
            } else {
                EXPECT_EQ(oil(slot, 0), nullptr);
            }
        }
        for (int food : {kRaw, kRaw, kRaw, kRaw + 5}) fryer->addMaterial(kCake, food);
        EXPECT_EQ(fryer->getMeatData().size(), static_cast<size_t>(c.usable));
        if (c.usable > 0) {
            EXPECT_FLOAT_EQ(total(fryer, 0), 8.0f - c.time);
        }
        EXPECT_TRUE(m_jumps.empty());
        fryer->removeFromParent();
    }
}

// The picture follows the stage, the player's level of the food and the slot: raw the same in every slot,
// cooked and burnt the slot's own; a level past the table shows its last pictures.
TEST_F(CakeFryPotTest, APictureByStageFoodLevelAndSlot) {
    setEquipmentLevel(kFryer, 1);
    struct Case {
        int level;
        int raw;
        int cooked;  // slot 1's; the next slots the next pictures
        int burnt;
    };
    for (const Case& c :
         {Case{0, 46, 49, 58}, Case{1, 47, 52, 61}, Case{2, 48, 55, 64}, Case{6, 48, 55, 64}}) {
        SCOPED_TRACE(c.level);
        setFoodLevel(kRaw, c.level);
        CakeFryPot* fryer = makeFryer();
        for (int slot = 0; slot < 3; ++slot) fryer->addMaterial(kCake, kRaw);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(food(slot)->getPictureName(), cake(c.raw));
            EXPECT_TRUE(food(slot)->isUnifySizeEnabled());
            EXPECT_EQ(bar(slot)->getPictureName(), cake(44));
            EXPECT_TRUE(frying(slot));
        }
        ASSERT_TRUE(stepUntil([&] { return status(fryer, 2) == 1; }, 6.2f));
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(food(slot)->getPictureName(), cake(c.cooked + slot));
            EXPECT_EQ(food(slot)->getTag(), kCooked);
            EXPECT_EQ(bar(slot)->getPictureName(), cake(45));
            EXPECT_TRUE(frying(slot));
        }
        ASSERT_TRUE(stepUntil([&] { return status(fryer, 2) == 2; }, 8.2f));
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(food(slot)->getPictureName(), cake(c.burnt + slot));
            EXPECT_EQ(bar(slot)->getPictureName(), cake(44));
            EXPECT_TRUE(burning(slot));
        }
        fryer->removeFromParent();
    }
}

// "voice/Chips" goes on from raw through cooked; at burnt it stops for "voice/Steak_Heating_Fail", kept as
// the slot's sound, which a delivery stops.
TEST_F(CakeFryPotTest, TheChipsLoopRunsThroughCookedAndGivesWayToTheFailLoopAtBurnt) {
    CakeFryPot* fryer = makeFryer();
    fryer->addMaterial(kCake, kRaw + 12);
    const int chips = sound(fryer, 0);
    EXPECT_EQ(soundOf(chips), "voice/Chips");
    ASSERT_TRUE(stepUntil([&] { return status(fryer, 0) == 1; }, 0.2f));
    EXPECT_EQ(sound(fryer, 0), chips);
    EXPECT_TRUE(isPlaying(chips));
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    ASSERT_TRUE(stepUntil([&] { return status(fryer, 0) == 2; }, 8.2f));
    EXPECT_FALSE(isPlaying(chips));
    const int fail = sound(fryer, 0);
    EXPECT_EQ(soundOf(fail), "voice/Steak_Heating_Fail");
    EXPECT_TRUE(isPlaying(fail));
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    fryer->touchMaterial(0);
    fryer->removeMaterial(0);
    EXPECT_FALSE(isPlaying(fail));
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_EQ(food(0)->getTag(), -1);
    EXPECT_TRUE(noOil(0));
    EXPECT_FALSE(cover(0)->isVisible());
}

// A raw food lifted out keeps its picture and its oil; a cooked one shows the slot's lifted picture over
// no oil until it is delivered, or has flown back and fries on in the slot's picture.
TEST_F(CakeFryPotTest, ALiftedRawFoodChangesNothingAndACookedOneShowsItsLiftedPicture) {
    setEquipmentLevel(kFryer, 1);
    setFoodLevel(kRaw, 1);
    setFoodLevel(kRaw + 12, 1);
    CakeFryPot* fryer = makeFryer();
    fryer->addMaterial(kCake, kRaw);
    fryer->touchMaterial(0);
    EXPECT_EQ(food(0)->getPictureName(), cake(47));
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(frying(0));
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isPaused(sound(fryer, 0)));
    fryer->fallingToMachine(pickUpFood(kCake, kRaw, Vec2(400.0f, 300.0f)), 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());

    for (const bool delivered : {false, true}) {
        SCOPED_TRACE(delivered ? "delivered" : "flown back");
        for (int i = 0; i < 2; ++i) fryer->addMaterial(kCake, kRaw + 12);
        ASSERT_TRUE(stepUntil([&] { return status(fryer, 2) == 1; }, 0.2f));
        fryer->touchMaterial(2);
        EXPECT_EQ(food(2)->getPictureName(), cake(185));
        EXPECT_TRUE(food(2)->isVisible());
        EXPECT_TRUE(noOil(2));
        EXPECT_FALSE(slotNode<ParticleSystem>("Particle_%d", 2)->isVisible());
        stepSeconds(0.3f);
        EXPECT_EQ(food(2)->getPictureName(), cake(185));
        if (delivered) {
            fryer->removeMaterial(2);
            EXPECT_FALSE(food(2)->isVisible());
            EXPECT_TRUE(noOil(2));
        } else {
            fryer->fallingToMachine(pickUpFood(kCake, kCooked, Vec2(400.0f, 300.0f)), 2);
            stepSeconds(0.5f);
            EXPECT_EQ(food(2)->getPictureName(), cake(54));
            EXPECT_TRUE(frying(2));
            EXPECT_TRUE(isPlaying(sound(fryer, 2)));
        }
        for (int item = static_cast<int>(fryer->getMeatData().size()) - 1; item >= 1; --item) {
            fryer->touchMaterial(item);
            fryer->removeMaterial(item);
        }
    }
    // Burnt, the lifted picture is the slot's burnt one.
    fryer->addMaterial(kCake, kRaw + 12);
    ASSERT_TRUE(stepUntil([&] { return status(fryer, 1) == 2; }, 8.4f));
    fryer->touchMaterial(1);
    EXPECT_EQ(food(1)->getPictureName(), cake(187));
    EXPECT_TRUE(noOil(1));
}

// At "Gt8_20_3" both stages take 1 s and burning posts nothing of its own; at "Gt8_20_10" only the raw
// one; at "Gt8_20_5" burning posts "Gt8_20_6" and the fail loop still starts.
TEST_F(CakeFryPotTest, TheTutorialShortensItsStagesAndHearsThemCookAndBurn) {
    struct Case {
        const char* guide;
        float cookedWait;
        const char* cooked;
    };
    for (const Case& c : {Case{"Gt8_20_3", 1.0f, "Gt8_20_4"}, Case{"Gt8_20_10", 8.0f, "Gt8_20_11"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        CakeFryPot* fryer = makeFryer();
        fryer->addMaterial(kCake, kRaw);
        EXPECT_FLOAT_EQ(total(fryer, 0), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(fryer, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(fryer, 0), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.cooked});
        fryer->removeFromParent();
    }
    m_guideKeys.clear();
    setGuide("Gt8_20_3");
    CakeFryPot* fryer = makeFryer();
    fryer->addMaterial(kCake, kRaw);
    ASSERT_TRUE(stepUntil([&] { return status(fryer, 0) == 1; }, 1.2f));
    setGuide("Gt8_20_5");
    ASSERT_TRUE(stepUntil([&] { return status(fryer, 0) == 2; }, 1.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt8_20_4", "Gt8_20_6"}));
    EXPECT_EQ(soundOf(sound(fryer, 0)), "voice/Steak_Heating_Fail");
    EXPECT_TRUE(isPlaying(sound(fryer, 0)));
    EXPECT_FLOAT_EQ(fryer->getGuideTime(5.0f), -1.0f);
    setGuide("Gt8_20_3");
    EXPECT_FLOAT_EQ(fryer->getGuideTime(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(fryer->getGuideTime(0.0f), -1.0f);
}

// Three foods, the third lifted; the first leaves for another station meanwhile, which frees its slot at
// once. The drop and the fly-back still reach the lifted food.
TEST_F(CakeFryPotTest, AFoodHandedOnDuringADragFreesItsSlotAndTheDragStaysWithItsFood) {
    setEquipmentLevel(kFryer, 1);
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "dropped nowhere");
        m_jumps.clear();
        CakeFryPot* fryer = makeFryer();
        fryer->addMaterial(kCake, kRaw + 6);  // 1 s less 2: handed on at the first tick
        fryer->addMaterial(kCake, kRaw + 3);
        fryer->addMaterial(kCake, kRaw);
        const int leavingSound = sound(fryer, 0);
        const int lifted = sound(fryer, 2);
        fryer->touchMaterial(2);
        ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 0.2f));
        EXPECT_EQ(m_jumps, std::vector<int>{kRaw + 6});
        EXPECT_EQ(food(0)->getTag(), -1);
        EXPECT_FALSE(food(0)->isVisible());
        EXPECT_TRUE(noOil(0));
        EXPECT_FALSE(isPlaying(leavingSound));
        EXPECT_EQ(fryer->getMachineFreeindex(), 0);
        ASSERT_EQ(foodsOf(fryer->getMeatData()), (std::vector<int>{kRaw + 3, kRaw}));
        if (used) {
            fryer->removeMaterial(2);
            EXPECT_EQ(foodsOf(fryer->getMeatData()), std::vector<int>{kRaw + 3});
            EXPECT_EQ(food(2)->getTag(), -1);
            EXPECT_FALSE(isPlaying(lifted));
        } else {
            const float standing = left(fryer, 1);
            fryer->fallingToMachine(pickUpFood(kCake, kRaw, Vec2(400.0f, 300.0f)), 2);
            stepSeconds(0.5f);
            EXPECT_TRUE(m_dragPanel->getChildren().empty());
            EXPECT_NE(panel(2)->getPosition(), MachineParking::parkingPoint());
            EXPECT_TRUE(frying(2));
            EXPECT_TRUE(isPlaying(lifted));
            stepSeconds(0.3f);
            EXPECT_LT(left(fryer, 1), standing);
        }
        fryer->removeFromParent();
    }
}
