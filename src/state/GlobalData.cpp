#include "state/GlobalData.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {
GlobalData* s_instance = nullptr;
}

GlobalData* GlobalData::shareGlobalData() {
    if (!s_instance) {
        s_instance = new GlobalData();
        s_instance->init();
    }
    return s_instance;
}

void GlobalData::destroyGlobalData() {
    delete s_instance;
    s_instance = nullptr;
}

bool GlobalData::init() {
    curShopId = -1;
    curChapterId = -1;
    curShopIndex = -1;
    curChapterIndex = -1;
    nextSceneId = 0;
    levelEntryPage = "lvpage";
    guideStep = -1;
    guideSubStep = -1;
    guideEvent.clear();
    curLanguage = "English";
    curLanguageIndex = 0;
    isDataLoaded = false;
    lastLevelFailed = false;
    rateWinCount = 0;
    videoSourceTag.clear();
    realNameEventPending = true;
    chapterDataIndex.clear();
    foodDataIndex.clear();
    equipmentDataIndex.clear();
    interiorDataIndex.clear();
    return true;
}

VariantMap& GlobalData::getPlayerData() {
    if (userRows.empty()) {
        Log::error("DB", "userdata: no player row in memory");
        throw KeyNotFound();
    }
    return userRows.front().asMap();
}

VariantMap* GlobalData::getShopDatabyid(int shopid) {
    for (auto& row : shopRows) {
        VariantMap& shop = row.asMap();
        auto it = shop.find("shopid");
        if (it != shop.end() && it->second.asInt() == shopid) return &shop;
    }
    return nullptr;
}

void GlobalData::resetshopAndChapterindex() {
    curShopId = -1;
    curChapterId = -1;
    curShopIndex = -1;
    curChapterIndex = -1;
}

bool GlobalData::isallLvfinish() const {
    for (const auto& row : chapterRows) {
        const VariantMap& chapter = row.asMap();
        auto shop = chapter.find("shopid");
        auto star = chapter.find("starlv");
        int shopid = shop == chapter.end() ? 0 : shop->second.asInt();
        int starlv = star == chapter.end() ? 0 : star->second.asInt();
        // The event restaurants (13, 14) never count.
        if (shopid >= 1 && shopid <= 12 && (starlv == -1 || starlv == 0)) return false;
    }
    return true;
}
