#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mainmap/CircleShop.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "support/HeldWriter.h"
#include "support/MainMapTest.h"

namespace {

using namespace engine;

const char* const kShopMenu = "ShopMenu/ShopMenu.csb";
const char* const kUnlockShop = "UnLockShop/UnLockShop.csb";
const char* const kUpGradePrompt = "UpGradePrompt/UpGradePrompt.csb";
// Outside every dialog's frame: a tap there lands on the dimmed panel.
const Vec2 kBeside(60.0f, 60.0f);

class ShopSelectionTest : public testing_support::MainMapTest {
protected:
    std::string animationOf(int index) const {
        TrackEntry* entry = building(index)->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    VariantMap& food(int shop, int id) { return *store()->getFoodDatabyid(shop, id); }
    VariantMap& chapter(int shop, int id) { return *store()->getChapterDatabyid(shop, id); }
};

TEST_F(ShopSelectionTest, TheSelectedRestaurantOpensItsMenuWhenOpenAndItsUnlockDialogWhenLocked) {
    startGame();
    finishFirstLevelTutorial();
    setColumn("userdata", "level", 9);
    setColumn("shopdata", "shopstatus", 0, {4});
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_EQ(CircleShop::getCurSelectShopIndex(), 3);

    tapBuilding(3);
    stepSeconds(0.55f);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kShopMenu);
    EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(3)}));
    // Close type 0: only its own buttons or the back key close it.
    tap(kBeside);
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kShopMenu});
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.5f);
    ASSERT_TRUE(openViews().empty());

    // Restaurant 5 (unlock level 9) can be bought; restaurant 6 (level 11) waits for the level. Both open the
    // dialog at once, with their status, closing by a tap beside it.
    struct Case {
        int index;
        int status;
    };
    for (const Case& c : {Case{4, 1}, Case{5, 2}}) {
        SCOPED_TRACE(c.index);
        tapBuilding(c.index);
        stepSeconds(0.25f);
        ASSERT_EQ(CircleShop::getCurSelectShopIndex(), c.index);
        tapBuilding(c.index);
        ASSERT_EQ(openViews().size(), 1u);
        EXPECT_EQ(openViews()[0].path, kUnlockShop);
        EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(c.index), Variant(c.status)}));
        EXPECT_EQ(findNode("LockPanel"), nullptr);
        EXPECT_EQ(animationOf(c.index), c.status == 1 ? "goumai" : "weijiesuo");
        stepSeconds(0.3f);
        tap(kBeside);
        stepSeconds(0.5f);
        EXPECT_TRUE(openViews().empty());
    }
}

TEST_F(ShopSelectionTest, AnUnlockedRestaurantGetsItsFirstChapterAndItsMaterialsOnce) {
    startGame();
    ASSERT_NE(enterMap(), nullptr);
    const size_t reported = hostInts("maxLevel").size();  // the arrival opened restaurant 1's first chapter
    GlobalData* data = store();
    const int settingBefore = UserDefault::getInstance()->getIntegerForKey("maxlv", 0);
    data->maxlv = 305;
    setColumn("shopdata", "shopstatus", 0, {2});
    ASSERT_EQ(chapter(2, 1).at("starlv").asInt(), -1);
    // The chapter's unlock list: foods 1026, 1030, 1034 and 1044, and the machines 2012 and 2013.
    food(2, 1026)["materiallv"] = 2;
    food(2, 1030)["newopen"] = 1;

    StateEvents::post("Event_UnLockShop", 1);
    EXPECT_EQ(chapter(2, 1).at("starlv").asInt(), 0);
    EXPECT_EQ(saved("select starlv from chapterdata where shopid = 2 and chapterid = 1"), "0");
    EXPECT_EQ(chapter(2, 2).at("starlv").asInt(), -1);
    // 201 lies below the highest level opened.
    EXPECT_EQ(data->maxlv, 305);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("maxlv", 0), settingBefore);
    EXPECT_EQ(hostInts("maxLevel").size(), reported);

    EXPECT_EQ(food(2, 1026).at("materiallv").asInt(), 2);
    for (int id : {1030, 1034, 1044}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(food(2, id).at("materiallv").asInt(), 0);
        EXPECT_EQ(food(2, id).at("newopen").asInt(), 0);
    }
    for (int id : {2012, 2013}) EXPECT_EQ(store()->getEquipmentDatabyid(2, id)->at("materiallv").asInt(), 0);
    EXPECT_EQ(
        saved("select materiallv || '/' || newopen from fooddata where shopid = 2 and materialid = 1030"),
        "0/0");
    EXPECT_EQ(saved("select materiallv from equipmentdata where shopid = 2 and materialid = 2013"), "0");
    EXPECT_EQ(saved("select materiallv from fooddata where shopid = 2 and materialid = 1026"), "-1")
        << "an owned food is not written";
    // The wheel shows the restaurant open.
    EXPECT_EQ(animationOf(1), "jiesuo");
    EXPECT_EQ(building(1)->getUserObject(), 0);

    // The second time there is nothing left to do: the I/O thread is held, so what is queued can be counted.
    testing_support::HeldWriter writer;
    StateEvents::post("Event_UnLockShop", 1);
    EXPECT_EQ(writer.queued(), 0u);
    writer.release();
    drain();
}

TEST_F(ShopSelectionTest, OpeningAChapterAboveTheHighestLevelRaisesItAndTellsTheHost) {
    startGame();
    ASSERT_NE(enterMap(), nullptr);
    const auto arrival = hostInts("maxLevel");
    store()->maxlv = 105;
    setColumn("shopdata", "shopstatus", 0, {2});
    StateEvents::post("Event_UnLockShop", 1);
    EXPECT_EQ(store()->maxlv, 201);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("maxlv", 0), 201);
    auto reported = hostInts("maxLevel");
    ASSERT_EQ(reported.size(), arrival.size() + 1);
    EXPECT_EQ(reported.back(), std::vector<int>{201});
}

TEST_F(ShopSelectionTest, AnOpenRestaurantWithoutChaptersIsSkippedAndLogged) {
    editTable("level", [](rapidjson::Document& rows) {
        for (auto row = rows.Begin(); row != rows.End();) {
            if ((*row)["sid"].GetInt() == 2)
                row = rows.Erase(row);
            else
                ++row;
        }
    });
    startGame();
    ASSERT_NE(enterMap(), nullptr);
    setColumn("shopdata", "shopstatus", 0, {2});
    setColumn("shopdata", "shopstatus", 0, {3});
    StateEvents::post("Event_UnLockShop", 2);
    EXPECT_TRUE(logged("open restaurant 2 has no chapters"));
    EXPECT_EQ(chapter(3, 1).at("starlv").asInt(), 0);
}

TEST_F(ShopSelectionTest, ALevelUpTellsTheHostShowsThePromptAndRefreshesTheWheel) {
    startGame();
    ASSERT_NE(enterMap(), nullptr);
    // The save store has raised the player to level 5; restaurant 3 unlocks at 5.
    setColumn("userdata", "level", 5);
    ASSERT_EQ(animationOf(2), "weijiesuo");

    StateEvents::post("Event_UserUpGrade", 4);
    EXPECT_EQ(hostInts("setPlayerLevel"), (std::vector<std::vector<int>>{{5}}));
    // The experience row of level 5: 2500 gold, 6 diamonds, and restaurant 3.
    EXPECT_EQ(hostInts("bonus"), (std::vector<std::vector<int>>{{2500, 1}, {6, 10}}));
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kUpGradePrompt);
    EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(5), Variant(2500), Variant(6), Variant(3)}));
    EXPECT_NE(findNode("effectNode"), nullptr) << "the ribbon above it";
    EXPECT_EQ(animationOf(2), "goumai");
    EXPECT_EQ(saved("select shopstatus from shopdata where shopid = 3"), "1");
    // It closes by itself, once the ribbon has left.
    stepSeconds(7.0f);
    EXPECT_TRUE(openViews().empty());

    // Past the table: the host hears of the level, and nothing celebrates what cannot be read.
    StateEvents::post("Event_UserUpGrade", 40);
    EXPECT_EQ(hostInts("setPlayerLevel").back(), std::vector<int>{41});
    EXPECT_EQ(hostInts("bonus").size(), 2u);
    EXPECT_TRUE(openViews().empty());
    EXPECT_TRUE(logged("no experience row for level 41"));
}

}  // namespace
