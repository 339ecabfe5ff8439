#include <gtest/gtest.h>

#include <map>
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
#include "restaurants/barbecue/BbcAccessories.h"
#include "restaurants/barbecue/BbcFryingPan.h"
#include "restaurants/barbecue/BbcScene.h"
#include "restaurants/barbecue/BbcSlaver.h"
#include "restaurants/barbecue/BbcWineMachine.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 11;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<BbcScene> {
    static BbcAccessories* shelf(BbcScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static BbcSlaver* plates(BbcScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static BbcFryingPan* grill(BbcScene* level) { return level->*(&LevelMembers::m_pfryingpan); }
    static BbcWineMachine* wine(BbcScene* level) { return level->*(&LevelMembers::m_pwinemachine); }
};

}  // namespace

// The barbecue restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// pending: its customer orders the skewer plate with pepper 4919 and a glass of wine 1242; a second
// customer wants a glass of wine once the first has gone.
class BbcLevelTest : public RestaurantSceneFixture {
protected:
    BbcLevelTest() : RestaurantSceneFixture(kShop, "Scene/BbcScene/BbcScene.csb") {}

    BbcScene* enter() { return enterFactoryLevel<BbcScene>(1); }

    Vec2 shelfItem(BbcScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
};

TEST_F(BbcLevelTest, TheTutorialsRoadIsPlayedToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    BbcScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(LevelMembers::wine(level), nullptr);
    ASSERT_NE(LevelMembers::grill(level), nullptr);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 skewer = shelfItem(level, 5), pepper = shelfItem(level, 1);
    const Vec2 grill = itemOf("BbcFryingPan_Node", 0);
    const Vec2 plate = centre(LevelMembers::plates(level)->getCollisionVec()->at(0));
    const Vec2 cup = itemOf("BbcWineMachine_Node", 0);
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());
    const auto onGrill = [level] { return LevelMembers::grill(level)->getMeatData().size(); };

    tap(anywhere);
    // The skewer is tapped onto the grill, grilled, then left to burn and thrown away.
    tap(skewer);
    ASSERT_EQ(onGrill(), 1u);
    ASSERT_TRUE(keysUpTo(4));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(6));
    tap(anywhere);
    drag(grill, trash);
    ASSERT_EQ(m_guideKeys.size(), 8u);
    EXPECT_EQ(onGrill(), 0u);
    // Another one, grilled, goes onto the first plate with the pepper: the dish.
    tap(anywhere);
    tap(skewer);
    ASSERT_TRUE(keysUpTo(11));
    drag(grill, plate);
    EXPECT_EQ(onGrill(), 0u);
    drag(pepper, plate);
    ASSERT_EQ(m_guideKeys.size(), 13u);
    EXPECT_EQ(LevelMembers::plates(level)->getOperateMaterialImgVec()->at(0)->getTag(), 4919);
    tap(anywhere);
    // The dish is served, then the wine the dispenser poured; the customer pays and its pile is collected.
    drag(plate, diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    ASSERT_TRUE(keysUpTo(15));
    // The dispenser poured its glass at the tutorial's speed meanwhile.
    EXPECT_EQ(LevelMembers::wine(level)->getOperateAnivec()->at(0)->getTag(), 1242);
    tap(anywhere);
    drag(cup, diner);
    ASSERT_TRUE(keysUpTo(17));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(19));

    std::vector<std::string> keys;
    for (int n = 1; n <= 19; ++n) keys.push_back("Gt11_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, 4919) + data->getMaterialCost(kShop, 1242);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a glass of wine; once served and paid, nobody is left to come: the level
    // is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == 1242;
        },
        30.0f));
    // The glass served first pours again by itself.
    SkeletonAnimation* glass = LevelMembers::wine(level)->getOperateAnivec()->at(0);
    ASSERT_TRUE(stepUntil([glass] { return glass->getTag() == 1242; }, 10.0f));
    drag(cup, middle(LevelMembers::customers(level).back()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 3);
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(level, firstBill + data->getMaterialCost(kShop, 1242), won));
    const int bill = won.bill;
    const int tip = won.tip;
    ASSERT_NO_FATAL_FAILURE(leaveSettlementByNext(level));

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 11 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 11 and chapterid = 1"), "1");
    expectFirstChapterWonReported(bill + tip);
}

// A level whose dispenser is not owned has none, and plays: its first customer is served a dish made on a
// plate. The second chapter's, its unlock lists erased (the first chapter's would give the dispenser), with
// what the first two give owned by hand.
TEST_F(BbcLevelTest, WithoutItsDispenserTheLevelStartsAndServesADish) {
    eraseUnlocks();
    startGame();
    finishTutorial();
    setEquipmentLevel(BbcWineMachine::kEquipment, -1);
    for (int plates : {2086, 2087}) setEquipmentLevel(plates, 0);
    for (int food : {1243, 1244, 1245, 1246, 1247}) setFoodLevel(food, 0);
    BbcScene* level = enterFactoryLevel<BbcScene>(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LevelMembers::wine(level), nullptr);
    Customer* customer = firstWaitingCustomer(level);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->getDemondFood()->size(), 1u);
    const int wanted = customer->getDemondFood()->front().asInt();
    // Each dish: its plate (0 left, 3 right) and the shelf items that make it.
    struct Recipe {
        size_t plate;
        std::vector<int> items;
    };
    const std::map<int, Recipe> recipes = {
        {4902, {0, {0}}}, {4905, {0, {0, 1}}}, {4910, {3, {1}}}, {4911, {3, {2}}}, {4913, {3, {1, 2}}}};
    ASSERT_EQ(recipes.count(wanted), 1u) << wanted;
    const Recipe& recipe = recipes.at(wanted);
    BbcSlaver* plates = LevelMembers::plates(level);
    const Vec2 plate = centre(plates->getCollisionVec()->at(recipe.plate));
    for (int n : recipe.items) drag(shelfItem(level, n), plate);
    ASSERT_EQ(plates->getOperateMaterialImgVec()->at(recipe.plate)->getTag(), wanted);
    drag(plate, middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 1);
}

// A pause while a full glass is dragged puts it down: it flies back to its cup, still full, and play goes on
// where it was.
TEST_F(BbcLevelTest, APauseDuringADragFliesTheGlassBackFullAndPlayGoesOn) {
    startGame();
    finishTutorial();
    BbcScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(firstWaitingCustomer(level), nullptr);
    SkeletonAnimation* glass = LevelMembers::wine(level)->getOperateAnivec()->at(0);
    ASSERT_TRUE(stepUntil([glass] { return glass->getTag() == 1242; }, 12.0f));
    expectPauseFliesCupBackFull(level, glass, itemOf("BbcWineMachine_Node", 0), 1242);
}
