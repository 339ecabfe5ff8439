/*
 * Answers questions about player levels, shop unlocks, chapters and roles from their tables. Level
 * and role rows are reached directly by position, while unlocks and chapters go through members
 * that are filled once and then reused. Chapters use two of these, a list of chapter ids per shop
 * and a map to row positions, and both are filled in the same pass.
 */
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/RowIndex.h"

using namespace engine;

// Positions count from 0. With 50 rows, 0 to 49 give their own row, 50 gives null, and 51 or -1
// gives row 49.
const VariantMap* DataManager::getExpDataByLevel(int position) {
    const VariantList& rows = tableRows(kConfinglv);
    const int count = static_cast<int>(rows.size());
    if (count == 0 || position == count) return nullptr;
    // Past the end (or below 0) the top level's row still answers: level-ups stop there.
    if (position < 0 || position > count) position = count - 1;
    return ConfigValue::asRow(rows[static_cast<size_t>(position)]);
}

// Keeps only the level rows that carry an "id", which is the shop unlocked there, and reduces each
// to its level and id.
void DataManager::initUnlockShopLevelData() {
    if (!m_vunlockshoplevel.empty()) return;
    for (const Variant& value : tableRows(kConfinglv)) {
        const VariantMap* row = ConfigValue::asRow(value);
        if (!row || !row->contains("id")) continue;
        m_vunlockshoplevel.push_back(Variant(
            VariantMap{{"level", ConfigValue::read(*row, "level")}, {"id", ConfigValue::read(*row, "id")}}));
    }
}

const VariantList* DataManager::getUnlockShopLevelData() {
    if (m_vunlockshoplevel.empty()) initUnlockShopLevelData();
    return &m_vunlockshoplevel;
}

// Returns the level of the first entry for the shop, or -1 when no level row names it.
int DataManager::getUnLockShopLvById(int shopId) {
    if (m_vunlockshoplevel.empty()) initUnlockShopLevelData();
    for (const Variant& entry : m_vunlockshoplevel) {
        const VariantMap& unlock = entry.asMap();
        if (ConfigValue::read(unlock, "id").asInt() == shopId)
            return ConfigValue::read(unlock, "level").asInt();
    }
    return -1;
}

void DataManager::initChapterKeyData() {
    // This one map stands for both: they are filled together, so m_mapshopchapterrow needs no
    // check of its own.
    if (!m_mapshopchapters.empty()) return;
    const VariantList& rows = tableRows(kLevel);
    for (size_t position = 0; position < rows.size(); ++position) {
        const VariantMap& row = rows[position].asMap();
        const std::string shop = std::to_string(ConfigValue::read(row, "sid").asInt());
        const std::string chapter = std::to_string(ConfigValue::read(row, "lv").asInt());
        m_mapshopchapters[shop].asList().push_back(ConfigValue::read(row, "lv"));
        // The first row of a chapter id wins.
        m_mapshopchapterrow[shop].asMap().emplace(chapter, Variant(static_cast<int>(position)));
    }
}

const VariantList* DataManager::getShopChaptersDataByid(int shopId) {
    if (m_mapshopchapters.empty()) initChapterKeyData();
    auto it = m_mapshopchapters.find(std::to_string(shopId));
    return it == m_mapshopchapters.end() ? nullptr : &static_cast<const Variant&>(it->second).asList();
}

// Reads the row map without building it, so initChapterKeyData or getShopChaptersDataByid must
// have run before.
const VariantMap* DataManager::getChapterData(int shopId, int chapterId) {
    return RowIndex::find(tableRows(kLevel), m_mapshopchapterrow, shopId, chapterId);
}

// Kinds count from 1 and rows from 0, so kind 1 is row 0. Kind 0, a negative kind or one above the
// row count gives null.
const VariantMap* DataManager::getRoleData(int kind) {
    const VariantList& rows = tableRows(kRole);
    if (kind <= 0 || kind > static_cast<int>(rows.size())) return nullptr;
    return ConfigValue::asRow(rows[static_cast<size_t>(kind - 1)]);
}
