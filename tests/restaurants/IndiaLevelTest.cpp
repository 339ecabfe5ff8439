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
#include "restaurants/india/IndiaAccessories.h"
#include "restaurants/india/IndiaFryingPan.h"
#include "restaurants/india/IndiaMilkTea.h"
#include "restaurants/india/IndiaSalver.h"
#include "restaurants/india/IndiaScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kShop = 12;
constexpr int kCupOfTea = 1261;
constexpr int kCurryDish = 4965;
constexpr int kRicePlate = 4959;
constexpr int kRice = 7, kOnion = 0, kChicken = 4;  // shelf items

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<IndiaScene> {
    static IndiaAccessories* shelf(IndiaScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static IndiaSalver* plates(IndiaScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static IndiaFryingPan* curry(IndiaScene* level) { return level->*(&LevelMembers::m_pfryingpan); }
    static IndiaMilkTea* tea(IndiaScene* level) { return level->*(&LevelMembers::m_pmilktea); }
};

}  // namespace

// The Indian restaurant's first chapter as the scene factory builds it on the sample tree: its tutorial's
// customer orders the chicken curry rice with onion 4965 and a cup of milk tea 1261; a second customer wants
// a rice plate 4959 once the first has gone.
class IndiaLevelTest : public RestaurantSceneFixture {
protected:
    IndiaLevelTest() : RestaurantSceneFixture(kShop, "Scene/India/IndiaScene.csb") {}

    IndiaScene* enter() { return enterFactoryLevel<IndiaScene>(1); }

    static Vec2 shelfItem(IndiaScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
    static Vec2 plate(IndiaScene* level, int n = 0) {
        return centre(LevelMembers::plates(level)->getCollisionVec()->at(static_cast<size_t>(n)));
    }
    static int onPlate(IndiaScene* level, int n = 0) {
        return LevelMembers::plates(level)->getOperateMaterialImgVec()->at(static_cast<size_t>(n))->getTag();
    }
    // A new player past the first tutorial who owns what the first chapter gives but the equipment named;
    // the chapter's unlock list is erased so that it gives nothing more.
    void ownTheFirstChapterBut(int missing) {
        eraseUnlocks();
        startGame();
        finishTutorial();
        for (int equipment : {2095, 2096, 2097, 2098})
            setEquipmentLevel(equipment, equipment == missing ? -1 : 0);
        for (int food : {1268, 1262, 1263, 1264, 1265, 1266, 1269, 1270, 1271, 1272, 1260, 1261})
            setFoodLevel(food, 0);
    }
};

TEST_F(IndiaLevelTest, TheTutorialsRoadIsPlayedToAWonLevelBookedInTheSave) {
    GlobalData* store = startGame();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    IndiaScene* level = enter();
    ASSERT_NE(level, nullptr);
    // The new foods' notice, then the target prompt; play begins when it closes by itself.
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("TargetPrompt/TargetPrompt.csb"); }, 10.0f));
    EXPECT_EQ(LevelMembers::state(level), kGameStateReady);
    IndiaFryingPan* curry = LevelMembers::curry(level);
    IndiaMilkTea* tea = LevelMembers::tea(level);
    ASSERT_NE(curry, nullptr);
    ASSERT_NE(tea, nullptr);
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStatePlaying; }, 10.0f));
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
    // The tutorial's customer sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* customer = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Vec2 pan = itemOf("IndiaFryingPan_Node", 0);
    const Vec2 cup = itemOf("IndiaMilkTea_Node", 0);
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(customer->getcustomerWorldRect());
    const auto inPan = [curry] { return curry->getMeatData().size(); };

    tap(anywhere);
    // The chicken is tapped into the curry pan, cooked, then left to burn and thrown away.
    tap(shelfItem(level, kChicken));
    ASSERT_EQ(inPan(), 1u);
    ASSERT_TRUE(keysUpTo(4));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(6));
    tap(anywhere);
    drag(pan, trash);
    ASSERT_EQ(m_guideKeys.size(), 8u);
    EXPECT_EQ(inPan(), 0u);
    // Another one, cooked, goes onto the first plate with the rice and the onion: the dish.
    tap(anywhere);
    tap(shelfItem(level, kChicken));
    ASSERT_TRUE(keysUpTo(11));
    drag(pan, plate(level));
    EXPECT_EQ(inPan(), 0u);
    drag(shelfItem(level, kRice), plate(level));
    drag(shelfItem(level, kOnion), plate(level));
    ASSERT_EQ(m_guideKeys.size(), 14u);
    EXPECT_EQ(onPlate(level), kCurryDish);
    tap(anywhere);
    // The whole plate is served, then the milk tea the taps poured; the customer pays and its pile is
    // collected.
    drag(plate(level), diner);
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(LevelMembers::plates(level)->getMaterialVec(0).size(), 1u);
    ASSERT_TRUE(keysUpTo(16));
    EXPECT_EQ(tea->getOperateAnivec()->at(0)->getTag(), kCupOfTea);
    tap(anywhere);
    drag(cup, diner);
    EXPECT_EQ(LevelMembers::served(level), 2);
    ASSERT_TRUE(keysUpTo(18));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(20));

    std::vector<std::string> keys;
    for (int n = 1; n <= 20; ++n) keys.push_back("Gt12_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kShop, 1));
    DataManager* data = DataManager::shareDataManager();
    const int firstBill = data->getMaterialCost(kShop, kCurryDish) + data->getMaterialCost(kShop, kCupOfTea);
    EXPECT_EQ(LevelMembers::paid(level), firstBill);

    // The second customer wants a rice plate; once served and paid, nobody is left to come: the level is won.
    ASSERT_TRUE(stepUntil(
        [level] {
            const auto& customers = LevelMembers::customers(level);
            return !customers.empty() && customers.back()->isWaiting() &&
                   customers.back()->getDemondFood()->front().asInt() == kRicePlate;
        },
        30.0f));
    drag(shelfItem(level, kRice), plate(level));
    ASSERT_EQ(onPlate(level), kRicePlate);
    drag(plate(level), middle(LevelMembers::customers(level).back()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 3);
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(
        playToSettlement(level, firstBill + data->getMaterialCost(kShop, kRicePlate), won));
    const int bill = won.bill;
    const int tip = won.tip;
    ASSERT_NO_FATAL_FAILURE(leaveSettlementByNext(level));

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 12 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 12 and chapterid = 1"), "1");
    expectFirstChapterWonReported(bill + tip);
}

// The first chapter past its tutorial: the customer's rice is made on a plate and served whole, and the
// plate is empty again.
TEST_F(IndiaLevelTest, TheFirstChapterServesARicePlateMadeOnTheShelfsRice) {
    startGame();
    finishTutorial();
    IndiaScene* level = enter();
    ASSERT_NE(level, nullptr);
    Customer* customer = firstWaitingCustomer(level);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->getDemondFood()->size(), 1u);
    ASSERT_EQ(customer->getDemondFood()->front().asInt(), kRicePlate);
    drag(shelfItem(level, kRice), plate(level));
    ASSERT_EQ(onPlate(level), kRicePlate);
    drag(plate(level), middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(onPlate(level), -1);
    EXPECT_EQ(LevelMembers::plates(level)->getMaterialVec(0).size(), 1u);
}

// A plate of rice and onion is no dish: thrown away it costs half its list's price, (1 + 7) / 2.
TEST_F(IndiaLevelTest, APlateOfNoDishInTheTrashCostsHalfItsListsPrice) {
    startGame();
    finishTutorial();
    IndiaScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(firstWaitingCustomer(level), nullptr);
    drag(shelfItem(level, kRice), plate(level));
    drag(shelfItem(level, kOnion), plate(level));
    ASSERT_EQ(onPlate(level), IndiaSalver::kGenericPlate);
    LevelMembers::paid(level) = 10;
    drag(plate(level), centre(findNode("TrashClicked_Panel")));
    EXPECT_EQ(LevelMembers::paid(level), 6);
    EXPECT_EQ(onPlate(level), -1);
}

class IndiaLevelWithoutTest : public IndiaLevelTest, public testing::WithParamInterface<int> {};

// Without the milk-tea taps or without the curry pan the level is built without that machine and plays:
// its first customer is served a rice plate.
TEST_P(IndiaLevelWithoutTest, TheLevelPlaysWithoutTheMachineNotOwned) {
    const int missing = GetParam();
    ownTheFirstChapterBut(missing);
    IndiaScene* level = enter();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LevelMembers::tea(level) == nullptr, missing == IndiaMilkTea::kEquipment);
    EXPECT_EQ(LevelMembers::curry(level) == nullptr, missing == 2097);
    Customer* customer = firstWaitingCustomer(level);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->getDemondFood()->front().asInt(), kRicePlate);
    drag(shelfItem(level, kRice), plate(level));
    drag(plate(level), middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 1);
}

INSTANTIATE_TEST_SUITE_P(Equipment, IndiaLevelWithoutTest, testing::Values(IndiaMilkTea::kEquipment, 2097));

// A pause while a cup of milk tea is dragged puts it down: it flies back to its tap, still full, and play
// goes on where it was.
TEST_F(IndiaLevelTest, APauseDuringADragFliesTheCupBackFullAndPlayGoesOn) {
    startGame();
    finishTutorial();
    IndiaScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(firstWaitingCustomer(level), nullptr);
    SkeletonAnimation* teaCup = LevelMembers::tea(level)->getOperateAnivec()->at(0);
    ASSERT_TRUE(stepUntil([teaCup] { return teaCup->getTag() == kCupOfTea; }, 12.0f));
    expectPauseFliesCupBackFull(level, teaCup, itemOf("IndiaMilkTea_Node", 0), kCupOfTea);
}
