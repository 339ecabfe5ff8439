/*
 * Brings the save database up to the schema that SaveTableSchema describes, and can write the rows
 * held in memory into a fresh save. At start createDB opens the file and has createSaveTables
 * create or extend the tables, turning to a database in memory when that fails. The rewrite goes
 * the other way: it walks the same schema, takes each table's row list from saveRows and queues
 * one insert per row on the IO pool.
 */
#include <algorithm>
#include <cstring>

#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveFile.h"
#include "state/SaveTableSchema.h"
#include "state/SaveWrites.h"

using namespace engine;

void GlobalData::createDB() {
    SaveFile::open(FileUtils::getInstance()->getWritablePath() + "Save.db");
    // Any result but 0 counts as failure, after the attempts allowed by kStartAttempts.
    if (createSaveTables() != 0) {
        // Only another program keeping the file locked stops this; the run cannot wait for it for ever.
        SaveFile::runInMemory("the schema cannot be brought up to date while another program holds the file");
        // The schema pass is repeated because the first one did its work against the file, not
        // against the database now in use.
        createSaveTables();
    }
}

int GlobalData::createSaveTables() {
    // A new file gets its whole schema in one commit.
    return DBUtil::runInTransaction(
        [] {
            for (const SaveTableDescriptor& table : SaveTableSchema::tables()) {
                // A missing table is created with all its columns at once, so the column check
                // below is only for tables that were there before.
                if (!DBUtil::tableIsExist(table.name)) {
                    DBUtil::createTable(SaveTableSchema::createStatement(table), table.name);
                    continue;
                }
                // Names come back only from a table holding a row; an empty table is offered every column,
                // and the ones it has already fail harmlessly as duplicates. A table with rows gains each
                // column it lacks, also when it has others the schema does not know.
                std::vector<std::string> present;
                DBUtil::GetColName(table.name, present);
                for (unsigned i = 0; i < table.count; ++i) {
                    const SaveColumnDescriptor& column = table.columns[i];
                    if (std::find(present.begin(), present.end(), column.name) != present.end()) continue;
                    DBUtil::insertColData(SaveTableSchema::addColumnStatement(table, column));
                    // Logged only when names came back: for an empty table the column may well
                    // have been there already.
                    if (!present.empty()) {
                        Log::warn("DB", "%s lacked the column \"%s\"; added with its default %s", table.name,
                                  column.name, column.defaultValue);
                    }
                }
            }
            // Indexes come last because an index can only name tables and columns that exist by
            // then.
            for (const std::string& index : SaveTableSchema::indexStatements()) DBUtil::createIndex(index);
            return true;
        },
        DBUtil::kStartAttempts);
}

// Gives a pointer to the live list, not a copy, or nullptr for a table that has no list here.
VariantList* GlobalData::saveRows(const std::string& table) {
    const std::pair<const char*, VariantList*> lists[] = {
        {"userdata", &userRows},     {"shopdata", &shopRows},           {"chapterdata", &chapterRows},
        {"fooddata", &foodRows},     {"equipmentdata", &equipmentRows}, {"interiordata", &interiorRows},
        {"timedata", &timeRows},     {"achievedata", &achieveRows},     {"achievevalue", &achieveValueRows},
        {"guidedata", &guideRows},   {"activitydata", &activityRows},   {"taskdata", &taskRows},
        {"comactdata", &comActRows},
    };
    for (const auto& [name, rows] : lists)
        if (table == name) return rows;
    return nullptr;
}

void GlobalData::rewriteSaveFromMemory() {
    std::vector<SaveWrite> writes;
    for (const SaveTableDescriptor& table : SaveTableSchema::tables()) {
        const VariantList* rows = saveRows(table.name);
        if (!rows) continue;
        // Names and marks grow in step, id first. Columns a and b of a table t give "insert into t
        // (id,a,b) values (?,?,?);".
        std::string names = "id";
        std::string marks = "?";
        for (unsigned i = 0; i < table.count; ++i) {
            names += std::string(",") + table.columns[i].name;
            marks += ",?";
        }
        const std::string sql =
            std::string("insert into ") + table.name + " (" + names + ") values (" + marks + ");";
        for (const Variant& entry : *rows) {
            const VariantMap& row = entry.asMap();
            SaveWrite write{sql, {}};
            auto id = row.find("id");
            // A row without an id still pushes an empty Variant, since each mark needs its value.
            write.values.push_back(id == row.end() ? Variant() : Variant(id->second.asInt()));
            // Values follow the column order used for the names above; a different order would put
            // them into the wrong columns.
            for (unsigned i = 0; i < table.count; ++i) {
                const SaveColumnDescriptor& column = table.columns[i];
                auto value = row.find(column.name);
                const bool text = std::strcmp(column.type, "TEXT") == 0;
                if (value == row.end()) {
                    // A column the row lacks gets the schema default, turned into a number unless
                    // the column is TEXT.
                    write.values.push_back(text ? Variant(column.defaultValue)
                                                : Variant(std::atoi(column.defaultValue)));
                } else {
                    write.values.push_back(text ? Variant(value->second.asString())
                                                : Variant(value->second.asInt()));
                }
            }
            writes.push_back(std::move(write));
        }
    }
    // The count is logged before the list is moved into the task, which leaves it without its
    // rows.
    Log::warn("DB", "%zu rows in memory are written to the fresh save file", writes.size());
    TaskPool::getInstance()->enqueueIO([writes = std::move(writes)] { SaveWrites::run(writes, true); });
}
