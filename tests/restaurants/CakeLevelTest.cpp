#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelReadings.h"
#include "RestaurantSceneFixture.h"
#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/cake/CakeAccessories.h"
#include "restaurants/cake/CakeOven.h"
#include "restaurants/cake/CakeScene.h"
#include "restaurants/cake/CakeSlaver.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 8;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<CakeScene> {
    static CakeAccessories* shelf(CakeScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static CakeSlaver* plates(CakeScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static CakeOven* oven(CakeScene* level) { return level->*(&LevelMembers::m_poven); }
};

}  // namespace

// The cake shop's first chapter as the scene factory builds it on the sample tree, its tutorial pending:
// its customer orders the strawberry jam cake 4593; a second customer wants a tea once the first has gone.
class CakeLevelTest : public RestaurantSceneFixture {
protected:
    CakeLevelTest() : RestaurantSceneFixture(kShop, "Scene/CakeScene/CakeScene.csb") {}

    CakeScene* enter() { return enterFactoryLevel<CakeScene>(1); }

    Vec2 shelfItem(CakeScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
};

TEST_F(CakeLevelTest, TheTutorialsRoadIsPlayedToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    CakeScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(LevelMembers::oven(level), nullptr);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 batter = shelfItem(level, 5), strawberry = shelfItem(level, 0), jam = shelfItem(level, 9);
    const Vec2 oven = itemOf("CakeOven_Node", 0), plate = itemOf("CakeSlaver_Node", 0);
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());
    CakeSlaver* plates = LevelMembers::plates(level);
    const auto ovenFoods = [level] { return LevelMembers::oven(level)->getMeatData().size(); };

    tap(anywhere);
    // The batter is tapped into the oven, baked into the base, then left to burn and thrown away.
    tap(batter);
    ASSERT_EQ(ovenFoods(), 1u);
    ASSERT_TRUE(keysUpTo(4));
    EXPECT_EQ(LevelMembers::oven(level)->getOperateMaterialImgVec()->at(0)->getTag(), 1180);
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(6));
    EXPECT_EQ(LevelMembers::oven(level)->getOperateMaterialImgVec()->at(0)->getTag(), 1181);
    tap(anywhere);
    drag(oven, trash);
    ASSERT_EQ(m_guideKeys.size(), 8u);
    EXPECT_EQ(ovenFoods(), 0u);
    // Another one, baked, goes onto the first plate with the jam and the strawberry: the cake.
    tap(anywhere);
    tap(batter);
    ASSERT_TRUE(keysUpTo(11));
    drag(oven, plate);
    EXPECT_EQ(ovenFoods(), 0u);
    drag(jam, plate);
    drag(strawberry, plate);
    ASSERT_EQ(m_guideKeys.size(), 14u);
    EXPECT_EQ(plates->getOperateMaterialImgVec()->at(0)->getTag(), 4593);
    tap(anywhere);
    // The cake is served; the customer pays and its pile is collected.
    drag(plate, diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    ASSERT_TRUE(keysUpTo(16));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(18));

    std::vector<std::string> keys;
    for (int n = 1; n <= 18; ++n) keys.push_back("Gt8_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, 4593);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a tea; once served and paid, nobody is left to come: the level is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == 1166;
        },
        30.0f));
    drag(itemOf("CakeTeaTable_Node", 0),
         middle(LevelMembers::customers(level).back()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 2);
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(level, firstBill + data->getMaterialCost(kShop, 1166), won));
    const int bill = won.bill;
    const int tip = won.tip;

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 8 and chapterid = 1"), "1");
    // The chapter's "unlock" list made the tea maker, the plates, the tray and the oven owned.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 8 and materialid in "
                        "(2058, 2059, 2060, 2061) and materiallv = 0"),
              "4");
    expectFirstChapterWonReported(bill + tip);
}
