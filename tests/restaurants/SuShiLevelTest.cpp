#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelReadings.h"
#include "SuShiSceneFixture.h"
#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/sushi/Dessert.h"
#include "restaurants/sushi/SuShiAccessories.h"
#include "restaurants/sushi/SuShiKeepHot.h"
#include "restaurants/sushi/SuShiSlaver.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<SuShiScene> {
    static SuShiAccessories* shelf(SuShiScene* level) { return level->*(&LevelMembers::m_psushiaccessories); }
    static SuShiSlaver* stations(SuShiScene* level) { return level->*(&LevelMembers::m_psushislaver); }
    static SuShiKeepHot* tray(SuShiScene* level) { return level->*(&LevelMembers::m_psushikeephot); }
    static Dessert* dessert(SuShiScene* level) { return level->*(&LevelMembers::m_pdessert); }
};

}  // namespace

// The sushi restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// done, its one customer ordering the tuna roll 4416; the keep-warm tray and the dessert shelf, which come
// with the second chapter, owned as well.
class SuShiLevelTest : public SuShiFixture {
protected:
    SuShiScene* enter(int chapter = 1) { return enterFactoryLevel<SuShiScene>(chapter); }
};

TEST_F(SuShiLevelTest, ARollMadeKeptWarmAndServedWithAnUnorderedDessertIsPaidCountedAndBooked) {
    GlobalData* store = startGame();
    finishTutorial();
    for (int equipment : {2026, 2029}) setEquipmentLevel(equipment, 0);
    setFoodLevel(1079, 0);
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    SuShiScene* level = enter();
    ASSERT_NE(level, nullptr);
    Customer* customer = firstWaitingCustomer(level);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->getDemondFood()->size(), 1u);
    EXPECT_EQ(customer->getDemondFood()->front().asInt(), 4416);

    // The chapter's rice and tuna laid on the first station, the base first, and rolled.
    auto shelfItem = [level](int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec().at(static_cast<size_t>(n - 1)));
    };
    SuShiSlaver* stations = LevelMembers::stations(level);
    const Vec2 station = centre(stations->getCollisionVec().at(0));
    drag(shelfItem(4), station);  // the tuna before the rice is not laid
    drag(shelfItem(1), station);
    drag(shelfItem(4), station);
    const VariantMap& record = stations->getStationData().at(0).asMap();
    EXPECT_EQ(record.at("materialid").asInt(), 4460);
    EXPECT_EQ(record.at("jumpid").asInt(), 4416);
    Node* first = UiManager::GetChildByName(stations, "SuShiSlaver1");
    tap(centre(UiManager::GetChildByName(first, "Make_Button")));
    EXPECT_EQ(record.at("status").asInt(), 1);
    ASSERT_TRUE(stepUntil([&record] { return record.at("status").asInt() == 4; }, 15.0f));
    EXPECT_EQ(stations->getOperateSuShiSlaver().at(0)->getTag(), 4416);

    // It waits on the keep-warm tray; the station is free again.
    SuShiKeepHot* tray = LevelMembers::tray(level);
    drag(station, centre(tray->getCollisionVec().at(0)));
    EXPECT_EQ(tray->getOperateImgVec().at(0)->getTag(), 4416);
    EXPECT_EQ(record.at("status").asInt(), 0);
    EXPECT_EQ(stations->getOperateSuShiSlaver().at(0)->getTag(), -1);

    // A dessert nobody ordered is taken and billed; then the roll, and the customer pays and walks out.
    const Vec2 seat = middle(customer->getcustomerWorldRect());
    drag(centre(LevelMembers::dessert(level)->getCollisionPanel()), seat);
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(LevelMembers::dessert(level)->getOperateImgVec().at(0)->getTag(), -1);
    EXPECT_EQ(customer->getDemondFood()->size(), 1u);
    drag(centre(tray->getCollisionVec().at(0)), seat);
    EXPECT_EQ(LevelMembers::served(level), 2);
    EXPECT_EQ(tray->getOperateImgVec().at(0)->getTag(), -1);

    // Its pile is collected by itself; nobody else is to come.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStateFinish; }, 20.0f));
    const int bill = LevelMembers::paid(level);
    const int tip = LevelMembers::tips(level);
    DataManager* data = DataManager::shareDataManager();
    EXPECT_EQ(bill, data->getMaterialCost(kShop, 4416) + data->getMaterialCost(kShop, 1079));
    EXPECT_EQ(bill, (3 + 3) + 6);
    EXPECT_GE(LevelMembers::stars(level), 1);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 5.0f));

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 4 and chapterid = 2"), "0");
    // The chapter's stations and foods are the player's now.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 4 and materialid = 2027 and "
                        "materiallv = 0"),
              "1");
    EXPECT_EQ(saveValue("select count(*) from fooddata where shopid = 4 and materialid in (1071, 1072, 1077) "
                        "and materiallv = 0"),
              "3");
    expectFirstChapterWonReported(bill + tip);
}

// The tutorials of the sake and of the keep-warm tray, played through their overlays as the player plays
// them: each key is posted in its order and the last one ends the tutorial.
TEST_F(SuShiLevelTest, TheSakeAndKeepWarmTutorialsArePlayedToTheirEnds) {
    struct Tutorial {
        int chapter;
        std::vector<std::string> keys;
        std::function<void(SuShiScene* level, Customer* customer)> play;
    };
    const Vec2 anywhere(800.0f, 400.0f);  // a dialogue takes any tap
    const Tutorial tutorials[] = {
        {3,
         {"Gt4_3_1", "Gt4_3_2", "Gt4_3_3", "Gt4_3_4", "Gt4_3_5"},
         [this, anywhere](SuShiScene* level, Customer* customer) {
             tap(anywhere);
             tap(centre(UiManager::GetChildByName(findNode("AlcoholTray_Node"), "Collision_Panel")));
             stepSeconds(1.5f);  // warmed for the tutorial's second
             Node* slot = UiManager::GetChildByName(findNode("AlcoholMachine_Node"), "Collision_Panel1");
             drag(centre(slot), middle(customer->getcustomerWorldRect()));
             EXPECT_EQ(LevelMembers::served(level), 1);
         }},
        {8,
         {"Gt4_8_1", "Gt4_8_2", "Gt4_8_3", "Gt4_8_4", "Gt4_8_5", "Gt4_8_6", "Gt4_8_6_1", "Gt4_8_7",
          "Gt4_8_8"},
         [this, anywhere](SuShiScene* level, Customer* customer) {
             tap(anywhere);
             const Vec2 station = centre(LevelMembers::stations(level)->getCollisionVec().at(0));
             for (int n : {1, 4})
                 drag(centre(LevelMembers::shelf(level)->getCollisionVec().at(static_cast<size_t>(n - 1))),
                      station);
             Node* first = UiManager::GetChildByName(LevelMembers::stations(level), "SuShiSlaver1");
             tap(centre(UiManager::GetChildByName(first, "Make_Button")));
             tap(anywhere);
             stepSeconds(5.0f);  // rolled in the tutorial's seconds
             tap(anywhere);
             // The customer is not ready for it: it waits on the tray.
             drag(station, middle(customer->getcustomerWorldRect()));
             EXPECT_EQ(LevelMembers::served(level), 0);
             stepSeconds(1.0f);
             drag(station, centre(LevelMembers::tray(level)->getCollisionVec().at(0)));
             EXPECT_EQ(LevelMembers::tray(level)->getOperateImgVec().at(0)->getTag(), 4416);
         }},
    };
    for (const Tutorial& t : tutorials) {
        SCOPED_TRACE(t.chapter);
        if (started()) restartGame();
        GlobalData* store = started() ? GlobalData::shareGlobalData() : startGame();
        for (int equipment : {2026, 2027, 2028, 2029}) setEquipmentLevel(equipment, 0);
        SuShiScene* level = enter(t.chapter);
        ASSERT_NE(level, nullptr);
        // The tutorial's customer sits down: its arrival is the first step.
        ASSERT_TRUE(stepUntil([this] { return !m_guideKeys.empty(); }, 30.0f));
        ASSERT_FALSE(LevelMembers::customers(level).empty());
        Customer* customer = LevelMembers::customers(level).front();
        t.play(level, customer);
        EXPECT_EQ(m_guideKeys, t.keys);
        EXPECT_EQ(events().back(), "Event_GuideOverGame");
        EXPECT_FALSE(store->GetGuideStatus(kShop, t.chapter));
    }
}
