/*
 * Looks the group up anew on each call and hands back a reference into the configuration, not a
 * copy.
 */
#include "menu/ShopRow.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"

using namespace engine;

const VariantMap& shopRow(int index) {
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    if (!shops) {
        Log::error("Data", "group \"shops\" is missing");
        throw KeyNotFound();
    }
    // A negative index becomes a huge size_t, so at() rejects it as out of range.
    return shops->at(static_cast<size_t>(index)).asMap();
}
