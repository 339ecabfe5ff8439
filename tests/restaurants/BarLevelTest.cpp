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
#include "restaurants/bar/BarAccessories.h"
#include "restaurants/bar/BarBeerMachine.h"
#include "restaurants/bar/BarIceMachine.h"
#include "restaurants/bar/BarScene.h"
#include "restaurants/bar/BarWineMachine.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 7;
constexpr int kRumOnTheRocks = 4500, kBeer = 1151;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<BarScene> {
    static BarAccessories* shelf(BarScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static BarWineMachine* mixer(BarScene* level) { return level->*(&LevelMembers::m_pwinemachine); }
    static BarIceMachine* ice(BarScene* level) { return level->*(&LevelMembers::m_picemachine); }
    static BarBeerMachine* taps(BarScene* level) { return level->*(&LevelMembers::m_pbeermachine); }
};

}  // namespace

// The bar's first chapter as the scene factory builds it on the sample tree, its tutorial pending: its
// customer orders a rum on the rocks 4500; a second customer wants a beer once the first has gone.
class BarLevelTest : public RestaurantSceneFixture {
protected:
    BarLevelTest() : RestaurantSceneFixture(kShop, "Scene/BarScene/BarScene.csb") {}

    BarScene* enter() { return enterFactoryLevel<BarScene>(1); }

    static Vec2 shelfItem(BarScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
};

TEST_F(BarLevelTest, TheTutorialsRoadIsPlayedToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    BarScene* level = enter();
    ASSERT_NE(level, nullptr);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    BarWineMachine* mixer = LevelMembers::mixer(level);
    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 cherry = shelfItem(level, 2), rum = shelfItem(level, 6);
    const Vec2 cup = centre(mixer->getCollisionVec()->at(0));
    const Vec2 make = centre(findNode("Make_Button1"));
    const Vec2 ice = centre(LevelMembers::ice(level)->getCollision());
    const Vec2 beer = centre(LevelMembers::taps(level)->getCollisionVec()->at(0));
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());

    tap(anywhere);
    // A cherry into the first cup, which is then thrown away whole.
    drag(cherry, cup);
    ASSERT_EQ(m_guideKeys.size(), 3u);
    EXPECT_EQ(mixer->getMaterialVec(0), (VariantList{1163, 1155}));
    tap(anywhere);
    drag(cup, trash);
    ASSERT_EQ(m_guideKeys.size(), 5u);
    EXPECT_EQ(mixer->getMaterialVec(0), (VariantList{1163}));
    // The rum and a portion of the first batch of ice, then Make: the tutorial's mix lasts a second.
    tap(anywhere);
    drag(rum, cup);
    drag(ice, cup);
    ASSERT_EQ(m_guideKeys.size(), 8u);
    EXPECT_EQ(mixer->getMaterialVec(0), (VariantList{1163, 1159, 1161}));
    tap(make);
    ASSERT_EQ(m_guideKeys.size(), 9u);
    ASSERT_TRUE(keysUpTo(10, 1.5f));
    EXPECT_EQ(mixer->getOperateMaterialImgVec()->at(0)->getTag(), kRumOnTheRocks);
    tap(anywhere);
    // The drink is served; the customer pays and its pile is collected.
    drag(cup, diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    ASSERT_TRUE(keysUpTo(12));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(14));

    std::vector<std::string> keys;
    for (int n = 1; n <= 14; ++n) keys.push_back("Gt7_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, kRumOnTheRocks);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a beer; once served and paid, nobody is left to come: the level is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == kBeer;
        },
        30.0f));
    drag(beer, middle(LevelMembers::customers(level).back()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 2);
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(level, firstBill + data->getMaterialCost(kShop, kBeer), won));
    const int bill = won.bill;
    const int tip = won.tip;

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 7 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 7 and chapterid = 1"), "1");
    // The chapter's "unlock" list made the mixer, the ice machine and the beer taps owned.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 7 and materialid in "
                        "(2053, 2055, 2056) and materiallv = 0"),
              "3");
    expectFirstChapterWonReported(bill + tip);
}
