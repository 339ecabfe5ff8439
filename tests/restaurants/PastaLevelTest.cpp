#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelReadings.h"
#include "RestaurantSceneFixture.h"
#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/pasta/PaAccessories.h"
#include "restaurants/pasta/PaSlaver.h"
#include "restaurants/pasta/PastaScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 6;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<PastaScene> {
    static PaAccessories* shelf(PastaScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static PaSlaver* plates(PastaScene* level) { return level->*(&LevelMembers::m_pslaver); }
};

}  // namespace

// The pasta restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// pending: its customer orders the spaghetti with cheese 4460 and a soda 1121; a second customer wants a
// soda once the first has gone.
class PastaLevelTest : public RestaurantSceneFixture {
protected:
    PastaLevelTest() : RestaurantSceneFixture(kShop, "Scene/Pasta/PastaScene.csb") {}

    PastaScene* enter() { return enterFactoryLevel<PastaScene>(1); }

    Vec2 shelfItem(PastaScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
};

TEST_F(PastaLevelTest, TheTutorialsRoadIsPlayedToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    PastaScene* level = enter();
    ASSERT_NE(level, nullptr);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 spaghetti = shelfItem(level, 4), cheese = shelfItem(level, 2);
    const Vec2 pot = itemOf("PaFryingPan", 0), plate = itemOf("PaSlaver", 0),
               soda = itemOf("PaSodaMachine", 0);
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());
    PaSlaver* plates = LevelMembers::plates(level);

    tap(anywhere);
    // The spaghetti is tapped into the pot, cooked, then left to burn and thrown away.
    tap(spaghetti);
    ASSERT_TRUE(keysUpTo(4));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(6));
    tap(anywhere);
    drag(pot, trash);
    ASSERT_EQ(m_guideKeys.size(), 8u);
    // Another one, cooked, goes onto the first plate with the cheese: the dish.
    tap(anywhere);
    tap(spaghetti);
    ASSERT_TRUE(keysUpTo(11));
    drag(pot, plate);
    drag(cheese, plate);
    ASSERT_EQ(m_guideKeys.size(), 13u);
    EXPECT_EQ(plates->getMaterialVec(0), (VariantList{1146, 1136, 1132}));
    EXPECT_EQ(plates->getOperateMaterialImgVec()->at(0)->getTag(), 4460);
    tap(anywhere);
    // The plate and a soda are served; the customer pays and its pile is collected.
    drag(plate, diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    tap(anywhere);
    drag(soda, diner);
    EXPECT_EQ(LevelMembers::served(level), 2);
    ASSERT_TRUE(keysUpTo(17));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(19));

    std::vector<std::string> keys;
    for (int n = 1; n <= 19; ++n) keys.push_back("Gt6_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, 4460) + data->getMaterialCost(kShop, 1121);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a soda; once served and paid, nobody is left to come: the level is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == 1121;
        },
        30.0f));
    drag(soda, middle(LevelMembers::customers(level).back()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 3);
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(level, firstBill + data->getMaterialCost(kShop, 1121), won));
    const int bill = won.bill;
    const int tip = won.tip;

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 6 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 6 and chapterid = 1"), "1");
    // The chapter's "unlock" list made the soda machine, the plates, the noodle pot and its fire owned.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 6 and materialid in "
                        "(2045, 2047, 2048, 2049) and materiallv = 0"),
              "4");
    expectFirstChapterWonReported(bill + tip);
}
