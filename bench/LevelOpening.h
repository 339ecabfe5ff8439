#pragma once

#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "state/GlobalData.h"

// How a busy level is reached: a restaurant's chapter picked on the map, or an event entered from it.
struct LevelOpening {
    int shop;
    int foodLevel;                               // every food's level; the machines are all at their top
    int tutorialsDone;                           // the chapters whose tutorials are behind the player
    int chapter;                                 // the chapter picked, for a restaurant
    bool (GlobalData::*enterEvent)() = nullptr;  // for an event: its entry and the scene it opens
    SCENEID eventScene = {};
};

inline LevelOpening chapterOpening(int shop, int chapter) {
    return {shop, 2, chapter, chapter};
}

inline LevelOpening eventOpening(int shop, bool (GlobalData::*enter)(), SCENEID scene) {
    return {shop, 2, 3, 0, enter, scene};
}

// A player with the whole restaurant's machines at their top level and its foods at foodLevel, past the
// tutorials of its first chapters.
inline void ownEverything(GlobalData* store, int shop, int foodLevel, int chapters) {
    using namespace engine;
    DataManager* data = DataManager::shareDataManager();
    for (const Variant& id : *data->getShopEquipmentDataByid(shop)) {
        if (VariantMap* row = store->getEquipmentDatabyid(shop, id.asInt())) (*row)["materiallv"] = 2;
    }
    for (const Variant& id : *data->getShopFoodDataByid(shop)) {
        if (VariantMap* row = store->getFoodDatabyid(shop, id.asInt())) (*row)["materiallv"] = foodLevel;
    }
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        if (VariantMap* guide = store->getGuideDataById(shop, chapter)) (*guide)["status"] = 1;
    }
}
