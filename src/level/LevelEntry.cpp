/*
 * Turns a restaurant and chapter id into the save store's current selection, then leaves the scene
 * change to LevelExit. The list positions are looked up afresh from the game data at each
 * selection, and -1 stands for an id that was not found.
 */
#include "level/LevelEntry.h"

#include "app/GameSceneManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "level/LevelExit.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* const kEntryPage = "lvpage";

// The position of the chapter in its restaurant's list; -1 when not there.
int chapterIndexOf(int shopId, int chapterId) {
    const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(shopId);
    if (!chapters) return -1;
    // The first match wins: in a list 11, 12, 13 chapter 12 gives 1.
    for (size_t i = 0; i < chapters->size(); ++i)
        if (chapters->at(i).asInt() == chapterId) return static_cast<int>(i);
    return -1;
}

int shopIndexOf(int shopId) {
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    if (!shops) return -1;
    for (size_t i = 0; i < shops->size(); ++i) {
        const VariantMap* row = ConfigValue::asRow(shops->at(i));
        // An entry that is no row is passed over but still counted, so the index stays the
        // position in the whole list.
        if (row && ConfigValue::require(*row, "id", "continuousconfig shops").asInt() == shopId)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool LevelEntry::selectLevel(int shopId, int chapterId) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->curShopId = shopId;
    store->curChapterId = chapterId;
    store->curShopIndex = shopIndexOf(shopId);
    store->curChapterIndex = chapterIndexOf(shopId, chapterId);
    store->levelEntryPage = kEntryPage;
    store->nextSceneId = kSceneRestaurant;
    return store->curChapterIndex != -1;
}

bool LevelEntry::startLevel(int shopId, int chapterId) {
    // Has to come before selectLevel, which writes the store even when the chapter is not in the
    // list.
    if (chapterIndexOf(shopId, chapterId) == -1) {
        Log::error("Level", "restaurant %d has no chapter %d; it is not entered", shopId, chapterId);
        return false;
    }
    selectLevel(shopId, chapterId);
    LevelExit::toScene(kSceneRestaurant);
    return true;
}
