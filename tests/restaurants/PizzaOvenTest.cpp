#include <gtest/gtest.h>

#include <string>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pizza/PizzaOven.h"

using namespace engine;

namespace {

constexpr int kPizza = 9;
constexpr int kOven = PizzaOven::kEquipment;
constexpr int kDish = 4710;

// The raw pizza bakes 6 s ("wt" 8, "time" 2) into 4710 when it holds 1201 and 1202, which burns after
// "time"; 4711 is a dish no station bakes.
const char* const kFoods = R"([
  {"sid": 9, "ID": 4703, "name": "Raw pizza", "did": 2067, "ct": 2, "wt": 8},
  {"sid": 9, "ID": 4704, "name": "Burnt pizza", "did": 2067, "ct": 2},
  {"sid": 9, "ID": 4710, "name": "Pizza", "did": 2067, "ct": 2, "wt": 6},
  {"sid": 9, "ID": 4711, "name": "Cold pizza", "ct": 2},
  {"sid": 9, "ID": 1201, "name": "Dough", "ct": 2},
  {"sid": 9, "ID": 1202, "name": "Cheese", "ct": 2},
  {"sid": 9, "ID": 1203, "name": "Olive", "ct": 2}
])";
const char* const kCompose = R"([{"sid": 9, "psid": 4710, "hecheng": [1201, 1202]},
  {"sid": 9, "psid": 4711, "hecheng": [1201, 1203]}])";
const char* const kFacility = R"([
  {"sid": 9, "ID": 2067, "name": "Oven", "lv": [{"time": 2, "num": 2}, {"time": 2, "num": 3}]}
])";

VariantList cheesePizza() {
    return VariantList{Variant(1201), Variant(1202)};
}

}  // namespace

// The oven on the sample tree's layout over foods of its own, owned at level 0 ("num" 2) unless a test says
// otherwise.
class PizzaOvenTest : public PanTest {
protected:
    StationTables tables() const override {
        StationTables t;
        t.shop = kPizza;
        t.food = kFoods;
        t.facility = kFacility;
        t.compose = kCompose;
        t.sampleFiles = {"res/GameScene/Scene/Pizza/PizzaOven/PizzaOven.csb.json",
                         "res/AllRes/Picture/Gameshop/9/Gameshop9.plist.json",
                         "res/AllRes/Picture/Material/9/Material9.plist.json"};
        for (const char* sound : {"Roast_Turkey", "Steak_Tips", "Steak_Fail_Tips"})
            t.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        t.files.emplace_back("audio-lengths.json", R"({"default": 1.0})");
        t.equipment = {kOven};
        t.foods = {1201, 1202, 1203};
        return t;
    }

    PizzaOven* makeOven() { return place(PizzaOven::create(kPizza, kChapter, kOven)); }

    Node* holder(int slot) { return slotNode<Node>("FoodNode%d", slot); }
    ImageView* closedDoor(int slot) { return slotNode<ImageView>("Door_Image%d", slot); }
    ImageView* openDoor(int slot) { return slotNode<ImageView>("DoorOpen_Image%d", slot); }
    bool isOpen(int slot) { return openDoor(slot)->isVisible() && !closedDoor(slot)->isVisible(); }
    bool isClosed(int slot) { return !openDoor(slot)->isVisible() && closedDoor(slot)->isVisible(); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }

    static int status(PizzaOven* oven, int item) {
        return recordInt(oven->getMeatData(), item, "Materialstatus");
    }
    static int sound(PizzaOven* oven, int item) { return recordInt(oven->getMeatData(), item, "audioid"); }
    static float total(PizzaOven* oven, int item) {
        return recordFloat(oven->getMeatData(), item, "totalwaittime");
    }
    static float left(PizzaOven* oven, int item) {
        return recordFloat(oven->getMeatData(), item, "waittime");
    }
};

// "num" 2 with two pizzas: a third is refused though slot 3 is free, and slot 3 shows no compartment. Only
// the raw pizza goes in, and a list that composes no dish a station bakes is refused. Not owned: none.
TEST_F(PizzaOvenTest, TakesRawPizzasOfADishIntoItsOpenSlotsOnly) {
    setEquipmentLevel(kOven, -1);
    EXPECT_EQ(PizzaOven::create(kPizza, kChapter, kOven), nullptr);
    setEquipmentLevel(kOven, 0);
    PizzaOven* oven = makeOven();
    ASSERT_NE(oven, nullptr);
    EXPECT_FALSE(slotNode<Node>("Machine_Image%d", 2)->isVisible());
    EXPECT_FALSE(slotNode<Node>("LoadingBar%d", 2)->isVisible());
    EXPECT_TRUE(isClosed(0));
    EXPECT_FALSE(closedDoor(2)->isVisible() || openDoor(2)->isVisible());
    EXPECT_FALSE(oven->addMaterial(kPizza, kDish, cheesePizza()));
    EXPECT_FALSE(oven->addMaterial(kPizza, PizzaOven::kRawPizza, VariantList{Variant(1201), Variant(1203)}));
    EXPECT_FALSE(oven->addMaterial(kPizza, PizzaOven::kRawPizza, VariantList{Variant(1203)}));
    EXPECT_TRUE(oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza()));
    EXPECT_TRUE(oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza()));
    EXPECT_FALSE(oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza()));
    EXPECT_EQ(oven->getMeatData().size(), 2u);
    EXPECT_EQ(oven->getMaterialVec(1), cheesePizza());
    EXPECT_FLOAT_EQ(total(oven, 0), 6.0f);
    EXPECT_EQ(soundOf(sound(oven, 0)), "voice/Roast_Turkey");
    EXPECT_EQ(holder(0)->getTag(), PizzaOven::kRawPizza);
    EXPECT_TRUE(slotNode<ImageView>("Bake_Image%d", 0)->isVisible());
}

// A baking pizza cannot be touched; baked, it is the dish behind an open door and can be; dragged, its burn
// countdown and loop stand still, and after a fly-back go on; left in, it burns into 4704, smokes and its
// loop stops.
TEST_F(PizzaOvenTest, BakesIntoTheComposedDishThenBurnsAndOnlyABakedOneIsTaken) {
    PizzaOven* oven = makeOven();
    oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza());
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isClosed(0));
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 1; }, 6.2f));
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(holder(0)->getTag(), kDish);
    EXPECT_TRUE(isOpen(0));
    EXPECT_FLOAT_EQ(total(oven, 0), 4.0f);
    EXPECT_EQ(slotNode<LoadingBar>("LoadingBar%d", 0)->getPictureName(),
              "AllRes/Picture/Material/9/pizza22.png");

    oven->touchMaterial(0);
    const float kept = left(oven, 0);
    EXPECT_FALSE(holder(0)->isVisible());
    EXPECT_TRUE(isPaused(sound(oven, 0)));
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(left(oven, 0), kept);
    oven->fallingToMachine(pickUpFood(kPizza, 1201, Vec2(400.0f, 300.0f)), 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(holder(0)->isVisible());
    EXPECT_TRUE(isPlaying(sound(oven, 0)));
    EXPECT_LT(left(oven, 0), kept);

    const int loop = sound(oven, 0);
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 2; }, 4.2f));
    EXPECT_EQ(holder(0)->getTag(), PizzaOven::kBurntPizza);
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_FALSE(slotNode<ImageView>("Bake_Image%d", 0)->isVisible());
    EXPECT_TRUE(slotNode<ParticleSystem>("Smoke_Particle%d", 0)->isVisible());
    ASSERT_EQ(holder(0)->getChildren().size(), 1u);
    EXPECT_EQ(holder(0)->getChildren().front()->getTag(), PizzaOven::kBurntPizza)
        << "no layout: an empty picture";
}

// Slot 2 emptied between slots 1 and 3: the next pizza goes there with its record last, and later drags use
// the shifted records. The first free door opens while a plate is carried and closes on a fly-back.
TEST_F(PizzaOvenTest, AnEmptiedSlotTakesTheNextPizzaAndTheFreeDoorHints) {
    setEquipmentLevel(kOven, 1);
    PizzaOven* oven = makeOven();
    oven->openFreeOven();
    EXPECT_TRUE(isOpen(0));
    oven->closeFreeOven();
    EXPECT_TRUE(isClosed(0));
    for (int n = 0; n < 3; ++n) oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza());
    ASSERT_TRUE(stepUntil([&] { return status(oven, 2) == 1; }, 6.2f));
    oven->touchMaterial(1);
    oven->removeMaterial(1);
    EXPECT_TRUE(isClosed(1));
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 2}));
    oven->openFreeOven();
    EXPECT_TRUE(isOpen(1));
    oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza());
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 2, 1}));
    oven->touchMaterial(1);
    oven->removeMaterial(1);
    EXPECT_EQ(holder(2)->getTag(), -1);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 1}));
}

// "Gt9_1_3": slot 1 posts "Gt9_1_4" at once and bakes in 1 s; at "Gt9_1_4" the burn wait is 1 s too and
// baking posts "Gt9_1_5". Into slot 2 under "Gt9_1_3" it bakes in 1 s as well, posting nothing. Pause holds
// countdowns and loops.
TEST_F(PizzaOvenTest, TutorialWaitsStepsAndPause) {
    setGuide("Gt9_1_3");
    PizzaOven* oven = makeOven();
    oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza());
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt9_1_4"}));
    EXPECT_FLOAT_EQ(total(oven, 0), 1.0f);
    setGuide("Gt9_1_3");
    oven->addMaterial(kPizza, PizzaOven::kRawPizza, cheesePizza());
    EXPECT_EQ(m_guideKeys.size(), 1u);
    EXPECT_FLOAT_EQ(total(oven, 1), 1.0f);

    oven->pauseMachine();
    stepSeconds(2.0f);
    for (int item = 0; item < 2; ++item) {
        EXPECT_FLOAT_EQ(left(oven, item), 1.0f);
        EXPECT_TRUE(isPaused(sound(oven, item)));
    }
    oven->resumeMachine();
    EXPECT_TRUE(isPlaying(sound(oven, 0)));
    EXPECT_TRUE(isPlaying(sound(oven, 1)));
    setGuide("Gt9_1_4");
    m_guideKeys.clear();
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 1; }, 1.2f));
    EXPECT_FLOAT_EQ(total(oven, 0), 1.0f);
    ASSERT_FALSE(m_guideKeys.empty());
    EXPECT_EQ(m_guideKeys.front(), "Gt9_1_5");
}
