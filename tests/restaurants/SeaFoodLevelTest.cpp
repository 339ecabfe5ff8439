#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelReadings.h"
#include "SeaFoodSceneFixture.h"
#include "data/DataManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/seafood/CrabFryingPan.h"
#include "restaurants/seafood/CrabSlaver.h"
#include "restaurants/seafood/Juicer.h"
#include "restaurants/seafood/SeaAccessoriesL.h"
#include "restaurants/seafood/SeaAccessoriesR.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<SeaFoodScene> {
    static SeaAccessoriesL* leftShelf(SeaFoodScene* level) {
        return level->*(&LevelMembers::m_pseaaccessoriesl);
    }
    static SeaAccessoriesR* rightShelf(SeaFoodScene* level) {
        return level->*(&LevelMembers::m_pseaaccessoriesr);
    }
    static CrabFryingPan* pots(SeaFoodScene* level) { return level->*(&LevelMembers::m_pcrabfryingpan); }
    static CrabSlaver* plates(SeaFoodScene* level) { return level->*(&LevelMembers::m_pcrabslaver); }
    static Juicer* juicer(SeaFoodScene* level) { return level->*(&LevelMembers::m_pjuicer); }
};

}  // namespace

// The seafood restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// done: two customers at once, one ordering the crab dish 4434 and the other the orange juice 1104 (the
// level draws without repeating what a customer already waits for, and the second comes once the first
// one's order is open).
class SeaFoodLevelTest : public SeaFoodFixture {
protected:
    void SetUp() override {
        SeaFoodFixture::SetUp();
        testing_support::GameTables::edit(assets().path(), "level", [](rapidjson::Document& rows) {
            for (auto& row : rows.GetArray()) {
                if (row["sid"].GetInt() != kShop || row["lv"].GetInt() != 1) continue;
                auto& allocator = rows.GetAllocator();
                rapidjson::Value orders(rapidjson::kArrayType);
                for (int food : {4434, 1104}) {
                    rapidjson::Value order(rapidjson::kObjectType);
                    order.AddMember("id", food, allocator);
                    orders.PushBack(order, allocator);
                }
                row["req"] = orders;
                // The second customer comes once the first one's order is open, patient enough for both.
                row["rules"][0]["stp"].SetInt(2);
                row["rules"][0]["ti"].SetDouble(12.0);
                row["rules"][0]["op"].SetInt(60);
                row.AddMember("Filter", 1, allocator);
            }
        });
    }

    SeaFoodScene* enter() { return enterFactoryLevel<SeaFoodScene>(1); }
};

TEST_F(SeaFoodLevelTest, ACrabBoiledPlatedWithAsparagusAndAJuiceServedArePaidCollectedCountedAndBooked) {
    GlobalData* store = startGame();
    finishTutorial();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    SeaFoodScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStatePlaying; }, 10.0f));
    const std::vector<Customer*>& customers = LevelMembers::customers(level);
    ASSERT_TRUE(stepUntil(
        [&customers] {
            return customers.size() == 2 && customers[0]->isWaiting() && customers[1]->isWaiting();
        },
        30.0f));
    auto wanting = [&customers](int food) -> Customer* {
        for (Customer* customer : customers)
            if (customer->getDemondFood()->size() == 1 && customer->getDemondFood()->front().asInt() == food)
                return customer;
        return nullptr;
    };
    Customer* diner = wanting(4434);
    Customer* drinker = wanting(1104);
    ASSERT_NE(diner, nullptr);
    ASSERT_NE(drinker, nullptr);

    // The chapter's machines and foods are the player's: the shelf's crab is tapped into a pot, where it
    // boils; the cooked crab and the asparagus make the dish on the first crab plate.
    CrabFryingPan* pots = LevelMembers::pots(level);
    tap(centre(LevelMembers::rightShelf(level)->getCollisionVec().at(0)));
    ASSERT_EQ(pots->getMeatData().size(), 1u);
    const auto& crabs = pots->getOperateVec();
    ASSERT_TRUE(stepUntil([&crabs] { return crabs.front()->getTag() == 1093; }, 15.0f));
    const Vec2 plate = centre(LevelMembers::plates(level)->getCollisionVec().at(0));
    drag(centre(pots->getOperColVec().at(0)), plate);
    EXPECT_TRUE(pots->getMeatData().empty());
    drag(centre(LevelMembers::leftShelf(level)->getCollisionVec().at(2)), plate);
    ASSERT_EQ(LevelMembers::plates(level)->getCombinationId(0, 0), 4434);
    drag(plate, middle(diner->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(LevelMembers::plates(level)->getCombinationId(0, 0), 1090);
    // The orange juice, the only juice the player owns, fills its cup by itself.
    Juicer* juicer = LevelMembers::juicer(level);
    ASSERT_NE(juicer, nullptr);
    ASSERT_TRUE(stepUntil([juicer] { return juicer->getOperateJuicer()[0]->getTag() == 1104; }, 15.0f));
    EXPECT_EQ(juicer->getOperateJuicer()[1], nullptr);
    drag(centre(juicer->getCollisionVec().at(0)), middle(drinker->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 2);

    // Both pay and walk out; their piles are collected by themselves; nobody else is to come.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStateFinish; }, 20.0f));
    const int bill = LevelMembers::paid(level);
    const int tip = LevelMembers::tips(level);
    DataManager* data = DataManager::shareDataManager();
    EXPECT_EQ(bill, data->getMaterialCost(kShop, 4434) + data->getMaterialCost(kShop, 1104));
    EXPECT_EQ(bill, (1 + 4 + 4) + 4);
    EXPECT_GE(LevelMembers::stars(level), 1);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 5.0f));

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 5 and chapterid = 2"), "0");
    // The chapter's "unlock" list made the crab pots, their fire, the plates and the juice machine owned.
    EXPECT_EQ(saveValue("select count(*) from equipmentdata where shopid = 5 and materialid in "
                        "(2035, 2037, 2039, 2042) and materiallv = 0"),
              "4");
    expectFirstChapterWonReported(bill + tip);
}
