/*
 * Walks the saved food, equipment and interior rows and hands each, with its configured level
 * records, to a visitor. One loop serves all three lists.
 */
#include "state/MaterialLevels.h"

#include "data/DataManager.h"
#include "state/GlobalData.h"

using namespace engine;

void forEachMaterialLevels(
    GlobalData& store, const std::function<bool(const VariantMap& row, const VariantList& records)>& visit) {
    DataManager* data = DataManager::shareDataManager();
    // Pairs a list with the DataManager getter for its items; the list is held by reference, so
    // nothing is copied.
    struct Source {
        const VariantList& rows;
        const VariantMap* (DataManager::*item)(int, int);
    };
    const Source sources[] = {{store.foodRows, &DataManager::getFoodData},
                              {store.equipmentRows, &DataManager::getEquipmentData},
                              {store.interiorRows, &DataManager::getInteriormentData}};
    for (const Source& source : sources) {
        for (const Variant& entry : source.rows) {
            const VariantMap& row = entry.asMap();
            const VariantMap* item =
                (data->*source.item)(row.at("shopid").asInt(), row.at("materialid").asInt());
            if (!item) continue;
            auto found = item->find("lv");
            if (found == item->end()) continue;
            // Returning here leaves both loops, so a stop in the food rows also skips the other
            // lists.
            if (!visit(row, found->second.asList())) return;
        }
    }
}
