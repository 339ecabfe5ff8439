/*
 * Maps a material tab's number or save word to a fixed record, and answers questions about that
 * kind's items through DataManager for the configuration and GlobalData for the save. Two tables
 * run side by side: kKinds holds the names and kLookups the matching DataManager getters, both in
 * tab order. The recommendation builds on the smaller queries: it walks the shown ids, compares
 * their saved levels and settles ties by the configuration.
 */
#include "screens/MaterialKind.h"

#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

struct KindLookups {
    // Pointers to DataManager's getters. The getter of the shown items is a const method, and its
    // pointer type has to say so to match.
    const VariantList* (DataManager::*all)(int shopId);
    const VariantList* (DataManager::*shown)(int shopId) const;
    const VariantMap* (DataManager::*config)(int shopId, int id);
};

// Found by position: the kind of theme n stands at n - 1, so the rows stay in theme order.
const MaterialKind kKinds[] = {
    {1, "food", "food", "fooddata", 0},
    {2, "equip", "facility", "equipmentdata", 1},
    {3, "interior", "adorn", "interiordata", 2},
};

// Same order as kKinds; a row moved in one table but not in the other would pair a kind with
// another kind's getters.
const KindLookups kLookups[] = {
    {&DataManager::getShopFoodDataByid, &DataManager::getShopFoodShowByid, &DataManager::getFoodData},
    {&DataManager::getShopEquipmentDataByid, &DataManager::getShopEquipmentShowByid,
     &DataManager::getEquipmentData},
    {&DataManager::getShopInteriorDataByid, &DataManager::getShopInteriorShowByid,
     &DataManager::getInteriormentData},
};

const KindLookups& lookupsOf(const MaterialKind& kind) {
    return kLookups[kind.theme - 1];
}

}  // namespace

const MaterialKind* MaterialKind::ofTheme(int theme) {
    // The bound 3 is the length of both tables and has to grow with them.
    if (theme < 1 || theme > 3) return nullptr;
    return &kKinds[theme - 1];
}

const MaterialKind* MaterialKind::ofWord(const std::string& word) {
    for (const MaterialKind& kind : kKinds)
        if (word == kind.word) return &kind;
    return nullptr;
}

const VariantList* MaterialKind::allIds(int shopId) const {
    return (DataManager::shareDataManager()->*lookupsOf(*this).all)(shopId);
}

const VariantList* MaterialKind::shownIds(int shopId) const {
    return (DataManager::shareDataManager()->*lookupsOf(*this).shown)(shopId);
}

const VariantMap* MaterialKind::config(int shopId, int id) const {
    return (DataManager::shareDataManager()->*lookupsOf(*this).config)(shopId, id);
}

VariantMap* MaterialKind::saved(int shopId, int id) const {
    return GlobalData::shareGlobalData()->getMaterialDatabyNameAndId(word, shopId, id);
}

int MaterialKind::savedLevel(int shopId, int id) const {
    const VariantMap* row = saved(shopId, id);
    return row ? ConfigValue::require(*row, "materiallv", saveTable).asInt() : -1;
}

MaterialRecommendation MaterialKind::recommend(int shopId) const {
    const VariantList* shown = shownIds(shopId);
    // Nothing to recommend, rather than the out-of-range read a kind without shown items would make.
    if (!shown || shown->empty()) {
        Log::warn("Data", "table \"%s\": restaurant %d has no item to show, none recommended", table, shopId);
        return {};
    }
    // An item without a configuration row counts as "plv" 0.
    auto plv = [this, shopId](int id) {
        const VariantMap* row = config(shopId, id);
        return row ? ConfigValue::require(*row, "plv", table).asInt() : 0;
    };
    int best = (*shown)[0].asInt();
    int position = 0;
    for (size_t k = 1; k < shown->size(); ++k) {
        const int candidate = (*shown)[k].asInt();
        const int level = savedLevel(shopId, candidate);
        if (level < 0) continue;
        const int bestLevel = savedLevel(shopId, best);
        // With levels 2, 1, 1 and "plv" 5, 3, 3 the second item wins by its level, then the third
        // by the >= on equal "plv": position 2.
        if (bestLevel > level || (bestLevel == level && plv(best) >= plv(candidate))) {
            best = candidate;
            position = static_cast<int>(k);
        }
    }
    const int level = savedLevel(shopId, best);
    const VariantMap* row = config(shopId, best);
    if (level < 0 || !row) return {};
    const size_t levels = ConfigValue::require(*row, "lv", table).asList().size();
    // Levels count from 0: with 4 entries, level 3 is the top (3 + 1 >= 4) and gives no
    // recommendation, while level 2 still does.
    if (static_cast<size_t>(level) + 1 >= levels) return {};
    return {best, position};
}
