/*
 * Gives a test its own editable copy of the configuration tables and a way to look into a database
 * file. copyInto() comes first, because edit() and setGroup() work on the copies it wrote. Both
 * rewrite the whole file, so changes add up from call to call.
 */
#include "support/GameTables.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "data/ConfigTableKeys.h"
#include "engine/platform/FileUtils.h"
#include "support/ChildProcess.h"

namespace testing_support {

namespace {

// Joins without a separator after assetRoot, which is why the root must end with one.
std::string tablePath(const std::string& assetRoot, const std::string& table) {
    return assetRoot + GameTables::kDataFolder + "/" + table + ".json";
}

}  // namespace

void GameTables::copyInto(const std::string& assetRoot) {
    const std::filesystem::path from = std::filesystem::path(SW_TEST_ASSETS) / kDataFolder;
    std::filesystem::create_directories(assetRoot + kDataFolder);
    for (const auto& table : ConfigTableKeys::all()) {
        const std::string name = std::string(table.name) + ".json";
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // can be read at once.
        std::ofstream(tablePath(assetRoot, table.name), std::ios::binary) << readFile((from / name).string());
    }
    engine::FileUtils::getInstance()->addSearchPath(kDataFolder);
}

void GameTables::edit(const std::string& assetRoot, const std::string& table,
                      const std::function<void(rapidjson::Document&)>& edit) {
    const std::string path = tablePath(assetRoot, table);
    rapidjson::Document document;
    document.Parse(readFile(path).c_str());
    // Leaves edit() before anything is written, so a table that doesn't parse stays as it was.
    ASSERT_FALSE(document.HasParseError()) << path;
    edit(document);
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    document.Accept(writer);
    std::ofstream(path, std::ios::binary) << out.GetString();
}

void GameTables::setGroup(const std::string& assetRoot, const std::string& group,
                          const std::string& rowsJson) {
    edit(assetRoot, "continuousconfig", [&](rapidjson::Document& tables) {
        ASSERT_TRUE(tables.IsArray());
        // Parsed with the table's own allocator, so the rows' memory lasts as long as the document
        // they go into.
        rapidjson::Document rows(&tables.GetAllocator());
        rows.Parse(rowsJson.c_str());
        ASSERT_TRUE(rows.IsArray()) << rowsJson;
        bool replaced = false;
        for (auto& entry : tables.GetArray()) {
            // One side is a std::string, so this compares the text and not the pointers. The loop
            // runs on after a match, so each entry with this name gets its own copy of the rows.
            if (entry["name"].GetString() != group) continue;
            entry["configuration"].CopyFrom(rows, tables.GetAllocator());
            replaced = true;
        }
        ASSERT_TRUE(replaced) << "no group " << group;
    });
}

std::string queryFile(const std::string& databasePath, const std::string& query) {
    sqlite3* db = nullptr;
    std::string value;
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << query << ": " << sqlite3_errmsg(db);
        } else if (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied here because the text belongs to the statement and ends with
            // sqlite3_finalize().
            value = text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        sqlite3_finalize(statement);
    } else {
        ADD_FAILURE() << "cannot open " << databasePath;
    }
    // Runs after a failed open too, since SQLite may hand out a handle even then; a null one is
    // ignored.
    sqlite3_close(db);
    return value;
}

}  // namespace testing_support
