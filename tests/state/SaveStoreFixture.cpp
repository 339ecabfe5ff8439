/*
 * Points the game's storage at a temporary folder and gives tests two ways into the same save
 * file. Statements go in through DBUtil's own connection, loadRows copies the tables into the
 * GlobalData singleton, and rows opens a separate SQLite connection to see what is in the file.
 * The column and value helpers narrow down what rows returns. A test that checks writes queued on
 * the TaskPool has to call drain before it queries, or it may read the file before they land.
 */
#include "SaveStoreFixture.h"

#include <sqlite3.h>

#include "data/DBUtil.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"

using namespace engine;

void SaveStoreTest::SetUp() {
    FileUtils::getInstance()->setWritablePath(m_dir.path());
    EngineThread::bindToCurrentThread();
    Log::setQuiet(true);
}

void SaveStoreTest::TearDown() {
    // The pool goes first, because a task in it could still use the database or the store that are
    // torn down next.
    TaskPool::destroyInstance();
    DBUtil::closeDB();
    GlobalData::destroyGlobalData();
    Log::setQuiet(false);
}

void SaveStoreTest::sql(const std::string& statement) {
    // A failed ASSERT leaves this helper but not the calling test body, which runs on unless it
    // checks for the failure.
    ASSERT_EQ(DBUtil::TestSqlData(statement), SQLITE_OK) << statement;
}

void SaveStoreTest::loadRows() {
    GlobalData* store = GlobalData::shareGlobalData();
    struct Target {
        const char* table;
        VariantList* rows;
    };
    const Target targets[] = {
        {"userdata", &store->userRows},
        {"shopdata", &store->shopRows},
        {"chapterdata", &store->chapterRows},
        {"fooddata", &store->foodRows},
        {"equipmentdata", &store->equipmentRows},
        {"interiordata", &store->interiorRows},
        {"timedata", &store->timeRows},
        {"achievedata", &store->achieveRows},
        {"achievevalue", &store->achieveValueRows},
        {"guidedata", &store->guideRows},
        {"activitydata", &store->activityRows},
        {"taskdata", &store->taskRows},
        {"comactdata", &store->comActRows},
    };
    for (const auto& target : targets) DBUtil::getDataInfo(target.table, *target.rows);
    // The indexes are built from the row lists, so these calls have to follow the loop that fills
    // them.
    store->initDBChapterKeyData();
    store->initDBMaterialKeyData(store->foodRows, store->foodDataIndex);
    store->initDBMaterialKeyData(store->equipmentRows, store->equipmentDataIndex);
    store->initDBMaterialKeyData(store->interiorRows, store->interiorDataIndex);
    store->initDBGuideKeyData();
}

void SaveStoreTest::drain() {
    ASSERT_TRUE(TaskPool::getInstance()->drain(std::chrono::milliseconds(5000)));
}

std::vector<std::vector<std::string>> SaveStoreTest::rows(const std::string& query) const {
    std::vector<std::vector<std::string>> out;
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
    if (sqlite3_open_v2(savePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << savePath();
        // SQLite can hand back a handle even when the open fails, and that handle still has to be
        // closed.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << query << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int j = 0; j < sqlite3_column_count(stmt); ++j) {
                const unsigned char* text = sqlite3_column_text(stmt, j);
                // SQL NULL comes back as a null pointer, which a std::string cannot be built from.
                // The result cannot be told from a column holding the text NULL.
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(std::move(row));
        }
    }
    // After a failed prepare stmt is still null, and finalizing null does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

std::vector<std::string> SaveStoreTest::column(const std::string& query) const {
    std::vector<std::string> out;
    for (auto& row : rows(query)) out.push_back(row.empty() ? "" : row[0]);
    return out;
}

std::string SaveStoreTest::value(const std::string& query) const {
    auto values = column(query);
    // The marker keeps a query without rows apart from a row whose first column is empty text.
    return values.empty() ? "<no row>" : values[0];
}
