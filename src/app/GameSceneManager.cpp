/*
 * Turns the selection in the save store into a new scene for the loading screen to switch to.
 * getSceneById chooses by kind of scene and hands restaurants on to getGameSceneById, which
 * chooses by shop id. A level that cannot be built comes back as null from the lower step, and the
 * upper step answers with the main map, so the player still lands somewhere.
 */
#include "app/GameSceneManager.h"

#include "engine/base/Log.h"
#include "events/christmas/ChristmasScene.h"
#include "events/thanksgiving/CronScene.h"
#include "events/thanksgiving/ThanksScene.h"
#include "mainmap/MainScene.h"
#include "restaurants/bar/BarScene.h"
#include "restaurants/barbecue/BbcScene.h"
#include "restaurants/cake/CakeScene.h"
#include "restaurants/chinese/ChineseFoodScene.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "restaurants/icecream/IceCreamScene.h"
#include "restaurants/india/IndiaScene.h"
#include "restaurants/pasta/PastaScene.h"
#include "restaurants/pizza/PizzaScene.h"
#include "restaurants/seafood/SeaFoodScene.h"
#include "restaurants/sushi/SuShiScene.h"
#include "restaurants/western/WesternFoodScene.h"
#include "state/GlobalData.h"

using namespace engine;

Scene* GameSceneManager::getSceneById(SCENEID /*id*/) {
    GlobalData* data = GlobalData::shareGlobalData();
    // The switch is on the stored value, so the store has to hold the right nextSceneId before the
    // call.
    switch (data->nextSceneId) {
        case kSceneRestaurant:
            // With no shop selected, say curShopId -1, the lookup logs the id and gives null; the
            // error below then adds the chapter, and the map is built.
            if (Scene* level = getGameSceneById(data->curShopId)) return level;
            // Better the map than a black screen: the level's row or the shop's scene is missing, or
            // nothing is selected.
            Log::error("Scene", "the level of shop %d chapter %d cannot be built; the main map instead",
                       data->curShopId, data->curChapterId);
            return MainScene::createScene();
        case kSceneThanksGiving:
            // The event scenes take no shop or chapter argument here; the chapter is used just for
            // the log.
            if (Scene* level = ThanksScene::createScene()) return level;
            Log::error("Scene", "the Thanksgiving level of chapter %d cannot be built; the main map instead",
                       data->curChapterId);
            return MainScene::createScene();
        case kSceneCorn:
            if (Scene* game = CronScene::createScene()) return game;
            Log::error("Scene", "the corn game cannot be built; the main map instead");
            return MainScene::createScene();
        case kSceneChristmas:
            if (Scene* level = ChristmasScene::createScene()) return level;
            Log::error("Scene", "the Christmas level of chapter %d cannot be built; the main map instead",
                       data->curChapterId);
            return MainScene::createScene();
        // Takes kSceneMainMap as well as values outside the enum, without logging.
        default:
            return MainScene::createScene();
    }
}

// Pairs each shop id with its scene class and the layout that class is built from. The two must
// change together, and a new restaurant needs its own case, since an id without one ends in the
// default. Shop 12, for example, builds IndiaScene from its own layout, while 13 is logged and
// gives null.
Scene* GameSceneManager::getGameSceneById(int shopId) {
    switch (shopId) {
        case 2:
            return IceCreamScene::createSceneWithfile("Scene/IceCream/IceCreamScene.csb");
        case 3:
            return WesternFoodScene::createSceneWithfile("Scene/WesternFood/WesternFoodScene.csb");
        case 4:
            return SuShiScene::createSceneWithfile("Scene/SuShi/SuShiScene.csb");
        case 5:
            return SeaFoodScene::createSceneWithfile("Scene/SeaFood/SeaFoodScene.csb");
        case 6:
            return PastaScene::createSceneWithfile("Scene/Pasta/PastaScene.csb");
        case 7:
            return BarScene::createSceneWithfile("Scene/BarScene/BarScene.csb");
        case 8:
            return CakeScene::createSceneWithfile("Scene/CakeScene/CakeScene.csb");
        case 9:
            return PizzaScene::createSceneWithfile("Scene/Pizza/PizzaScene.csb");
        case 10:
            return ChineseFoodScene::createSceneWithfile("Scene/ChineseFood/ChineseFoodScene.csb");
        case 11:
            return BbcScene::createSceneWithfile("Scene/BbcScene/BbcScene.csb");
        case 12:
            return IndiaScene::createSceneWithfile("Scene/India/IndiaScene.csb");
        case 1:
            return HamburgerScene::createSceneWithfile("Scene/HamburgerScene/HamburgerScene.csb");
        default:
            // Another restaurant's scene would miss this shop's rows part way through its set-up; the event
            // restaurants are reached by their own scene ids.
            Log::error("Scene", "restaurant %d has no level scene of its own", shopId);
            return nullptr;
    }
}
