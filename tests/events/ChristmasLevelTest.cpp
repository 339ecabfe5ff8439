#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmAccessories.h"
#include "events/christmas/ChmCandyMachine.h"
#include "events/christmas/ChmOven.h"
#include "events/christmas/ChmRedWineMachine.h"
#include "events/christmas/ChmSlaver.h"
#include "events/christmas/ChristmasScene.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/RestaurantSceneFixture.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kChristmas = 14;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : ChristmasScene {
    static int state(ChristmasScene* level) { return level->*(&LevelMembers::m_ngamestate); }
    static int chapter(ChristmasScene* level) { return level->*(&LevelMembers::m_nchapterid); }
    static int paid(ChristmasScene* level) { return level->*(&LevelMembers::m_npaynum); }
    static int tips(ChristmasScene* level) { return level->*(&LevelMembers::m_ntipnum); }
    static int stars(ChristmasScene* level) { return level->*(&LevelMembers::m_nstar); }
    static int served(ChristmasScene* level) { return level->*(&LevelMembers::m_nservedfood); }
    static const std::vector<Customer*>& customers(ChristmasScene* level) {
        return level->*(&LevelMembers::m_vcustomer);
    }
    static ChmAccessories* shelf(ChristmasScene* level) { return level->*(&LevelMembers::m_pchmaccessories); }
    static ChmSlaver* plates(ChristmasScene* level) { return level->*(&LevelMembers::m_pchmslaver); }
    static ChmOven* oven(ChristmasScene* level) { return level->*(&LevelMembers::m_pchmoven); }
    static ChmCandyMachine* candy(ChristmasScene* level) { return level->*(&LevelMembers::m_pchmcandy); }
    static ChmRedWineMachine* wine(ChristmasScene* level) { return level->*(&LevelMembers::m_pchmredwine); }
};

}  // namespace

// The Christmas level on the sample tree as the scene factory builds it once the event is entered: a drawn
// chapter of three alike, the first chapter's tutorial pending, whose guest orders the turkey with gravy
// (5020) and the ham with cranberries (5023).
class ChristmasLevelTest : public RestaurantSceneFixture {
protected:
    ChristmasLevelTest() : RestaurantSceneFixture(kChristmas, ChristmasScene::kLayoutPath) {}

    ChristmasScene* enterEvent(GlobalData* store) {
        if (!store->enterChristmasGame()) return nullptr;
        DataManager::shareDataManager()->readFromPsdFile(kChristmas);
        director()->replaceScene(GameSceneManager::getSceneById(kSceneChristmas));
        step();
        Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<ChristmasScene*>(running->getChildByName("rootlayer")) : nullptr;
    }
    bool keysUpTo(size_t count) {
        return stepUntil([this, count] { return m_guideKeys.size() >= count; }, 20.0f);
    }
};

TEST_F(ChristmasLevelTest, TheTutorialIsPlayedFromTheEventsEntryToTheSettlementAndBookedInTheSave) {
    GlobalData* store = startGame();
    ASSERT_TRUE(store->GetGuideStatus(kChristmas, 1));
    store->getActivityData().at("ChristmasGameLimitCount") = 3;
    store->FlushActivityData(false);
    drain();
    const int goldBefore = playerGold();
    const std::string coupons = "select CornCouponcount from userdata";
    const std::string diamonds = "select diamond from userdata";
    const int couponsBefore = std::stoi(saveValue(coupons));
    const int diamondsBefore = std::stoi(saveValue(diamonds));
    const std::string chapters =
        "select group_concat(chapterid || ':' || starlv) from chapterdata where shopid = 14";
    const std::string chaptersBefore = saveValue(chapters);

    ChristmasScene* level = enterEvent(store);
    ASSERT_NE(level, nullptr);
    for (bool made : {LevelMembers::oven(level) != nullptr, LevelMembers::wine(level) != nullptr,
                      LevelMembers::candy(level) != nullptr, LevelMembers::plates(level) != nullptr})
        EXPECT_TRUE(made);
    // The target prompt closes by itself; the tutorial's guest sits down: its arrival is the first step.
    ASSERT_TRUE(keysUpTo(1));
    EXPECT_EQ(LevelMembers::chapter(level), 1);
    ASSERT_EQ(LevelMembers::customers(level).size(), 1u);
    Customer* guest = LevelMembers::customers(level).front();

    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const auto shelf = [level](size_t n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(n));
    };
    const Vec2 cranberries = shelf(0), gravy = shelf(2), turkey = shelf(4), ham = shelf(5);
    const Vec2 plate = centre(LevelMembers::plates(level)->getCollisionVec()->at(0));
    const Vec2 trash = centre(findNode("TrashClicked_Panel"));
    const Vec2 diner = middle(guest->getcustomerWorldRect());
    // The oven's first roast and its slot's hit box, which a slot has only while it holds a roast.
    const auto ovenSlot = [level] { return centre(LevelMembers::oven(level)->getCollisionVec()->at(0)); };
    const auto inOven = [level] {
        const auto* roasts = LevelMembers::oven(level)->getOperateMaterialImgVec();
        return roasts->empty() ? -1 : roasts->front()->getTag();
    };
    const auto onPlate = [level] { return LevelMembers::plates(level)->getCombinationId(0); };

    // A turkey roasted and left to burn, then thrown away.
    tap(anywhere);
    tap(turkey);
    ASSERT_TRUE(keysUpTo(4));
    EXPECT_EQ(inOven(), 1294);
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(6));
    EXPECT_EQ(inOven(), 1295);
    tap(anywhere);
    drag(ovenSlot(), trash);
    ASSERT_EQ(m_guideKeys.size(), 8u);
    EXPECT_EQ(inOven(), -1);
    // Another one roasted, plated with the gravy and served.
    tap(anywhere);
    tap(turkey);
    ASSERT_TRUE(keysUpTo(11));
    drag(ovenSlot(), plate);
    drag(gravy, plate);
    ASSERT_EQ(m_guideKeys.size(), 13u);
    EXPECT_EQ(onPlate(), 5020);
    tap(anywhere);
    // The guest's order shows once play runs with it.
    ASSERT_TRUE(stepUntil([guest] { return guest->getDemondFood() != nullptr; }, 5.0f));
    EXPECT_EQ(*guest->getDemondFood(), (VariantList{Variant(5020), Variant(5023)}));
    drag(plate, diner);
    ASSERT_EQ(m_guideKeys.size(), 15u);
    EXPECT_EQ(LevelMembers::served(level), 1);
    // The ham: roasted, burnt and thrown away, roasted again, plated with the cranberries and served.
    tap(anywhere);
    tap(ham);
    ASSERT_TRUE(keysUpTo(18));
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(20));
    EXPECT_EQ(inOven(), 1299);
    tap(anywhere);
    drag(ovenSlot(), trash);
    ASSERT_EQ(m_guideKeys.size(), 22u);
    tap(anywhere);
    tap(ham);
    ASSERT_TRUE(keysUpTo(25));
    drag(ovenSlot(), plate);
    drag(cranberries, plate);
    ASSERT_EQ(m_guideKeys.size(), 27u);
    EXPECT_EQ(onPlate(), 5023);
    tap(anywhere);
    drag(plate, diner);
    ASSERT_TRUE(keysUpTo(29));
    EXPECT_EQ(LevelMembers::served(level), 2);
    // The guest has paid; its coins are collected by themselves.
    tap(anywhere);
    ASSERT_TRUE(keysUpTo(31));
    std::vector<std::string> keys;
    for (int n = 1; n <= 31; ++n) keys.push_back("Gt14_1_" + std::to_string(n));
    EXPECT_EQ(m_guideKeys, keys);
    EXPECT_FALSE(store->GetGuideStatus(kChristmas, 1));
    // The trash found nothing yet to take; the guest paid both dishes.
    DataManager* data = DataManager::shareDataManager();
    EXPECT_EQ(LevelMembers::paid(level),
              data->getMaterialCost(kChristmas, 5020) + data->getMaterialCost(kChristmas, 5023));

    // The others come and go unserved until the time is up.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStateFinish; }, 200.0f));
    const int stars = LevelMembers::stars(level);
    EXPECT_GE(stars, 1);
    ASSERT_TRUE(
        stepUntil([] { return UiManager::isexistUI("ChmSettlementView/ChmSettlementView.csb"); }, 5.0f));

    drain();
    EXPECT_EQ(playerGold(), goldBefore + LevelMembers::paid(level) + LevelMembers::tips(level));
    EXPECT_EQ(std::stoi(saveValue(diamonds)), diamondsBefore + 2 * stars);
    EXPECT_EQ(std::stoi(saveValue(coupons)), couponsBefore + stars);
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 14 and chapterid = 1"), "1");
    EXPECT_EQ(saveValue("select ChristmasGameLimitCount from activitydata"), "2");
    EXPECT_EQ(saveValue(chapters), chaptersBefore);
    using Calls = std::vector<std::vector<int>>;
    EXPECT_EQ(hostInts("ChristmasGameEvent"), (Calls{{2 * stars}}));
    EXPECT_TRUE(hostInts("startLevel").empty());
}
