/*
 * Indexes the food, facility and adorn tables by shop, through one shared builder and two shared
 * lookups; the public methods only choose the table name and the maps that go with it. Each table
 * gets a list of ids per shop, a map from id to row position, and a list of the ids to show. The
 * id and row getters build the index on first use. The Show getters only read, so the matching
 * init or one of those getters must run before them.
 */
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/RowIndex.h"

using namespace engine;

// The maps passed in must be the pair that belongs to the table, because the name alone picks the
// third, shown list. Row 5 with "ID" 12 and "sid" 3 adds 12 to ids["3"] and stores rows["3"]["12"]
// = 5.
void DataManager::initMaterialKeyData(const std::string& table, VariantMap& ids, VariantMap& rows) {
    // Both id lists are appended to, so a second pass would double their entries.
    if (!ids.empty()) return;
    VariantMap* shown = nullptr;
    if (table == "food")
        shown = &m_mapshopfoodshow;
    else if (table == "facility")
        shown = &m_mapshopequipmentshow;
    else if (table == "adorn")
        shown = &m_mapshopinteriorshow;

    const VariantList* list = getTableDatabyName(table);
    // With no table loaded the maps stay empty, so the next lookup tries to build them again.
    if (!list) return;
    for (size_t position = 0; position < list->size(); ++position) {
        const VariantMap& row = (*list)[position].asMap();
        const Variant& id = ConfigValue::read(row, "ID");
        const std::string shop = std::to_string(ConfigValue::read(row, "sid").asInt());
        // This list gets one entry per record, in table order, so a repeated id appears in it
        // again, although the row map below keeps one position for it.
        ids[shop].asList().push_back(id);
        // The first record of an id wins.
        rows[shop].asMap().emplace(std::to_string(id.asInt()), Variant(static_cast<int>(position)));
        if (!shown) continue;
        // A row without "sflag" counts as shown. Only a flag of 0 or a missing "name" keeps its id
        // off the shown list; the id and row lookups still find it.
        auto flag = row.find("sflag");
        const int showFlag = flag == row.end() ? 1 : flag->second.asInt();
        if (showFlag != 0 && row.contains("name")) (*shown)[shop].asList().push_back(id);
    }
}

// Null means that the shop has no record in this table, or that the table is not loaded.
const VariantList* DataManager::getShopMaterialDataByid(const std::string& table, VariantMap& ids,
                                                        VariantMap& rows, int shopId) {
    if (ids.empty()) initMaterialKeyData(table, ids, rows);
    auto it = ids.find(std::to_string(shopId));
    return it == ids.end() ? nullptr : &static_cast<const Variant&>(it->second).asList();
}

const VariantMap* DataManager::getMaterialData(const std::string& table, VariantMap& ids, VariantMap& rows,
                                               int shopId, int id) {
    if (ids.empty()) initMaterialKeyData(table, ids, rows);
    const VariantList* list = getTableDatabyName(table);
    return list ? RowIndex::find(*list, rows, shopId, id) : nullptr;
}

namespace {
// Null covers both a shop with nothing to show and an index that has not been built yet.
const VariantList* shownList(const VariantMap& shown, int shopId) {
    auto it = shown.find(std::to_string(shopId));
    return it == shown.end() ? nullptr : &it->second.asList();
}
}  // namespace

void DataManager::initFoodKeyData() {
    initMaterialKeyData("food", m_mapshopfood, m_mapshopfoodrow);
}

const VariantList* DataManager::getShopFoodDataByid(int shopId) {
    return getShopMaterialDataByid("food", m_mapshopfood, m_mapshopfoodrow, shopId);
}

const VariantList* DataManager::getShopFoodShowByid(int shopId) const {
    return shownList(m_mapshopfoodshow, shopId);
}

const VariantMap* DataManager::getFoodData(int shopId, int foodId) {
    return getMaterialData("food", m_mapshopfood, m_mapshopfoodrow, shopId, foodId);
}

// Equipment comes from the table named "facility", and interior from "adorn". The init and the
// getters of a kind must pass the same name and maps, since whichever runs first builds the index
// for all of them.
void DataManager::initEquipmentData() {
    initMaterialKeyData("facility", m_mapshopequipment, m_mapshopequipmentrow);
}

const VariantList* DataManager::getShopEquipmentDataByid(int shopId) {
    return getShopMaterialDataByid("facility", m_mapshopequipment, m_mapshopequipmentrow, shopId);
}

const VariantList* DataManager::getShopEquipmentShowByid(int shopId) const {
    return shownList(m_mapshopequipmentshow, shopId);
}

const VariantMap* DataManager::getEquipmentData(int shopId, int equipmentId) {
    return getMaterialData("facility", m_mapshopequipment, m_mapshopequipmentrow, shopId, equipmentId);
}

void DataManager::initInteriorData() {
    initMaterialKeyData("adorn", m_mapshopinterior, m_mapshopinteriorrow);
}

const VariantList* DataManager::getShopInteriorDataByid(int shopId) {
    return getShopMaterialDataByid("adorn", m_mapshopinterior, m_mapshopinteriorrow, shopId);
}

const VariantList* DataManager::getShopInteriorShowByid(int shopId) const {
    return shownList(m_mapshopinteriorshow, shopId);
}

const VariantMap* DataManager::getInteriormentData(int shopId, int interiorId) {
    return getMaterialData("adorn", m_mapshopinterior, m_mapshopinteriorrow, shopId, interiorId);
}
