#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IceCreamSceneFixture.h"
#include "LevelReadings.h"
#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/icecream/Accessories.h"
#include "restaurants/icecream/Cream.h"
#include "restaurants/icecream/IceSlaver.h"
#include "restaurants/icecream/JamMachine.h"
#include "restaurants/icecream/TeaMilk.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<IceCreamScene> {
    static Accessories* shelf(IceCreamScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static Cream* pots(IceCreamScene* level) { return level->*(&LevelMembers::m_pcream); }
    static JamMachine* sauce(IceCreamScene* level) { return level->*(&LevelMembers::m_pjammachine); }
    static IceSlaver* plates(IceCreamScene* level) { return level->*(&LevelMembers::m_piceslaver); }
    static const std::vector<TeaMilk*>& teas(IceCreamScene* level) {
        return level->*(&LevelMembers::m_vteamilk);
    }
};

}  // namespace

// The ice-cream restaurant's first chapter as the scene factory builds it on the sample tree, its tutorial
// done, the milk-tea pourer owned.
class IceCreamLevelTest : public IceCreamFixture {
protected:
    void SetUp() override {
        IceCreamFixture::SetUp();
        // Two customers, one a wave: the first orders a milk tea, the second the waffle cone.
        testing_support::GameTables::edit(assets().path(), "level", [](rapidjson::Document& rows) {
            auto& a = rows.GetAllocator();
            for (auto& row : rows.GetArray()) {
                if (row["sid"].GetInt() != kShop || row["lv"].GetInt() != 1) continue;
                row["req"][0].AddMember("gp", 2, a);
                rapidjson::Value tea(rapidjson::kObjectType);
                tea.AddMember("id", 1038, a).AddMember("gp", 1, a);
                row["req"].PushBack(tea, a);
                rapidjson::Value second(row["rules"][0], a);
                row["rules"][0].AddMember("gp", 1, a);
                second.AddMember("gp", 2, a);
                row["rules"].PushBack(second, a);
            }
        });
    }

    IceCreamScene* enter() { return enterFactoryLevel<IceCreamScene>(1); }
};

TEST_F(IceCreamLevelTest, AMilkTeaAndAConeMadeOnAPlateAreServedPaidCollectedCountedInStarsAndBooked) {
    GlobalData* store = startGame();
    finishTutorial();
    // The chapter's unlock list gives the plates, the sauce machine and their foods; the milk tea is bought.
    setEquipmentLevel(2014, 0);
    setFoodLevel(1024, 0);
    const int goldBefore = store->userRows.at(0).asMap().at("glod").asInt();
    IceCreamScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStatePlaying; }, 10.0f));
    const std::vector<Customer*>& customers = LevelMembers::customers(level);
    // A waiting customer's one food.
    auto waitingFor = [&customers](int food) {
        return !customers.empty() && customers.front()->isWaiting() &&
               customers.front()->getDemondFood()->size() == 1 &&
               customers.front()->getDemondFood()->front().asInt() == food;
    };

    // The first customer wants a milk tea, poured by itself since play began; served, its pourer fills the
    // next cup.
    ASSERT_TRUE(stepUntil([&waitingFor] { return waitingFor(1038); }, 20.0f));
    TeaMilk* tea = LevelMembers::teas(level).at(0);
    ASSERT_TRUE(stepUntil([tea] { return tea->getOperateTeaMilk() != nullptr; }, 6.0f));
    drag(centre(tea->getCollisionLayout()), middle(customers.front()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 1);
    EXPECT_EQ(tea->getOperateTeaMilk(), nullptr);
    EXPECT_FALSE(stepUntil([tea] { return tea->getOperateTeaMilk() != nullptr; }, 5.8f));
    EXPECT_TRUE(stepUntil([tea] { return tea->getOperateTeaMilk() != nullptr; }, 0.4f));

    // The next one comes once the first has gone, for the waffle cone: a scoop of vanilla, a strawberry and
    // the chocolate sauce, made at a tap of its switch, on plate 1.
    ASSERT_TRUE(stepUntil([&waitingFor] { return waitingFor(4133); }, 20.0f));
    IceSlaver* plates = LevelMembers::plates(level);
    const Vec2 plate = centre(plates->getCollisionVec().at(0));
    drag(centre(LevelMembers::pots(level)->getCollisionVec().at(2)), plate);
    EXPECT_EQ(plates->getCombinationId(0, 0), 4210);
    drag(centre(LevelMembers::shelf(level)->getCollisionVec().at(0)), plate);
    EXPECT_EQ(plates->getCombinationId(0, 0), 4211);
    JamMachine* sauce = LevelMembers::sauce(level);
    tap(centre(sauce->getSwitchJamMachine().at(0)));
    const auto& cups = sauce->getOperateJamMachine();
    ASSERT_TRUE(stepUntil([&cups] { return cups.at(0)->getTag() == 1040; }, 15.0f));
    drag(centre(sauce->getCollisionVec().at(0)), plate);
    ASSERT_EQ(plates->getCombinationId(0, 0), 4133);
    EXPECT_EQ(cups.at(0)->getTag(), 1044);  // the station waits, empty, for its switch
    drag(plate, middle(customers.front()->getcustomerWorldRect()));
    EXPECT_EQ(LevelMembers::served(level), 2);
    EXPECT_EQ(plates->getCombinationId(0, 0), 1026);

    // The customer pays and walks out; the piles are collected by themselves; nobody else is to come.
    WonLevel won;
    ASSERT_NO_FATAL_FAILURE(playToSettlement(level, 5 + (1 + 4 + 3 + 3), won));
    const int bill = won.bill;
    const int tip = won.tip;

    expectFirstChapterBooked(level, goldBefore, bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 2 and chapterid = 2"), "0");
    EXPECT_EQ(saveValue("select materiallv from equipmentdata where shopid = 2 and materialid = 2013"), "0");
    expectFirstChapterWonReported(bill + tip);
}
