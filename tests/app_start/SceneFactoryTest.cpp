#include <algorithm>
#include <string>
#include <vector>

#include "StartTest.h"
#include "app/GameSceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "events/thanksgiving/CronScene.h"
#include "level/LevelEntry.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"

namespace app_start {
namespace {

using namespace engine;

// The hamburger, ice-cream, western, sushi, seafood, pasta, bar, cake, pizza, Chinese, barbecue and Indian
// restaurants are levels: each is built for a selected level of the loaded tables. A selection without a
// level row, or of a shop without a scene of its own, gives the main map.
TEST_F(StartTest, ThePlayedRestaurantsAreBuiltForASelectedLevelElseTheMainMap) {
    firstStartInline();
    struct LevelCase {
        int shopId, chapterId;
        const char* className;
        const char* layoutRoot;  // the level's layout root below the layer
    };
    const LevelCase cases[] = {
        {1, 1, "HamburgerScene", "HamburgerScene"},
        {1, 2, "HamburgerScene", "HamburgerScene"},
        {2, 1, "IceCreamScene", "IceCreamScene"},
        {2, 3, "IceCreamScene", "IceCreamScene"},
        {3, 1, "WesternFoodScene", "WesternFoodScene"},
        {3, 3, "WesternFoodScene", "WesternFoodScene"},
        {4, 1, "SuShiScene", "SuShiScene"},
        {4, 8, "SuShiScene", "SuShiScene"},
        {5, 1, "SeaFoodScene", "SeaFoodScene"},
        {5, 3, "SeaFoodScene", "SeaFoodScene"},
        {6, 1, "PastaScene", "PastaScene"},
        {7, 1, "BarScene", "BarScene"},
        {8, 1, "CakeScene", "CakeScene"},
        {9, 1, "PizzaScene", "PizzaScene"},
        {11, 1, "BbcScene", "BbcScene"},
        {10, 1, "ChineseFoodScene", "ChineseFoodScene"},
        {12, 1, "IndiaScene", "IndiaScene"},
        {1, 99, "MainScene", nullptr},
        {2, 99, "MainScene", nullptr},
        {3, 99, "MainScene", nullptr},
        {4, 9, "MainScene", nullptr},
        {5, 99, "MainScene", nullptr},
        {-1, -1, "MainScene", nullptr},
        {0, -1, "MainScene", nullptr},
        {13, -1, "MainScene", nullptr},
        {14, -1, "MainScene", nullptr},
    };
    GlobalData* data = GlobalData::shareGlobalData();
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shopId) + " " + std::to_string(c.chapterId));
        LevelEntry::selectLevel(c.shopId, c.chapterId);
        ASSERT_EQ(data->nextSceneId, kSceneRestaurant);
        Log::startCapture();
        Scene* built = GameSceneManager::getSceneById(kSceneRestaurant);
        ASSERT_NE(built, nullptr);
        Node* layer = built->getChildByName("rootlayer");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getDescription(), c.className);
        const bool level = c.layoutRoot != nullptr;
        if (level) {
            EXPECT_NE(layer->getChildByName(c.layoutRoot), nullptr);
        }
        EXPECT_EQ(Log::capturedContains("cannot be built; the main map instead"), !level);
        Log::stopCapture();
    }
}

// The Thanksgiving and Christmas restaurants are levels of the chapter their entry drew, reached by scene
// ids 2 and 4; a chapter without a level row gives the main map.
TEST_F(StartTest, TheEventLevelsAreBuiltForTheirDrawnChapterElseTheMainMap) {
    firstStartInline();
    struct EventCase {
        SCENEID sceneId;
        int shopId, chapterId;
        const char* className;
        const char* layoutRoot;  // null: the main map
    };
    const EventCase cases[] = {
        {kSceneThanksGiving, 13, 1, "ThanksScene", "ThanksGiving"},
        {kSceneThanksGiving, 13, 3, "ThanksScene", "ThanksGiving"},
        {kSceneThanksGiving, 13, 99, "MainScene", nullptr},
        {kSceneChristmas, 14, 1, "ChristmasScene", "Christmas"},
        {kSceneChristmas, 14, 3, "ChristmasScene", "Christmas"},
        {kSceneChristmas, 14, 99, "MainScene", nullptr},
    };
    GlobalData* data = GlobalData::shareGlobalData();
    for (const EventCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.chapterId));
        data->nextSceneId = c.sceneId;
        data->curShopId = c.shopId;
        data->curChapterId = c.chapterId;
        Log::startCapture();
        Scene* built = GameSceneManager::getSceneById(c.sceneId);
        ASSERT_NE(built, nullptr);
        Node* layer = built->getChildByName("rootlayer");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getDescription(), c.className);
        const bool level = c.layoutRoot != nullptr;
        if (level) {
            EXPECT_NE(layer->getChildByName(c.layoutRoot), nullptr);
        }
        EXPECT_EQ(Log::capturedContains("cannot be built; the main map instead"), !level);
        Log::stopCapture();
    }
}

// The corn game is its own scene, reached by scene id 3 with the coupon spent: its layer is "rootlayer" and
// holds its layout.
TEST_F(StartTest, TheCornGameIsBuiltForSceneIdThreeWithItsLayout) {
    firstStartInline();
    GlobalData* data = GlobalData::shareGlobalData();
    data->nextSceneId = kSceneCorn;
    data->curShopId = -1;
    Scene* built = GameSceneManager::getSceneById(kSceneRestaurant);
    ASSERT_NE(built, nullptr);
    auto* game = dynamic_cast<CronScene*>(built->getChildByName("rootlayer"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getDescription(), "CronScene");
    EXPECT_NE(game->getChildByName("CornScene"), nullptr);  // the layout's root
    EXPECT_FALSE(built->isRunning());
}

// The event restaurants' chapters have level rows, but their scenes are reached by their own scene ids: a
// level selection of one, or of a shop the factory has no scene for, leads to the map, naming the shop.
TEST_F(StartTest, ALevelOfAShopWithoutItsOwnSceneGivesTheMainMapNamingTheShop) {
    firstStartInline();
    const int cases[][2] = {{13, 1}, {14, 3}, {15, 1}, {0, 1}};
    GlobalData* data = GlobalData::shareGlobalData();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
        LevelEntry::selectLevel(c[0], c[1]);
        Log::startCapture();
        Scene* built = GameSceneManager::getSceneById(kSceneRestaurant);
        const std::vector<std::string> log = Log::stopCapture();
        ASSERT_NE(built, nullptr);
        ASSERT_NE(built->getChildByName("rootlayer"), nullptr);
        EXPECT_NE(dynamic_cast<MainScene*>(built->getChildByName("rootlayer")), nullptr);
        const std::string named = "restaurant " + std::to_string(c[0]) + " has no level scene of its own";
        EXPECT_EQ(std::count_if(
                      log.begin(), log.end(),
                      [&named](const std::string& line) { return line.find(named) != std::string::npos; }),
                  1)
            << ::testing::PrintToString(log);
        EXPECT_EQ(data->nextSceneId, kSceneRestaurant) << "the selection is left as it was";
    }
}

// The main map reads the save: it is built after a loading, for id 0 and for any id the factory does not
// know.
TEST_F(StartTest, TheMainMapIsBuiltForIdZeroAndUnknownIdsWithItsTouchLayerOverIt) {
    firstStartInline();
    GlobalData* data = GlobalData::shareGlobalData();
    for (int id : {0, 5, -1}) {
        SCOPED_TRACE(id);
        data->nextSceneId = id;
        data->curShopId = 1;
        Scene* built = GameSceneManager::getSceneById(kSceneCorn);
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->getChildren().size(), 2u);
        auto* map = dynamic_cast<MainScene*>(built->getChildren()[0]);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getName(), "rootlayer");
        EXPECT_NE(map->getChildByName("MainScene"), nullptr);  // the layout's root
        EXPECT_EQ(built->getChildren()[1]->getName(), "touchlayer");
        EXPECT_EQ(built->getChildren()[1]->getDescription(), "TouchLayer");
        EXPECT_FALSE(built->isRunning());
    }
}

}  // namespace
}  // namespace app_start
