/*
 * Opens the right view for a tapped restaurant and prepares the first chapter of the restaurants
 * that are open. A building node carries what a tap needs: its user object is the shop status and
 * its tag the index in the "shops" group. calculateShopChapterStatusAndProfit walks that group,
 * opens a first chapter still at starlv -1 and gives the materials it unlocks their first level in
 * the save store. Missing save or level rows are logged and thrown as KeyNotFound, but a
 * restaurant with no chapters at all is only skipped.
 */
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "mainmap/MainScene.h"
#include "menu/UnLockShop.h"
#include "screens/UpGradePrompt.h"
#include "state/GlobalData.h"
#include "state/ShopStatus.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kShopMenu = "ShopMenu/ShopMenu.csb";
constexpr float kViewDelay = 2.0f;

// Turns the store's pointer into a reference, so callers need no null check: a missing row is
// logged and thrown.
VariantMap& shopRowOf(GlobalData* store, int id) {
    VariantMap* row = store->getShopDatabyid(id);
    if (!row) {
        Log::error("DB", "shopdata: no row of restaurant %d", id);
        throw KeyNotFound();
    }
    return *row;
}

// The save row of the first kind that has one for the material: food, equipment, then interior.
void ownFirstLevel(GlobalData* store, int shop, int material) {
    // Pairs the lookup of a kind with its flush, so a row is written back through the kind it was
    // found in.
    struct Kind {
        VariantMap* (GlobalData::*row)(int, int);
        void (GlobalData::*flush)(int, int, bool);
    };
    static const Kind kKinds[] = {
        {&GlobalData::getFoodDatabyid, &GlobalData::FlushFoodData},
        {&GlobalData::getEquipmentDatabyid, &GlobalData::FlushEquipmentData},
        {&GlobalData::getInteriorDatabyid, &GlobalData::FlushInteriorData},
    };
    for (const Kind& kind : kKinds) {
        VariantMap* row = (store->*kind.row)(shop, material);
        if (!row) continue;
        // Only -1 is raised to 0. A material at level 0 or above keeps its level, and its row is
        // not flushed.
        if (row->at("materiallv").asInt() == -1) {
            (*row)["materiallv"] = 0;
            (*row)["newopen"] = 0;
            (store->*kind.flush)(shop, material, true);
        }
        // Ends at the first kind that has a row, changed or not, so later kinds are not searched.
        // A material found in none of them is passed over.
        return;
    }
}

}  // namespace

void MainScene::ShopClicked(Node* building) {
    if (!building) return;
    const int status = building->getUserObject();
    const int index = building->getTag();
    // An open restaurant gets its menu, which needs only the index. A buyable or locked one gets
    // the unlock view, which is told the status as well. Any other status does nothing.
    if (status == kShopOpen)
        UiManager::ShowUI(kShopMenu, {Variant(index)}, CloseType::Code, kViewDelay);
    else if (status == kShopBuyable || status == kShopLocked)
        UiManager::ShowUI(UnLockShop::kLayout, {Variant(index), Variant(status)}, CloseType::Tap, kViewDelay);
}

void MainScene::showUpgradeView(int level) {
    UpGradePrompt::showForLevel(level);
}

void MainScene::calculateShopChapterStatusAndProfit() {
    GlobalData* store = GlobalData::shareGlobalData();
    DataManager* data = DataManager::shareDataManager();
    const VariantList* shops = data->getMainConfigItemData("shops");
    if (!shops) return;
    for (const Variant& entry : *shops) {
        const int id = ConfigValue::require(entry.asMap(), "id", "shops").asInt();
        if (shopRowOf(store, id).at("shopstatus").asInt() != kShopOpen) continue;
        const VariantList* chapters = data->getShopChaptersDataByid(id);
        if (!chapters || chapters->empty()) {
            // One restaurant without levels must not keep the others' first chapters shut.
            Log::error("Data", "table \"level\": open restaurant %d has no chapters, none opened", id);
            continue;
        }
        // The list's front is taken as the first chapter, so the order of the chapter list decides
        // which one opens.
        const int first = chapters->front().asInt();
        VariantMap* chapter = store->getChapterDatabyid(id, first);
        if (!chapter) {
            Log::error("DB", "chapterdata: no row for shop %d chapter %d", id, first);
            throw KeyNotFound();
        }
        // A chapter past -1 is skipped together with its materials, so levels are given only in
        // the pass that opens the chapter.
        if (chapter->at("starlv").asInt() != -1) continue;
        store->openChapter(id, first, *chapter);
        const VariantMap* config = data->getChapterData(id, first);
        if (!config) {
            Log::error("Data", "table \"level\": no row for shop %d chapter %d", id, first);
            throw KeyNotFound();
        }
        auto unlock = config->find("unlock");
        // The "unlock" column is optional: a chapter without it opens and gives no materials.
        if (unlock == config->end()) continue;
        for (const Variant& material : unlock->second.asList()) ownFirstLevel(store, id, material.asInt());
    }
}
