/*
 * Turns the achievement and guide tables into maps keyed by numbers written as text, and answers
 * lookups from them; daily tasks are found by scanning their table instead. The maps store row
 * positions, not rows, so they hold good only while tableRows returns the same rows in the same
 * order. Each lookup that needs a map builds it first if it is still empty. Returned row pointers
 * lead into the loaded tables and are not the caller's to free.
 */
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/RowIndex.h"
#include "data/TaskDate.h"
#include "state/GlobalData.h"

using namespace engine;

// One pass fills both maps. If rows 0 and 1 have type 1, subtype 1 and row 2 has type 1, subtype
// 2, then m_mapachievetype["1"] is [0, 2], while m_mapachievesubtype["1"] holds "1" as [0, 1] and
// "2" as [2].
void DataManager::initAchieveKeyData() {
    // A second pass would push the positions in again, so a filled map ends the call.
    if (!m_mapachievetype.empty()) return;
    const VariantList& rows = tableRows(kAchievement);
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantMap& row = rows[i].asMap();
        const std::string type = std::to_string(ConfigValue::read(row, "type").asInt());
        const std::string subtype = std::to_string(ConfigValue::read(row, "subtype").asInt());
        const Variant position(static_cast<int>(i));
        auto byType = m_mapachievesubtype.find(type);
        // The first row of a type creates the entry in both maps together, which is why the later
        // branches can append to m_mapachievetype without looking the type up.
        if (byType == m_mapachievesubtype.end()) {
            m_mapachievetype[type] = Variant(VariantList{position});
            m_mapachievesubtype[type] = Variant(VariantMap{{subtype, Variant(VariantList{position})}});
            continue;
        }
        VariantMap& subtypes = byType->second.asMap();
        auto pair = subtypes.find(subtype);
        if (pair != subtypes.end()) {
            pair->second.asList().push_back(position);
        } else {
            // The type lists each subtype once, by the position of its first row.
            subtypes[subtype] = Variant(VariantList{position});
            m_mapachievetype[type].asList().push_back(position);
        }
    }
}

const VariantMap* DataManager::getShopAchieveValueData() {
    if (m_mapachievetype.empty()) initAchieveKeyData();
    return &m_mapachievetype;
}

// The list holds positions in the achievement table, not the rows themselves. Null means that no
// row has this type, or none has this subtype within it.
const VariantList* DataManager::getAchieveDataBytype(int type, int subtype) {
    if (m_mapachievetype.empty()) initAchieveKeyData();
    auto byType = m_mapachievesubtype.find(std::to_string(type));
    if (byType == m_mapachievesubtype.end()) return nullptr;
    const VariantMap& subtypes = static_cast<const Variant&>(byType->second).asMap();
    auto pair = subtypes.find(std::to_string(subtype));
    return pair == subtypes.end() ? nullptr : &pair->second.asList();
}

// Only the positions under this type and subtype are compared, so an id that exists under another
// type gives null.
const VariantMap* DataManager::getAchieveDataByidAndtype(int id, int type, int subtype) {
    const VariantList* positions = getAchieveDataBytype(type, subtype);
    if (!positions) return nullptr;
    const VariantList& rows = tableRows(kAchievement);
    for (const Variant& entry : *positions) {
        const int position = entry.asInt();
        // A position is checked against the table as it is now before it is used as an index.
        if (position < 0 || position >= static_cast<int>(rows.size())) continue;
        const Variant& row = rows[static_cast<size_t>(position)];
        if (ConfigValue::require(row.asMap(), "id", "achievement").asInt() == id) return &row.asMap();
    }
    return nullptr;
}

// This is a separate list, so reordering it leaves the table's row order, and the positions stored
// in the maps above, untouched. It is filled once and kept, so a caller's changes are still there
// on the next call.
VariantList* DataManager::getSortAchieveData() {
    if (m_vsortachieve.empty()) m_vsortachieve = tableRows(kAchievement);
    return &m_vsortachieve;
}

// Maps shop, then chapter, to a row position: row 4 with "sid" 2 and "lv" 7 is stored as
// m_mapshopguide["2"]["7"] = 4.
void DataManager::initGuideKeyData() {
    if (!m_mapshopguide.empty()) return;
    const VariantList& rows = tableRows(kGuide);
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantMap& row = rows[i].asMap();
        const std::string shop = std::to_string(ConfigValue::require(row, "sid", "guide").asInt());
        const std::string chapter = std::to_string(ConfigValue::require(row, "lv", "guide").asInt());
        // Two tutorials for one level: the first row wins.
        m_mapshopguide[shop].asMap().emplace(chapter, Variant(static_cast<int>(i)));
    }
}

const VariantMap* DataManager::getGuideDatabyId(int shopId, int chapterId) {
    if (m_mapshopguide.empty()) initGuideKeyData();
    return RowIndex::find(tableRows(kGuide), m_mapshopguide, shopId, chapterId);
}

// Gives the row's position rather than the row; getGuideDataByStep takes such a position back,
// since both count in the guide table.
int DataManager::getGuideIndexById(int shopId, int chapterId) {
    if (m_mapshopguide.empty()) initGuideKeyData();
    // Callers ask first whether the level has a tutorial; one without is a missing required key.
    const VariantMap& chapters =
        ConfigValue::require(m_mapshopguide, std::to_string(shopId), "guide (shop id)").asMap();
    if (chapters.empty()) return -1;
    return ConfigValue::require(chapters, std::to_string(chapterId), "guide (chapter id)").asInt();
}

const VariantMap* DataManager::getGuideDataByStep(int position) {
    return RowIndex::rowAt(tableRows(kGuide), position);
}

// The date is a nested record, and its three parts must all match. The first row of a date
// answers; null means the table has no row for that day.
const VariantMap* DataManager::getDailyTaskDataByDate(int year, int month, int day) {
    for (const Variant& value : tableRows(kDailytask)) {
        const VariantMap& row = value.asMap();
        const VariantMap& date = ConfigValue::require(row, "Date", "dailytask").asMap();
        if (ConfigValue::require(date, "Year", "dailytask").asInt() == year &&
            ConfigValue::require(date, "Month", "dailytask").asInt() == month &&
            ConfigValue::require(date, "Day", "dailytask").asInt() == day) {
            return &row;
        }
    }
    return nullptr;
}

// getDailyTaskDataByid works from the clock instead, so the two can look at different days while
// the stored day is behind.
const VariantMap* DataManager::getCurDailyTaskData() {
    // The task day (with its 06:00 boundary) that the game state keeps, not the device's own date.
    const GlobalData* store = GlobalData::shareGlobalData();
    return getDailyTaskDataByDate(store->dailyTaskYear, store->dailyTaskMonth, store->dailyTaskDay);
}

// A null day row is accepted and passed on as null, so the result of a date lookup can be handed
// in unchecked.
const VariantMap* DataManager::findTask(const VariantMap* dayRow, int taskId) const {
    if (!dayRow) return nullptr;
    for (const Variant& value : ConfigValue::require(*dayRow, "configuration", "dailytask").asList()) {
        const VariantMap& task = value.asMap();
        if (ConfigValue::require(task, "Taskid", "dailytask").asInt() == taskId) return &task;
    }
    return nullptr;
}

const VariantMap* DataManager::getDailyTaskDataByDateAndid(int year, int month, int day, int taskId) {
    return findTask(getDailyTaskDataByDate(year, month, day), taskId);
}

const VariantMap* DataManager::getDailyTaskDataByid(int taskId) {
    // The task day of now (with its 06:00 boundary), so rows of the day being played are never taken for
    // gone.
    const TaskDate date = TaskDate::ofNow();
    return getDailyTaskDataByDateAndid(date.year, date.month, date.day, taskId);
}
