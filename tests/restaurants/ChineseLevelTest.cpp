#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelReadings.h"
#include "RestaurantSceneFixture.h"
#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/chinese/ChFoodAccessories.h"
#include "restaurants/chinese/ChSlaver.h"
#include "restaurants/chinese/ChineseFoodScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 10;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<ChineseFoodScene> {
    static ChFoodAccessories* shelf(ChineseFoodScene* level) {
        return level->*(&LevelMembers::m_paccessories);
    }
    static ChSlaver* plates(ChineseFoodScene* level) { return level->*(&LevelMembers::m_pslaver); }
};

}  // namespace

// The Chinese restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// pending: its customer orders the noodle wrap 4723 and a tea 1221; a second customer wants a tea once the
// first has gone.
class ChineseLevelTest : public RestaurantSceneFixture {
protected:
    ChineseLevelTest() : RestaurantSceneFixture(kShop, "Scene/ChineseFood/ChineseFoodScene.csb") {}

    Vec2 shelfItem(ChineseFoodScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
};

TEST_F(ChineseLevelTest, TheTutorialsRoadIsPlayedInItsGuideOrderToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    ChineseFoodScene* level = enterFactoryLevel<ChineseFoodScene>(1);
    ASSERT_NE(level, nullptr);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 onion = shelfItem(level, 0), noodles = shelfItem(level, 6), pancake = shelfItem(level, 8);
    const Vec2 wok = itemOf("ChFryingPan_Node", 0), plate = itemOf("ChSlaver_Node", 0),
               tea = itemOf("ChTeaTable_Node", 0);
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());
    ChSlaver* plates = LevelMembers::plates(level);

    tap(anywhere);
    // The pancake goes onto the plate first; then the noodles are tapped into the wok, fried and burnt.
    drag(pancake, plate);
    ASSERT_EQ(m_guideKeys.size(), 3u);
    tap(noodles);
    ASSERT_TRUE(keysUpTo(5));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(7));
    tap(anywhere);
    drag(wok, trash);
    ASSERT_EQ(m_guideKeys.size(), 9u);
    // Other noodles, fried, go onto the pancake with the spring onion: the dish.
    tap(anywhere);
    tap(noodles);
    ASSERT_TRUE(keysUpTo(12));
    drag(wok, plate);
    drag(onion, plate);
    ASSERT_EQ(m_guideKeys.size(), 14u);
    EXPECT_EQ(plates->getMaterialVec(0), (VariantList{1238, 1223, 1232, 1227}));
    EXPECT_EQ(plates->getOperateMaterialImgVec()->at(0)->getTag(), 4723);
    tap(anywhere);
    // The plate and the tea the pots poured by themselves are served; the customer pays, its pile is
    // collected.
    drag(plate, diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(plates->getMaterialVec(0).size(), 1u);
    tap(anywhere);
    drag(tea, diner);
    EXPECT_EQ(LevelMembers::served(level), 2);
    ASSERT_TRUE(keysUpTo(18));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(20));

    std::vector<std::string> keys;
    for (int n : {1, 2, 13, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20})
        keys.push_back("Gt10_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, 4723) + data->getMaterialCost(kShop, 1221);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a tea; once served and paid, nobody is left to come: the level is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == 1221;
        },
        30.0f));
    drag(tea, middle(LevelMembers::customers(level).back()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 3);
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(level, firstBill + data->getMaterialCost(kShop, 1221), won));
    const int bill = won.bill;
    const int tip = won.tip;

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 10 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 10 and chapterid = 1"), "1");
    // The chapter's "unlock" list made the tea pots, the wok and the plates owned, not the meat-bun maker.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 10 and materialid in "
                        "(2078, 2080, 2081) and materiallv = 0"),
              "3");
    EXPECT_EQ(saveValue("select materiallv from equipmentdata where shopid = 10 and materialid = 2079"),
              "-1");
    expectFirstChapterWonReported(bill + tip);
}
