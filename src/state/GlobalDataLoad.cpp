#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/TaskDate.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "state/SaveFile.h"
#include "state/SaveTableSchema.h"

using namespace engine;

namespace {

// The value a new row holds for a column: an int for "integer", the default text itself for any other
// declared type ("TEXT", and the one "int" column, whose integer affinity stores "0" as 0).
Variant defaultValue(const SaveColumnDescriptor& column) {
    if (std::strcmp(column.type, "integer") == 0) return Variant(std::atoi(column.defaultValue));
    return Variant(std::string(column.defaultValue));
}

// The rows a table starts with, sent as one prepared statement in one transaction. Each row holds every
// column of the table in schema order; the values given replace the defaults.
class DefaultRowBatch {
public:
    explicit DefaultRowBatch(const char* table) : m_table(SaveTableSchema::find(table)) {}

    void add(std::initializer_list<std::pair<const char*, Variant>> given) {
        if (!m_table) return;
        if (m_statement.empty()) m_statement = statement();
        VariantList values;
        values.reserve(m_table->count);
        for (unsigned i = 0; i < m_table->count; ++i) {
            const SaveColumnDescriptor& column = m_table->columns[i];
            auto found = std::find_if(given.begin(), given.end(), [&](const auto& entry) {
                return std::strcmp(entry.first, column.name) == 0;
            });
            values.push_back(found != given.end() ? found->second : defaultValue(column));
        }
        m_rows.emplace_back(std::move(values));
    }

    // One transaction, or part of the one the whole load runs in.
    void insert() {
        if (!m_rows.empty()) DBUtil::runInTransaction([this] { DBUtil::insertRows(m_statement, m_rows); });
    }

private:
    std::string statement() const {
        std::string names;
        std::string marks;
        for (unsigned i = 0; i < m_table->count; ++i) {
            names += std::string(i ? "," : "") + m_table->columns[i].name;
            marks += i ? ",?" : "?";
        }
        return std::string("insert into ") + m_table->name + " (" + names + ") values (" + marks + ");";
    }

    const SaveTableDescriptor* m_table;
    std::string m_statement;
    VariantList m_rows;
};

// The first read of the load that failed, and why: the load then starts over, never on top of it.
struct LoadFailure {
    int code = 0;
    std::string what;
};
LoadFailure s_failure;  // the load runs on one worker at a time

void noteFailure(int code, const std::string& what) {
    if (code == 0 || s_failure.code != 0) return;
    s_failure = {code, what + " failed (code " + std::to_string(code) + ")"};
}

// The rows a save table holds; -1 when they could not be counted, which is no empty table: nothing may be
// inserted on top of them.
int savedCount(const char* table) {
    int count = 0;
    const int code = DBUtil::countRows(table, count);
    noteFailure(code, std::string("counting ") + table);
    return code == 0 ? count : -1;
}

int required(const VariantMap& row, const char* key, const char* table) {
    return ConfigValue::require(row, key, table).asInt();
}

using Key = std::vector<int>;

// The key columns of every saved row of a table, read once, so a start compares them with the configuration
// and the fill of missing rows makes one query instead of one per configuration row. Rows inserted during the
// fill are added, as a count would see them.
class SavedKeys {
public:
    SavedKeys(const std::string& table, std::initializer_list<const char*> columns) {
        const int code =
            DBUtil::getIntColumns(table, std::vector<std::string>(columns.begin(), columns.end()), m_keys);
        m_unread = code != 0;
        noteFailure(code, "reading the keys of " + table);
        // Kept sorted, each key once: a start compares a few thousand keys, and a set would allocate each.
        std::sort(m_keys.begin(), m_keys.end());
        m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
    }

    // True when the saved keys are exactly those of the configuration rows that own a save row. Keys that
    // could not be read change nothing.
    bool sameAs(std::vector<Key> wanted) const {
        if (m_unread) return true;
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        return m_keys == wanted;
    }

    // True when a row with this key was there; otherwise the key counts as present from now on.
    bool checkAndAdd(Key key) {
        if (m_unread) return true;
        auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key);
        if (at != m_keys.end() && *at == key) return true;
        m_keys.insert(at, std::move(key));
        return false;
    }

private:
    std::vector<Key> m_keys;  // sorted, distinct
    bool m_unread = false;
};

// A release can add one entry and drop another, leaving the count as it was: equal counts are only trusted
// when the saved keys are the configuration's too, else the new entry would never get a row.
bool rowsMatch(int count, size_t n, const char* table, std::initializer_list<const char*> columns,
               const std::vector<Key>& wanted) {
    return count == static_cast<int>(n) && SavedKeys(table, columns).sameAs(wanted);
}

// Saved rows are only cleaned against a source that has rows: a table that failed to load or lost its rows
// would otherwise wipe the player's progress.
bool sourceHasRows(const VariantList* rows, const char* source, const char* table, int saved) {
    if (rows && !rows->empty()) return true;
    Log::error("DB", "%s: configuration \"%s\" is missing or empty; %s", table, source,
               saved ? "the saved rows are left as they are" : "no rows are created");
    return false;
}

const VariantList* configRows(const std::string& name) {
    return DataManager::shareDataManager()->getTableDatabyName(name);
}

void singleRowDefaults(const char* table) {
    if (savedCount(table) != 0) return;
    DefaultRowBatch batch(table);
    batch.add({});
    batch.insert();
}

}  // namespace

void GlobalData::initDBData() {
    for (int round = 0;; ++round) {
        s_failure = {};
        // Defaults and reading in one transaction: one commit for a new player's rows, and no other program
        // can change the file between what was counted and what is read.
        const int code = DBUtil::runInTransaction(
            [this] {
                initDBUserData();
                initDBTimeData();
                initDBShopData();
                initDBChapterData();
                initDBMaterialData("fooddata", "food");
                initDBMaterialData("equipmentdata", "facility");
                initDBMaterialData("interiordata", "adorn");
                initDBAchieveData();
                initDBGuideData();
                initDBActivityData();
                initDBDailyTaskData();
                initDBComActData();
                if (s_failure.code == 0) readSaveTables();
                return s_failure.code == 0;
            },
            DBUtil::kStartAttempts);
        noteFailure(code, "the load's transaction");
        if (s_failure.code == 0) break;
        for (const SaveTableDescriptor& table : SaveTableSchema::tables()) saveRows(table.name)->clear();
        if (round > 0 || SaveFile::inMemory()) {
            Log::error("DB", "the save cannot be read (%s); the run has no saved rows",
                       s_failure.what.c_str());
            break;
        }
        // Never defaults over rows that could not be read: a damaged file goes aside, one that stays locked
        // or fails otherwise is left alone, and the load starts again on a file it can read.
        if (!DBUtil::isDamage(s_failure.code) || !SaveFile::startFresh(s_failure.what)) {
            if (!SaveFile::inMemory()) SaveFile::runInMemory(s_failure.what);
        }
        createSaveTables();
    }
    for (const char* table : {"userdata", "timedata", "activitydata", "comactdata"}) keepOneRow(table);

    initDBChapterKeyData();
    initDBMaterialKeyData(foodRows, foodDataIndex);
    initDBMaterialKeyData(equipmentRows, equipmentDataIndex);
    initDBMaterialKeyData(interiorRows, interiorDataIndex);
    initDBGuideKeyData();
    initDBInteriorUpGradeData();
}

void GlobalData::readSaveTables() {
    for (const SaveTableDescriptor& table : SaveTableSchema::tables()) {
        std::vector<DBUtil::TypedColumn> columns;
        for (unsigned i = 0; i < table.count; ++i) {
            const SaveColumnDescriptor& column = table.columns[i];
            DBUtil::TypedColumn typed;
            typed.name = column.name;
            typed.text = std::strcmp(column.type, "TEXT") == 0;
            typed.fallback =
                typed.text ? Variant(column.defaultValue) : Variant(std::atoi(column.defaultValue));
            // A number past the int range reads as its nearest end, never as its low 32 bits (2^63 - 1
            // would read as -1). A balance outside 0..INT_MAX would make every later change of it fail its
            // checks.
            typed.clamped = !typed.text;
            typed.low = INT_MIN;
            typed.high = INT_MAX;
            if (std::strcmp(table.name, "userdata") == 0 &&
                (std::strcmp(column.name, "glod") == 0 || std::strcmp(column.name, "diamond") == 0))
                typed.low = 0;
            columns.push_back(std::move(typed));
        }
        std::vector<DBUtil::ColumnRepair> repairs;
        const int code = DBUtil::readTypedRows(table.name, columns, *saveRows(table.name), repairs);
        noteFailure(code, std::string("reading ") + table.name);
        if (code != 0) return;
        for (const DBUtil::ColumnRepair& repair : repairs) {
            const SaveColumnDescriptor* column = table.column(repair.column);
            if (repair.what == "out of range") {
                const auto rule = std::find_if(columns.begin(), columns.end(), [&repair](const auto& typed) {
                    return typed.name == repair.column;
                });
                Log::warn("DB",
                          "%s.%s: %d stored value(s) out of range, read as the nearest of %lld and %lld",
                          table.name, repair.column.c_str(), repair.count,
                          static_cast<long long>(rule == columns.end() ? INT_MIN : rule->low),
                          static_cast<long long>(rule == columns.end() ? INT_MAX : rule->high));
            } else {
                Log::warn("DB", "%s.%s: %d stored value(s) %s, read as the default %s", table.name,
                          repair.column.c_str(), repair.count,
                          repair.what == "missing" ? "missing" : ("holding " + repair.what).c_str(),
                          column ? column->defaultValue : "");
            }
        }
    }
}

void GlobalData::keepOneRow(const char* table) {
    VariantList& rows = *saveRows(table);
    if (rows.empty()) return;
    const auto idOf = [](const Variant& row) {
        auto id = row.asMap().find("id");
        return id == row.asMap().end() ? std::string("?") : id->second.asString();
    };
    // The writers address the row by its own id; the first is the one every reader has always used.
    if (rows.size() > 1) {
        std::string others;
        for (size_t i = 1; i < rows.size(); ++i) others += (i > 1 ? ", " : "") + idOf(rows[i]);
        Log::warn(
            "DB",
            "%s holds %zu rows; the game keeps the first (id %s), the others (id %s) stay in the file unused",
            table, rows.size(), idOf(rows[0]).c_str(), others.c_str());
        rows.erase(rows.begin() + 1, rows.end());
    } else if (idOf(rows[0]) != "1") {
        Log::warn("DB", "%s: its row has id %s, not 1; the writers address it by that id", table,
                  idOf(rows[0]).c_str());
    }
}

void GlobalData::initDBUserData() {
    singleRowDefaults("userdata");
}

void GlobalData::initDBTimeData() {
    singleRowDefaults("timedata");
}

void GlobalData::initDBActivityData() {
    singleRowDefaults("activitydata");
}

void GlobalData::initDBComActData() {
    singleRowDefaults("comactdata");
}

void GlobalData::initDBShopData() {
    const int count = savedCount("shopdata");
    if (count < 0) return;
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    if (!sourceHasRows(shops, "shops", "shopdata", count)) return;
    if (count == 0) {
        DefaultRowBatch batch("shopdata");
        for (const Variant& shop : *shops) batch.add({{"shopid", required(shop.asMap(), "id", "shops")}});
        batch.insert();
        return;
    }
    std::vector<Key> wanted;
    for (const Variant& shop : *shops) wanted.push_back({required(shop.asMap(), "id", "shops")});
    if (rowsMatch(count, shops->size(), "shopdata", {"shopid"}, wanted)) return;
    // Restaurants that left the group keep their rows.
    SavedKeys saved("shopdata", {"shopid"});
    for (const Key& key : wanted) {
        if (saved.checkAndAdd(key)) continue;
        DBUtil::insertData(
            "insert into shopdata (shopid,shopstatus,profitrebate,profittime,profitduration,"
            "profitgold) values (?,?,?,?,?,?);",
            {key[0], 2, 0, "0", 0, 0});
    }
}

void GlobalData::initDBChapterData() {
    const int count = savedCount("chapterdata");
    if (count < 0) return;
    const VariantList* levels = configRows("level");
    if (!sourceHasRows(levels, "level", "chapterdata", count)) return;
    if (count == 0) {
        DefaultRowBatch batch("chapterdata");
        for (const Variant& level : *levels) {
            const VariantMap& row = level.asMap();
            batch.add(
                {{"chapterid", required(row, "lv", "level")}, {"shopid", required(row, "sid", "level")}});
        }
        batch.insert();
        return;
    }
    std::vector<Key> wanted;
    for (const Variant& level : *levels) {
        const VariantMap& row = level.asMap();
        const int chapter = required(row, "lv", "level");
        wanted.push_back({required(row, "sid", "level"), chapter});
    }
    if (rowsMatch(count, levels->size(), "chapterdata", {"shopid", "chapterid"}, wanted)) return;
    DataManager* data = DataManager::shareDataManager();
    // The chapter look-up answers only once its index is built.
    data->initChapterKeyData();
    DBUtil::checkData("chapterdata", "shopid", "chapterid", DBUtil::KeyLookup2([data](int shop, int chapter) {
                          return data->getChapterData(shop, chapter);
                      }));
    SavedKeys saved("chapterdata", {"shopid", "chapterid"});
    for (const Key& key : wanted) {
        if (saved.checkAndAdd(key)) continue;
        DBUtil::insertData("insert into chapterdata (chapterid,shopid,starlv,newyear) values (?,?,?,?);",
                           {key[1], key[0], -1, -1});
    }
}

void GlobalData::initDBMaterialData(const std::string& table, const std::string& configTable) {
    const int count = savedCount(table.c_str());
    if (count < 0) return;
    const VariantList* items = configRows(configTable);
    if (!sourceHasRows(items, configTable.c_str(), table.c_str(), count)) return;
    const char* source = configTable.c_str();
    if (count == 0) {
        DefaultRowBatch batch(table.c_str());
        for (const Variant& item : *items) {
            const VariantMap& row = item.asMap();
            // Stages without a name (cooked, burnt) are never owned on their own.
            if (!row.contains("name")) continue;
            batch.add(
                {{"materialid", required(row, "ID", source)}, {"shopid", required(row, "sid", source)}});
        }
        batch.insert();
        return;
    }
    std::vector<Key> wanted;
    for (const Variant& item : *items) {
        const VariantMap& row = item.asMap();
        if (!row.contains("name")) continue;
        const int id = required(row, "ID", source);
        wanted.push_back({required(row, "sid", source), id});
    }
    // Nameless rows own no save row, so they are not counted: the clean-up would find nothing to change.
    if (rowsMatch(count, wanted.size(), table.c_str(), {"shopid", "materialid"}, wanted)) return;
    DataManager* data = DataManager::shareDataManager();
    DBUtil::KeyLookup2 lookup;
    if (configTable == "food") {
        lookup = [data](int shop, int id) { return data->getFoodData(shop, id); };
    } else if (configTable == "facility") {
        lookup = [data](int shop, int id) { return data->getEquipmentData(shop, id); };
    } else {
        lookup = [data](int shop, int id) { return data->getInteriormentData(shop, id); };
    }
    DBUtil::checkData(table, "shopid", "materialid", lookup);
    const bool interior = table == "interiordata";
    const std::string insert =
        interior
            ? "insert into " + table +
                  " (materialid,shopid,materiallv,newopen,interiorrebate,interiortime) values (?,?,?,?,?,?);"
            : "insert into " + table + " (materialid,shopid,materiallv,newopen) values (?,?,?,?);";
    SavedKeys saved(table, {"shopid", "materialid"});
    for (const Key& key : wanted) {
        if (saved.checkAndAdd(key)) continue;
        if (interior) {
            DBUtil::insertData(insert, {key[1], key[0], -1, 0, 0, "0"});
        } else {
            DBUtil::insertData(insert, {key[1], key[0], -1, 0});
        }
    }
}

void GlobalData::initDBAchieveData() {
    const int count = savedCount("achievedata");
    const int valueCount = savedCount("achievevalue");
    if (count < 0 || valueCount < 0) return;
    const VariantList* achievements = configRows("achievement");
    if (!sourceHasRows(achievements, "achievement", "achievedata and achievevalue", count + valueCount))
        return;
    DataManager* data = DataManager::shareDataManager();
    const int n = static_cast<int>(achievements->size());

    // One (type, subtype) per counter: the first achievement row of each pair, types in numeric order.
    auto forEachPair = [&](const auto& visit) {
        const VariantMap* firstRows = data->getShopAchieveValueData();
        std::vector<std::pair<int, const VariantList*>> byType;
        for (const auto& entry : *firstRows)
            byType.emplace_back(std::atoi(entry.first.c_str()), &entry.second.asList());
        std::sort(byType.begin(), byType.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : byType) {
            for (const Variant& position : *entry.second) {
                const int at = position.asInt();
                if (at < 0 || at >= n) continue;
                const VariantMap& row = (*achievements)[static_cast<size_t>(at)].asMap();
                visit(required(row, "type", "achievement"), required(row, "subtype", "achievement"));
            }
        }
    };

    if (count == 0) {
        DefaultRowBatch batch("achievedata");
        for (const Variant& achievement : *achievements) {
            const VariantMap& row = achievement.asMap();
            batch.add({{"achieveid", required(row, "id", "achievement")},
                       {"type", required(row, "type", "achievement")},
                       {"subtype", required(row, "subtype", "achievement")}});
        }
        batch.insert();
    } else {
        std::vector<Key> wanted;
        for (const Variant& achievement : *achievements) {
            const VariantMap& row = achievement.asMap();
            const int id = required(row, "id", "achievement");
            const int type = required(row, "type", "achievement");
            wanted.push_back({id, type, required(row, "subtype", "achievement")});
        }
        if (!rowsMatch(count, achievements->size(), "achievedata", {"achieveid", "type", "subtype"},
                       wanted)) {
            DBUtil::checkData("achievedata", "achieveid", "type", "subtype",
                              DBUtil::KeyLookup3([data](int id, int type, int subtype) {
                                  return data->getAchieveDataByidAndtype(id, type, subtype);
                              }));
            SavedKeys saved("achievedata", {"achieveid", "type", "subtype"});
            for (const Key& key : wanted) {
                if (saved.checkAndAdd(key)) continue;
                DBUtil::insertData(
                    "insert into achievedata (achieveid,type,subtype,receive) values (?,?,?,?);",
                    {key[0], key[1], key[2], 0});
            }
            DBUtil::checkData("achievevalue", "type", "subtype",
                              DBUtil::KeyListLookup2([data](int type, int subtype) {
                                  return data->getAchieveDataBytype(type, subtype);
                              }));
            SavedKeys counters("achievevalue", {"type", "subtype"});
            forEachPair([&counters](int type, int subtype) {
                if (counters.checkAndAdd({type, subtype})) return;
                DBUtil::insertData("insert into achievevalue (type,subtype,value) values (?,?,?);",
                                   {type, subtype, 0});
            });
        }
    }

    if (valueCount == 0) {
        DefaultRowBatch batch("achievevalue");
        forEachPair([&batch](int type, int subtype) { batch.add({{"type", type}, {"subtype", subtype}}); });
        batch.insert();
    }
}

void GlobalData::initDBGuideData() {
    const int count = savedCount("guidedata");
    if (count < 0) return;
    const VariantList* guides = configRows("guide");
    if (!sourceHasRows(guides, "guide", "guidedata", count)) return;
    if (count == 0) {
        DefaultRowBatch batch("guidedata");
        for (const Variant& guide : *guides) {
            const VariantMap& row = guide.asMap();
            batch.add(
                {{"shopid", required(row, "sid", "guide")}, {"chapterid", required(row, "lv", "guide")}});
        }
        batch.insert();
        return;
    }
    std::vector<Key> wanted;
    for (const Variant& guide : *guides) {
        const VariantMap& row = guide.asMap();
        const int shop = required(row, "sid", "guide");
        wanted.push_back({shop, required(row, "lv", "guide")});
    }
    if (rowsMatch(count, guides->size(), "guidedata", {"shopid", "chapterid"}, wanted)) return;
    DataManager* data = DataManager::shareDataManager();
    DBUtil::checkData("guidedata", "shopid", "chapterid", DBUtil::KeyLookup2([data](int shop, int chapter) {
                          return data->getGuideDatabyId(shop, chapter);
                      }));
    SavedKeys saved("guidedata", {"shopid", "chapterid"});
    for (const Key& key : wanted) {
        if (saved.checkAndAdd(key)) continue;
        DBUtil::insertData("insert into guidedata (shopid,chapterid,status) values (?,?,?);",
                           {key[0], key[1], 0});
    }
}

void GlobalData::initDBDailyTaskData() {
    const TaskDate date = TaskDate::ofNow();
    const int count = savedCount("taskdata");
    if (count < 0) return;
    DataManager* data = DataManager::shareDataManager();
    const VariantMap* day = data->getDailyTaskDataByDate(date.year, date.month, date.day);
    const char* insert = "insert into taskdata (taskid,taskstatus,targetnum) values (?,?,?);";
    if (!day) {
        // A placeholder, so the table is never empty on a day without tasks.
        if (count == 0) DBUtil::insertData(insert, {-1, 0, 0});
        return;
    }
    const VariantList& tasks = ConfigValue::require(*day, "configuration", "dailytask").asList();
    if (count == 0) {
        DefaultRowBatch batch("taskdata");
        for (const Variant& task : tasks)
            batch.add({{"taskid", required(task.asMap(), "Taskid", "dailytask")}});
        batch.insert();
        return;
    }
    if (!sourceHasRows(&tasks, "dailytask", "taskdata", count)) return;
    std::vector<Key> wanted;
    for (const Variant& task : tasks) wanted.push_back({required(task.asMap(), "Taskid", "dailytask")});
    if (rowsMatch(count, tasks.size(), "taskdata", {"taskid"}, wanted)) return;
    DBUtil::checkData("taskdata", "taskid", DBUtil::KeyLookup1([data, date](int taskid) {
                          return data->getDailyTaskDataByDateAndid(date.year, date.month, date.day, taskid);
                      }));
    SavedKeys saved("taskdata", {"taskid"});
    for (const Key& key : wanted) {
        if (saved.checkAndAdd(key)) continue;
        DBUtil::insertData(insert, {key[0], 0, 0});
    }
}
