#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/cake/CakeOven.h"

using namespace engine;

namespace {

constexpr int kCake = 8;
constexpr int kOven = CakeOven::kEquipment;
constexpr int kRaw = 1190;
constexpr int kCooked = 1191;

const char* const kFacility = R"([
  {"sid": 8, "ID": 2059, "name": "Plates", "lv": [{"time": 0, "num": 4}]},
  {"sid": 8, "ID": 2061, "name": "Oven",
   "lv": [{"time": 2, "num": 2}, {"time": 2, "num": 3}, {"time": 1.5, "num": 3}]}
])";

std::string cake(int n) {
    return "AllRes/Picture/Gameshop/8/cake" + std::to_string(n) + ".png";
}
std::string machine(int n) {
    return "AllRes/Picture/Material/8/cake" + std::to_string(n) + ".png";
}

}  // namespace

// The oven on the sample tree's layout, with the pan foods from 1190 ("wt" 8 raw, 10 cooked, 1 quick),
// owned at level 0 unless a test says otherwise.
class CakeOvenTest : public PanTest {
protected:
    StationTables tables() const override {
        StationTables t =
            panTables(kCake, {{kRaw, kOven, 2059, 8.0f, 10.0f, 1.0f}}, kFacility,
                      {"res/GameScene/Scene/CakeScene/CakeOven/CakeOven.csb.json"}, {2059, kOven});
        t.files.emplace_back("res/AllRes/voice/Roast_Turkey.ogg", "");
        return t;
    }

    CakeOven* makeOven() { return place(CakeOven::create(kCake, kChapter, kOven)); }

    ImageView* food(int slot) { return slotNode<ImageView>("Material_Image%d", slot); }
    ImageView* closedDoor(int slot) { return slotNode<ImageView>("Cover_Image%d", slot); }
    ImageView* openDoor(int slot) { return slotNode<ImageView>("CoverOpen_Image%d", slot); }
    bool isOpen(int slot) { return openDoor(slot)->isVisible() && !closedDoor(slot)->isVisible(); }
    bool isClosed(int slot) { return !openDoor(slot)->isVisible() && closedDoor(slot)->isVisible(); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("LoadingBar%d", slot); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }

    static int status(CakeOven* oven, int item) {
        return recordInt(oven->getMeatData(), item, "Materialstatus");
    }
    static int sound(CakeOven* oven, int item) { return recordInt(oven->getMeatData(), item, "audioid"); }
    static float total(CakeOven* oven, int item) {
        return recordFloat(oven->getMeatData(), item, "totalwaittime");
    }
    static float left(CakeOven* oven, int item) { return recordFloat(oven->getMeatData(), item, "waittime"); }
};

// Not owned there is no oven. Its level picks the oven's and the doors' pictures (past the table the
// last) and opens its slots, each behind an open door; a slot past the count shows no door.
TEST_F(CakeOvenTest, ItsLevelGivesItsPicturesAndOpenSlotsAndNotOwnedThereIsNone) {
    setEquipmentLevel(kOven, -1);
    EXPECT_EQ(CakeOven::create(kCake, kChapter, kOven), nullptr);
    struct Case {
        int level;
        int usable;
        int first;  // the oven's picture; the doors' are 3 and 6 on
        float time;
    };
    for (const Case& c :
         {Case{0, 2, 15, 2.0f}, Case{1, 3, 16, 2.0f}, Case{2, 3, 17, 1.0f}, Case{4, 3, 17, 1.0f}}) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(kOven, c.level);
        CakeOven* oven = makeOven();
        ASSERT_NE(oven, nullptr);
        EXPECT_EQ(find<ImageView>("Machine_Image")->getPictureName(), machine(c.first));
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(closedDoor(slot)->getPictureName(), machine(c.first + 3));
            EXPECT_EQ(openDoor(slot)->getPictureName(), machine(c.first + 6));
            EXPECT_EQ(isOpen(slot), slot < c.usable);
            EXPECT_FALSE(closedDoor(slot)->isVisible());
            EXPECT_TRUE(bar(slot)->isVisible());
            EXPECT_EQ(food(slot)->getTag(), -1);
        }
        for (int i = 0; i < 4; ++i) oven->addMaterial(kCake, kRaw);
        EXPECT_EQ(oven->getMeatData().size(), static_cast<size_t>(c.usable));
        EXPECT_FLOAT_EQ(total(oven, 0), 8.0f - c.time);
        oven->removeFromParent();
    }
}

// A raw food closes its door and starts "voice/Roast_Turkey"; cooked, the door opens and the loop goes
// on; burnt, the loop stops and no other starts (the record keeps the stopped id); the door stays open,
// also after the delivery. The pictures follow the stage and the food's level, the same in every slot.
TEST_F(CakeOvenTest, TheDoorClosesOnARawFoodAndOpensWhenCookedAndABurntFoodIsSilent) {
    setEquipmentLevel(kOven, 1);
    struct Case {
        int level;
        int raw;
    };
    for (const Case& c : {Case{0, 27}, Case{1, 28}, Case{2, 29}, Case{5, 29}}) {
        SCOPED_TRACE(c.level);
        setFoodLevel(kRaw, c.level);
        CakeOven* oven = makeOven();
        oven->addMaterial(kCake, kRaw);
        oven->addMaterial(kCake, kRaw);
        const int loop = sound(oven, 1);
        EXPECT_EQ(soundOf(loop), "voice/Roast_Turkey");
        EXPECT_TRUE(isPlaying(loop));
        const int loops = timesPlayed("voice/Roast_Turkey");
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_TRUE(isClosed(slot));
            EXPECT_EQ(food(slot)->getPictureName(), cake(c.raw));
            EXPECT_EQ(bar(slot)->getPictureName(), cake(38));
        }
        EXPECT_TRUE(isOpen(2));
        ASSERT_TRUE(stepUntil([&] { return status(oven, 1) == 1; }, 6.2f));
        EXPECT_TRUE(isOpen(1));
        EXPECT_EQ(food(1)->getPictureName(), cake(c.raw + 3));
        EXPECT_EQ(food(1)->getTag(), kCooked);
        EXPECT_EQ(bar(1)->getPictureName(), cake(39));
        EXPECT_EQ(sound(oven, 1), loop);
        EXPECT_TRUE(isPlaying(loop));
        ASSERT_TRUE(stepUntil([&] { return status(oven, 1) == 2; }, 8.2f));
        EXPECT_TRUE(isOpen(1));
        EXPECT_EQ(food(1)->getPictureName(), cake(c.raw + 6));
        EXPECT_EQ(bar(1)->getPictureName(), cake(38));
        EXPECT_EQ(sound(oven, 1), loop);
        EXPECT_FALSE(isPlaying(loop));
        EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), loops);
        EXPECT_TRUE(slotNode<ParticleSystem>("Smoke_Particle%d", 1)->isVisible());
        oven->touchMaterial(1);
        oven->removeMaterial(1);
        EXPECT_TRUE(isOpen(1));
        EXPECT_FALSE(food(1)->isVisible());
        EXPECT_EQ(food(1)->getTag(), -1);
        oven->removeFromParent();
    }
}

// A dragged food's picture leaves the oven at any stage, while its slot stays taken; a refused drop shows
// it again when the flown picture lands, where it bakes on.
TEST_F(CakeOvenTest, ADraggedFoodsPictureHidesAndAFlyBackShowsItAgain) {
    setEquipmentLevel(kOven, 1);
    CakeOven* oven = makeOven();
    oven->addMaterial(kCake, kRaw);
    oven->addMaterial(kCake, kRaw + 12);
    ASSERT_TRUE(stepUntil([&] { return status(oven, 1) == 1; }, 0.2f));
    for (int item : {0, 1}) {
        SCOPED_TRACE(item);
        const float standing = left(oven, item);
        oven->touchMaterial(item);
        EXPECT_FALSE(food(item)->isVisible());
        EXPECT_EQ(panel(item)->getPosition(), MachineParking::parkingPoint());
        EXPECT_TRUE(isPaused(sound(oven, item)));
        EXPECT_EQ(oven->getMachineFreeindex(), 2);
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(left(oven, item), standing);
        oven->fallingToMachine(pickUpFood(kCake, kCooked, Vec2(400.0f, 300.0f)), item);
        stepSeconds(0.5f);
        EXPECT_TRUE(m_dragPanel->getChildren().empty());
        EXPECT_TRUE(food(item)->isVisible());
        EXPECT_NE(panel(item)->getPosition(), MachineParking::parkingPoint());
        EXPECT_TRUE(isPlaying(sound(oven, item)));
        stepSeconds(0.3f);
        EXPECT_LT(left(oven, item), standing);
    }
    // While one food is away, a new one takes the free slot, not the dragged one's.
    oven->touchMaterial(0);
    oven->addMaterial(kCake, kRaw);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 1, 2}));
}

// "Gt8_1_3" shortens both stages; "Gt8_1_10" and "Gt8_10_4" only the raw one; each hears the food baked;
// at "Gt8_1_5" burning posts "Gt8_1_6".
TEST_F(CakeOvenTest, TheTutorialShortensItsStagesAndHearsThemBakeAndBurn) {
    struct Case {
        const char* guide;
        float cookedWait;
        const char* cooked;
    };
    for (const Case& c : {Case{"Gt8_1_3", 1.0f, "Gt8_1_4"}, Case{"Gt8_1_10", 8.0f, "Gt8_1_11"},
                          Case{"Gt8_10_4", 8.0f, "Gt8_10_5"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        CakeOven* oven = makeOven();
        oven->addMaterial(kCake, kRaw);
        EXPECT_FLOAT_EQ(total(oven, 0), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(oven, 0), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.cooked});
        oven->removeFromParent();
    }
    m_guideKeys.clear();
    setGuide("Gt8_1_3");
    CakeOven* oven = makeOven();
    oven->addMaterial(kCake, kRaw);
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 1; }, 1.2f));
    setGuide("Gt8_1_5");
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 2; }, 1.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt8_1_4", "Gt8_1_6"}));
    EXPECT_FALSE(isPlaying(sound(oven, 0)));
    EXPECT_FLOAT_EQ(oven->getGuideTime(5.0f), -1.0f);
    setGuide("Gt8_1_3");
    EXPECT_FLOAT_EQ(oven->getGuideTime(5.0f), 1.0f);
}

// Three foods, the third dragged; the first leaves for another station meanwhile and frees its slot at
// once, door open. The drop and the fly-back still reach the dragged food.
TEST_F(CakeOvenTest, AFoodHandedOnDuringADragFreesItsSlotAndTheDragStaysWithItsFood) {
    setEquipmentLevel(kOven, 1);
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "dropped nowhere");
        m_jumps.clear();
        CakeOven* oven = makeOven();
        oven->addMaterial(kCake, kRaw + 6);  // 1 s less 2: handed on at the first tick
        oven->addMaterial(kCake, kRaw + 3);
        oven->addMaterial(kCake, kRaw);
        const int leavingSound = sound(oven, 0);
        const int dragged = sound(oven, 2);
        oven->touchMaterial(2);
        ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 0.2f));
        EXPECT_EQ(m_jumps, std::vector<int>{kRaw + 6});
        EXPECT_EQ(food(0)->getTag(), -1);
        EXPECT_FALSE(food(0)->isVisible());
        EXPECT_TRUE(isOpen(0));
        EXPECT_FALSE(isPlaying(leavingSound));
        ASSERT_EQ(foodsOf(oven->getMeatData()), (std::vector<int>{kRaw + 3, kRaw}));
        if (used) {
            oven->removeMaterial(2);
            EXPECT_EQ(foodsOf(oven->getMeatData()), std::vector<int>{kRaw + 3});
            EXPECT_TRUE(isOpen(2));
            EXPECT_FALSE(isPlaying(dragged));
        } else {
            oven->fallingToMachine(pickUpFood(kCake, kRaw, Vec2(400.0f, 300.0f)), 2);
            stepSeconds(0.5f);
            EXPECT_TRUE(m_dragPanel->getChildren().empty());
            EXPECT_TRUE(food(2)->isVisible());
            EXPECT_TRUE(isClosed(2));
            EXPECT_TRUE(isPlaying(dragged));
        }
        oven->removeFromParent();
    }
}
