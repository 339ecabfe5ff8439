#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelReadings.h"
#include "RestaurantSceneFixture.h"
#include "data/DataManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/pizza/PizzaAccessories.h"
#include "restaurants/pizza/PizzaColaMachine.h"
#include "restaurants/pizza/PizzaOven.h"
#include "restaurants/pizza/PizzaScene.h"
#include "restaurants/pizza/PizzaSlaver.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 9;
constexpr int kCola = 1191;
constexpr int kSalamiPizza = 4646;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<PizzaScene> {
    static PizzaAccessories* shelf(PizzaScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static PizzaSlaver* plates(PizzaScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static PizzaColaMachine* cola(PizzaScene* level) { return level->*(&LevelMembers::m_pcolamachine); }
    static PizzaOven* oven(PizzaScene* level) {
        return dynamic_cast<PizzaOven*>(level->*(&LevelMembers::m_poven));
    }
};

}  // namespace

// The pizza restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// pending: its customer orders the salami pizza 4646 and a cola 1191; a second customer wants colas once
// the first has gone.
class PizzaLevelTest : public RestaurantSceneFixture {
protected:
    PizzaLevelTest() : RestaurantSceneFixture(kShop, "Scene/Pizza/PizzaScene.csb") {}

    PizzaScene* enter() { return enterFactoryLevel<PizzaScene>(1); }
};

TEST_F(PizzaLevelTest, TheTutorialsRoadIsPlayedToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    PizzaScene* level = enter();
    ASSERT_NE(level, nullptr);
    PizzaOven* oven = LevelMembers::oven(level);
    PizzaColaMachine* cola = LevelMembers::cola(level);
    PizzaSlaver* plates = LevelMembers::plates(level);
    ASSERT_NE(oven, nullptr);
    ASSERT_NE(cola, nullptr);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 salami = centre(LevelMembers::shelf(level)->getCollisionVec()->at(5));
    const Vec2 plate = centre(plates->getCollisionVec()->at(0));
    const Vec2 ovenDoor = centre(oven->getCollision());
    const Vec2 cup = centre(cola->getCollisionVec()->at(0));
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());
    const auto baking = [oven] { return oven->getMeatData().size(); };
    // The oven's first pizza, at its slot's hit box; a slot has one only while it holds a pizza.
    const auto ovenSlot = [this, oven] { return centre(oven->getCollisionVec()->at(0)); };

    tap(anywhere);
    // The salami on plate 0's base makes a raw pizza, which goes into the oven, bakes and is left to burn.
    drag(salami, plate);
    ASSERT_EQ(m_guideKeys.size(), 3u);
    EXPECT_EQ(plates->getMaterialVec(0), (VariantList{PizzaSlaver::kBase, 1198}));
    drag(plate, ovenDoor);
    ASSERT_EQ(m_guideKeys.size(), 4u);
    EXPECT_EQ(baking(), 1u);
    EXPECT_EQ(plates->getMaterialVec(0), (VariantList{PizzaSlaver::kBase}));
    ASSERT_TRUE(keysUpTo(5));
    EXPECT_EQ(oven->getOperateMaterialVec()->at(0)->getTag(), kSalamiPizza);
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(7));
    EXPECT_EQ(oven->getOperateMaterialVec()->at(0)->getTag(), PizzaScene::kBurntPizza);
    // The burnt pizza goes into the trash.
    tap(anywhere);
    drag(ovenSlot(), trash);
    ASSERT_EQ(m_guideKeys.size(), 9u);
    EXPECT_EQ(baking(), 0u);
    // Again, baked and taken out in time: the pizza is served, then a cola the taps poured meanwhile.
    tap(anywhere);
    drag(salami, plate);
    drag(plate, ovenDoor);
    ASSERT_TRUE(keysUpTo(13));
    tap(anywhere);
    drag(ovenSlot(), diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(baking(), 0u);
    ASSERT_TRUE(keysUpTo(15));
    EXPECT_EQ(cola->getOperateAnivec()->at(0)->getTag(), kCola);
    tap(anywhere);
    drag(cup, diner);
    EXPECT_EQ(LevelMembers::served(level), 2);
    ASSERT_TRUE(keysUpTo(17));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(19));

    std::vector<std::string> keys;
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "7_1", "8", "9", "10", "11", "12", "12_1",
                            "13", "13_1", "14", "15", "16"})
        keys.push_back(std::string("Gt9_1_") + key);
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, kSalamiPizza) + data->getMaterialCost(kShop, kCola);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a cola or two; served each as the taps pour it again and paid, nobody is
    // left to come: the level is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == kCola;
        },
        30.0f));
    Customer* second = LevelMembers::customers(level).back();
    const VariantList order = *second->getDemondFood();
    ASSERT_FALSE(order.empty());
    ASSERT_LE(order.size(), 2u);
    SkeletonAnimation* glass = cola->getOperateAnivec()->at(0);
    for (const Variant& food : order) {
        ASSERT_EQ(food.asInt(), kCola);
        ASSERT_TRUE(stepUntil([glass] { return glass->getTag() == kCola; }, 10.0f));
        drag(cup, middle(second->getcustomerWorldRect()));
    }
    EXPECT_EQ(LevelMembers::served(level), 2 + static_cast<int>(order.size()));
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(
        level, firstBill + static_cast<int>(order.size()) * data->getMaterialCost(kShop, kCola), won));
    const int bill = won.bill;
    const int tip = won.tip;

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 9 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 9 and chapterid = 1"), "1");
    // The chapter's "unlock" list made the cola taps, the plates and the oven owned.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 9 and materialid in "
                        "(2065, 2066, 2067) and materiallv = 0"),
              "3");
    expectFirstChapterWonReported(bill + tip);
}
