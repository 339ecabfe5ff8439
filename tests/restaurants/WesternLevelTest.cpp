#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelReadings.h"
#include "WesternSceneFixture.h"
#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/western/WestAccessories.h"
#include "restaurants/western/WestFryingPan.h"
#include "restaurants/western/WesternSlaver.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<WesternFoodScene> {
    static WestAccessories* shelf(WesternFoodScene* level) {
        return level->*(&LevelMembers::m_pwestaccessories);
    }
    static WestFryingPan* pan(WesternFoodScene* level) { return level->*(&LevelMembers::m_pwestfryingpan); }
    static WesternSlaver* plates(WesternFoodScene* level) {
        return level->*(&LevelMembers::m_pwesternslaver);
    }
};

}  // namespace

// The western restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// done, its one customer ordering the steak dinner 4325.
class WesternLevelTest : public WesternFixture {
protected:
    void SetUp() override {
        WesternFixture::SetUp();
        testing_support::GameTables::edit(assets().path(), "level", [](rapidjson::Document& rows) {
            for (auto& row : rows.GetArray()) {
                if (row["sid"].GetInt() != kShop || row["lv"].GetInt() != 1) continue;
                row["req"].GetArray().Erase(row["req"].Begin() + 1, row["req"].End());
                row["rules"][0]["mx"].SetInt(1);
            }
        });
    }

    WesternFoodScene* enter() { return enterFactoryLevel<WesternFoodScene>(1); }
};

TEST_F(WesternLevelTest, ASteakFriedPlatedAndServedIsPaidCollectedCountedInStarsAndBooked) {
    GlobalData* store = startGame();
    finishTutorial();
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    WesternFoodScene* level = enter();
    ASSERT_NE(level, nullptr);
    Customer* customer = firstWaitingCustomer(level);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->getDemondFood()->size(), 1u);
    EXPECT_EQ(customer->getDemondFood()->front().asInt(), 4325);

    // The chapter's machines are the player's: the shelf's steak is tapped into the pan, where it fries.
    auto shelfItem = [level](int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec().at(static_cast<size_t>(n - 1)));
    };
    const Vec2 plate = centre(LevelMembers::plates(level)->getCollisionVec().at(0));
    tap(shelfItem(5));
    WestFryingPan* pan = LevelMembers::pan(level);
    ASSERT_EQ(pan->getMeatData().size(), 1u);
    const auto& items = pan->getOperateImgVec();
    ASSERT_TRUE(stepUntil([&items] { return items.front()->getTag() == 1059; }, 15.0f));
    drag(centre(pan->getOperColVec().at(0)), plate);
    EXPECT_TRUE(pan->getMeatData().empty());
    drag(shelfItem(1), plate);
    drag(shelfItem(3), plate);
    ASSERT_EQ(LevelMembers::plates(level)->getCombinationId(0, 0), 4325);
    drag(plate, middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(LevelMembers::plates(level)->getCombinationId(0, 0), 1065);

    // The customer pays and walks out; its pile is collected by itself; nobody else is to come.
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(
        playToSettlement(level, DataManager::shareDataManager()->getMaterialCost(kShop, 4325), won));
    const int bill = won.bill;
    const int tip = won.tip;
    EXPECT_EQ(bill, 1 + 3 + 3 + 3);

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 3 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select materiallv from equipmentdata where shopid = 3 and materialid = 2020"), "0");
    expectFirstChapterWonReported(bill + tip);
}
