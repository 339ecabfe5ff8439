/*
 * Drives the pizza tray through its own calls on the sample layout and checks what each leaves in
 * a slot: the holder's tag, visibility and child picture, the hit box's position, the steam and
 * the sounds. build() has to come first in a test, because it sets the m_tray pointer that
 * holder(), box() and steam() read. A slot goes from free to filled, may be lent out by a touch,
 * and is then either given back or emptied; the tests follow that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pizza/PizzaKeepHot.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPizza = 9;
constexpr int kTray = 2068;
constexpr int kSalami = 4646;
constexpr int kHam = 4648;

}  // namespace

// The pizza tray on the sample tree's layout, tables and pictures: "num" 2, 3 and 3 at levels 0 to 2, its
// "cids" the three baked pizzas (not the burnt one, 4704); everything owned at level 0.
class PizzaKeepHotTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPizza;
        tables.food = sampleText("res/AllRes/Data/food.json");
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.pictureLayouts = sampleText("res/AllRes/Data/9/9.json");
        tables.sampleFiles = {"res/GameScene/Scene/Pizza/PizzaKeepHot/PizzaKeepHot.csb.json",
                              "res/AllRes/Picture/Gameshop/9/Gameshop9.plist.json"};
        for (const char* sound : {"In_Plate", "Food_Click"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kTray};
        tables.foods = {1192, 1193, 1194, 1195, 1196, 1197, 1198, 1201, 4704};
        return tables;
    }

    // Clears the panel first so that one test can build several trays in a loop; nodes read from
    // an earlier tray must not be used afterwards. The level is set before create() because the
    // number of open slots depends on it.
    PizzaKeepHot* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kTray, level);
        m_tray = place(PizzaKeepHot::create(kPizza, 1, kTray));
        return m_tray;
    }
    Node* holder(int slot) const { return m_tray->getOperateMaterialVec()->at(static_cast<size_t>(slot)); }
    Node* box(int slot) const { return m_tray->getCollisionVec()->at(static_cast<size_t>(slot)); }
    // n is the number in the layout's node name, one more than the slot index: slot 0 has
    // Lock_Image1, Material_Image1 and Particle_1.
    Node* named(const char* pattern, int n) const {
        return UiManager::GetChildByName(m_tray, std::string(pattern) + std::to_string(n));
    }
    ParticleSystem* steam(int n) const { return dynamic_cast<ParticleSystem*>(named("Particle_", n)); }

    PizzaKeepHot* m_tray = nullptr;
};

TEST_F(PizzaKeepHotTest, OnlyTheOpenSlotsAreListedTheirLocksHidden) {
    struct Case {
        int level;
        size_t slots;
    };
    // At level -1 the tray is still created but lists no slot, so the rest of the loop body runs
    // for it too.
    for (const Case& c : {Case{-1, 0}, Case{0, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        EXPECT_EQ(m_tray->getOperateMaterialImgVec(), nullptr);
        ASSERT_EQ(m_tray->getOperateMaterialVec()->size(), c.slots);
        EXPECT_EQ(m_tray->getCollisionVec()->size(), c.slots);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            // With 2 slots, n = 1 and 2 are open and n = 3 keeps its lock showing.
            const bool open = static_cast<size_t>(n) <= c.slots;
            EXPECT_EQ(named("Lock_Image", n)->isVisible(), !open);
            EXPECT_EQ(named("Material_Image", n)->getTag(), -1);
            EXPECT_FALSE(steam(n)->isActive());
        }
        // The slot count is also the first index past the open slots: with 2 open, index 2 is
        // refused although the layout has a third place.
        EXPECT_FALSE(m_tray->addMaterial(kPizza, kSalami, static_cast<int>(c.slots)));
    }
}

TEST_F(PizzaKeepHotTest, APizzaGoesIntoItsHolderAsAPictureOfItsOwn) {
    build();
    AudioEngine::clearCalls();
    ASSERT_TRUE(m_tray->addMaterial(kPizza, kSalami, 1));
    EXPECT_TRUE(holder(1)->isVisible());
    EXPECT_EQ(holder(1)->getTag(), kSalami);
    ASSERT_EQ(holder(1)->getChildren().size(), 1u);
    EXPECT_EQ(holder(1)->getChildren().front()->getTag(), kSalami);
    EXPECT_TRUE(steam(2)->isVisible());
    EXPECT_TRUE(steam(2)->isActive());
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    EXPECT_FALSE(m_tray->getMachineisfree(1));
    // A taken slot, a food outside "cids" (the burnt pizza, a topping), another shop's food are refused.
    for (int food : {kHam, 4704, 1192}) EXPECT_FALSE(m_tray->addMaterial(kPizza, food, food == kHam ? 1 : 0));
    // Slot 0 is free and the tray takes ham from its own shop, so only the shop id can cause this
    // refusal.
    EXPECT_FALSE(m_tray->addMaterial(2, kHam, 0));
    EXPECT_TRUE(m_tray->getMachineisfree(0));
}

TEST_F(PizzaKeepHotTest, ALentOutPizzaKeepsItsTagAnEmptiedSlotStaysHiddenAndChildless) {
    build();
    ASSERT_TRUE(m_tray->addMaterial(kPizza, kSalami, 0));
    // Read before the touch, which moves the box away.
    const Vec2 home = box(0)->getPosition();
    AudioEngine::clearCalls();
    m_tray->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/Food_Click"), 1);
    EXPECT_FALSE(holder(0)->isVisible());
    EXPECT_EQ(holder(0)->getTag(), kSalami);
    EXPECT_EQ(holder(0)->getChildren().size(), 1u);
    EXPECT_FALSE(steam(1)->isActive());
    EXPECT_EQ(box(0)->getPosition(), MachineParking::parkingPoint());
    // Hidden does not mean free: the lent pizza keeps its slot reserved, so it has a place to
    // return to.
    EXPECT_FALSE(m_tray->getMachineisfree(0));
    EXPECT_FALSE(m_tray->addMaterial(kPizza, kHam, 0));

    // Given back, it lands where it was.
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/9/dish4646.png", Vec2(400, 400));
    m_tray->fallingToMachine(dragged, 0);
    // Lets the flight back finish; the checks below hold only after the landing.
    stepSeconds(1.0f);
    EXPECT_TRUE(holder(0)->isVisible());
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_TRUE(steam(1)->isActive());
    // The calls were cleared after the pizza was added, so this one play belongs to the landing.
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);

    m_tray->touchMaterial(0);
    m_tray->removeMaterial(0);
    EXPECT_TRUE(m_tray->getMachineisfree(0));
    EXPECT_FALSE(holder(0)->isVisible());
    EXPECT_TRUE(holder(0)->getChildren().empty());
    // The box returns home even though the slot is now empty, while the holder stays hidden until
    // the next pizza.
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_FALSE(steam(1)->isActive());
    ASSERT_TRUE(m_tray->addMaterial(kPizza, kHam, 0));
    // One child, not two: the salami picture is gone before the ham's is added.
    EXPECT_EQ(holder(0)->getChildren().size(), 1u);
}

TEST_F(PizzaKeepHotTest, OnlyTheSalamiPizzaOnTheFirstSlotMovesTheTutorialOn) {
    struct Case {
        int food;
        int slot;
        bool posts;
    };
    // The first two cases each miss one condition, the food or the slot; only the third meets
    // both.
    for (const Case& c : {Case{kHam, 0, false}, Case{kSalami, 1, false}, Case{kSalami, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.food) + " " + std::to_string(c.slot));
        build();
        setGuide("Gt9_8_5_1");
        // Cleared after the guide is set, so that only keys posted by addMaterial are compared.
        m_guideKeys.clear();
        // The tray takes it either way.
        EXPECT_TRUE(m_tray->addMaterial(kPizza, c.food, c.slot));
        EXPECT_EQ(m_guideKeys, c.posts ? std::vector<std::string>{"Gt9_8_6"} : std::vector<std::string>{});
    }
}

// The same tray with no picture layouts: a pizza that cannot be drawn is refused.
class PizzaKeepHotWithoutPicturesTest : public PizzaKeepHotTest {
protected:
    // Changes only the layouts, so the refusal below cannot come from the food, the shop or the
    // slot, which are the same as in an add that succeeds above.
    StationTables tables() const override {
        StationTables tables = PizzaKeepHotTest::tables();
        tables.pictureLayouts = "[]";
        return tables;
    }
};

TEST_F(PizzaKeepHotWithoutPicturesTest, APizzaWithoutAPictureIsRefusedAndTheSlotStaysFree) {
    build();
    AudioEngine::clearCalls();
    EXPECT_FALSE(m_tray->addMaterial(kPizza, kSalami, 0));
    // A refusal leaves nothing half done: no reserved slot, no child picture and no landing sound.
    EXPECT_TRUE(m_tray->getMachineisfree(0));
    EXPECT_TRUE(holder(0)->getChildren().empty());
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 0);
}
