/*
 * Keeps one process-wide SQLite connection and runs statements on it for several threads.
 * Operations hold a shared lock while they use the connection; opening, closing or replacing it
 * holds that lock alone. Single statements go through run, which leaves its code and text in
 * per-thread variables for the caller to report or return; reads go through readTable, or through
 * readRows where values keep their kinds. Transactions also hold SQLite's own mutex, so that other
 * threads' statements stay out. initDB has to succeed before the other calls can reach any data.
 */
#include "data/DBUtil.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/TaskPool.h"

using namespace engine;

namespace {

std::atomic<sqlite3*> pDB{nullptr};
std::string s_openPath;  // of the open connection; written only while no operation runs
std::atomic<int> s_busyTimeout{5000};
std::mutex s_waitMutex;
DBUtil::RetryWait s_retryWait;

// Every operation that reaches the connection holds this shared; replacing the connection holds it alone, so
// no statement ever runs on a connection being closed. Nested operations of one thread take it once.
std::shared_mutex s_connectionSwap;
thread_local int t_inUse = 0;

// A shared_mutex must not be locked twice by one thread: a writer waiting in between could block
// the second lock forever. So only the object that moves the count from 0 to 1 locks, and the one
// that brings it back to 0 unlocks. A group of three updates locks once, though each run inside
// makes its own object.
class InUse {
public:
    InUse() {
        if (t_inUse++ == 0) s_connectionSwap.lock_shared();
    }
    ~InUse() {
        if (--t_inUse == 0) s_connectionSwap.unlock_shared();
    }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
};

// The code and text of the statement just run, per thread, so a report never mixes two threads' failures.
thread_local int result = 0;
thread_local std::string errMsg;

// Where failure reports go. The debug prompt shows nothing in this build, so the text goes to the log.
void showDebugPrompt(const std::string& text) {
    Log::warn("DB", "%s", text.c_str());
}

void reportFailure(const char* operation, int code, const std::string& reason) {
    char head[128];
    std::snprintf(head, sizeof(head), "%s failed ,error code = %d error Reason = ", operation, code);
    showDebugPrompt(head + reason);
}

// Holds the connection's own mutex so that the error text read after a failure is this thread's.
class ConnectionLock {
public:
    // With no connection there is no mutex and the object does nothing, so callers may build it
    // before they check pDB. They declare it after their InUse, so it is destroyed first: the
    // mutex belongs to the connection and must be left before another thread may close that
    // connection.
    explicit ConnectionLock(sqlite3* db) : m_mutex(db ? sqlite3_db_mutex(db) : nullptr) {
        if (m_mutex) sqlite3_mutex_enter(m_mutex);
    }
    ~ConnectionLock() {
        if (m_mutex) sqlite3_mutex_leave(m_mutex);
    }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* m_mutex;
};

// The text is copied, so the caller may free it straight afterwards. On success errMsg is emptied,
// so an older failure's text cannot turn up beside a later code.
void setFailure(int code, const char* text) {
    result = code;
    errMsg = code == SQLITE_OK ? "" : (text ? text : "");
}

void bindValue(sqlite3_stmt* stmt, int position, const Variant& value) {
    switch (value.getType()) {
        case Variant::Type::Int:
        case Variant::Type::Bool:
            sqlite3_bind_int(stmt, position, value.asInt());
            break;
        case Variant::Type::Float:
        case Variant::Type::Double:
            sqlite3_bind_double(stmt, position, value.asDouble());
            break;
        case Variant::Type::None:
            sqlite3_bind_null(stmt, position);
            break;
        default: {
            std::string text = value.asString();
            // SQLITE_TRANSIENT makes SQLite take its own copy now; text is gone at the end of this
            // block, before the statement is stepped.
            sqlite3_bind_text(stmt, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
    }
}

// Runs one statement: as text through SQLite's execute when there are no values, else prepared with the
// values bound. Sets result and errMsg; returns the code.
int run(const std::string& sql, const VariantList& values) {
    InUse use;
    sqlite3* db = pDB.load();
    if (!db) {
        setFailure(SQLITE_MISUSE, "no database connection");
        return result;
    }
    // Text without values may hold several statements, which execute runs in turn; the prepared
    // path below compiles only the first one.
    if (values.empty()) {
        char* message = nullptr;
        // The error text comes back in memory of its own, so this branch needs no ConnectionLock
        // to keep it apart from other threads' errors. It must be released with sqlite3_free,
        // which accepts null.
        int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        setFailure(code, message);
        sqlite3_free(message);
        return code;
    }
    // sqlite3_errmsg belongs to the connection, and another thread's next call may replace it, so
    // the mutex is held from the prepare until the text has been copied.
    ConnectionLock lock(db);
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (code == SQLITE_OK && stmt) {
        for (size_t i = 0; i < values.size(); ++i) bindValue(stmt, static_cast<int>(i) + 1, values[i]);
        // Rows the statement produces are stepped over and dropped, because stopping at the first
        // one would leave the statement unfinished.
        do {
            code = sqlite3_step(stmt);
        } while (code == SQLITE_ROW);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    setFailure(code, code == SQLITE_OK ? nullptr : sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return code;
}

void runReported(const char* operation, const std::string& sql, const VariantList& values = {}) {
    if (run(sql, values) != SQLITE_OK) reportFailure(operation, result, errMsg);
}

// A whole result as text, the way a get-table read sees it: header names, then each row's values (a
// null value has no text).
struct TextTable {
    std::vector<std::string> names;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// SQLITE_OK when every row was read.
int readTable(const std::string& sql, TextTable& table, const VariantList& values = {}) {
    InUse use;
    sqlite3* db = pDB.load();
    if (!db) return SQLITE_MISUSE;
    sqlite3_stmt* stmt = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (prepared != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return prepared != SQLITE_OK ? prepared : SQLITE_MISUSE;
    }
    for (size_t i = 0; i < values.size(); ++i) bindValue(stmt, static_cast<int>(i) + 1, values[i]);
    int columns = sqlite3_column_count(stmt);
    int code;
    // A failure part way leaves the rows read so far in the table, so callers must look at the
    // code before they use it.
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (table.names.empty()) {
            for (int j = 0; j < columns; ++j) table.names.emplace_back(sqlite3_column_name(stmt, j));
        }
        std::vector<std::optional<std::string>> row;
        row.reserve(static_cast<size_t>(columns));
        for (int j = 0; j < columns; ++j) {
            // The text is fetched before its length, so that sqlite3_column_bytes counts the bytes
            // of this same UTF-8 text. Using the length keeps text that contains NUL bytes whole.
            const unsigned char* text = sqlite3_column_text(stmt, j);
            if (text) {
                row.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                             static_cast<size_t>(sqlite3_column_bytes(stmt, j))));
            } else {
                row.emplace_back(std::nullopt);
            }
        }
        table.rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int keyAt(const std::vector<std::optional<std::string>>& row, size_t column) {
    return row[column] ? std::atoi(row[column]->c_str()) : 0;
}

// Reads the table and, for every row whose keys the test rejects, deletes by those keys.
void deleteUnknownRows(const std::string& table, const std::vector<std::string>& columns,
                       const std::function<bool(const std::vector<int>&)>& known) {
    // The whole table is read into memory first, so the reading statement is finished before the
    // first delete changes the table.
    TextTable read;
    if (readTable("select * from " + table, read) != SQLITE_OK || read.rows.empty()) return;
    std::vector<size_t> positions;
    for (const auto& column : columns) {
        size_t found = read.names.size();
        for (size_t j = 0; j < read.names.size(); ++j) {
            if (read.names[j] == column) {
                found = j;
                break;
            }
        }
        if (found == read.names.size()) return;
        positions.push_back(found);
    }
    std::string sql = "delete from " + table + " where ";
    // Columns a and b of table t give "delete from t where a = ? and b = ?". The placeholders
    // follow the order of positions, which is also the order in which values is filled below.
    for (size_t k = 0; k < columns.size(); ++k) sql += (k ? " and " : "") + columns[k] + " = ?";
    for (const auto& row : read.rows) {
        std::vector<int> keys;
        VariantList values;
        for (size_t position : positions) {
            keys.push_back(keyAt(row, position));
            values.emplace_back(keys.back());
        }
        if (!known(keys)) DBUtil::deleteData(sql, values);
    }
}

}  // namespace

// Waits until the running operations have ended. The calling thread must not be inside one itself,
// or it would wait for its own shared lock. A connection that was open before is closed even when
// the new one fails.
int DBUtil::initDB(const char* path, std::string* reason) {
    std::unique_lock<std::shared_mutex> alone(s_connectionSwap);
    return openAlone(path, reason);
}

// The caller must hold s_connectionSwap alone. The old connection is given up first, and pDB and
// s_openPath are set only after the probe has passed, so a failure leaves no connection and an
// empty path. The path must not point into s_openPath, which is cleared before the file is opened.
int DBUtil::openAlone(const char* path, std::string* reason) {
    if (sqlite3* old = pDB.exchange(nullptr)) sqlite3_close(old);
    s_openPath.clear();
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                               nullptr);
    result = code;
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the error text,
        // which must be copied before the close. Only when there was no memory for a handle is it
        // null, and the text then comes from the code.
        if (reason) *reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        return code;
    }
    code = sqlite3_busy_timeout(db, s_busyTimeout.load());
    // SQLite opens lazily: only the first read tells a foreign or damaged file from a database.
    char* message = nullptr;
    int probe = sqlite3_exec(db, "select count(*) from sqlite_master;", nullptr, nullptr, &message);
    if (probe != SQLITE_OK) {
        if (reason) *reason = message ? message : sqlite3_errstr(probe);
        sqlite3_free(message);
        sqlite3_close(db);
        result = probe;
        return probe;
    }
    s_openPath = path;
    pDB.store(db);
    return code;
}

int DBUtil::closeDB() {
    std::unique_lock<std::shared_mutex> alone(s_connectionSwap);
    s_openPath.clear();
    sqlite3* db = pDB.exchange(nullptr);
    return db ? sqlite3_close(db) : SQLITE_OK;
}

// Closes the connection, lets the callback work on the file and opens the same path again, all
// under one exclusive lock, so operations of other threads wait meanwhile. The callback must not
// call anything that takes InUse, since its own thread already holds the lock alone.
int DBUtil::reopenAfter(const std::function<void(const std::string& path)>& whileClosed,
                        std::string* reason) {
    if (t_inUse > 0) {
        Log::error("DB", "the connection cannot be replaced from inside one of its own operations");
        return SQLITE_MISUSE;
    }
    std::unique_lock<std::shared_mutex> alone(s_connectionSwap);
    // A copy, because openAlone clears s_openPath before it reads the path it was given.
    const std::string path = s_openPath;
    if (path.empty()) return SQLITE_MISUSE;
    if (sqlite3* old = pDB.exchange(nullptr)) sqlite3_close(old);
    whileClosed(path);
    return openAlone(path.c_str(), reason);
}

std::string DBUtil::openPath() {
    InUse use;
    return s_openPath;
}

// quick_check answers with the single row "ok" or with rows that describe problems. Those are
// joined with "; " and give SQLITE_CORRUPT; when the check itself cannot run, its own code is
// returned.
int DBUtil::checkIntegrity(std::string& problem) {
    TextTable read;
    const int code = readTable("pragma quick_check;", read);
    if (code != SQLITE_OK) {
        problem = sqlite3_errstr(code);
        return code;
    }
    problem.clear();
    for (const auto& row : read.rows) {
        const std::string line = row.empty() || !row[0] ? "" : *row[0];
        if (line == "ok") continue;
        problem += (problem.empty() ? "" : "; ") + line;
    }
    return problem.empty() ? SQLITE_OK : SQLITE_CORRUPT;
}

// Takes effect at the next open; a connection already open keeps its timeout.
void DBUtil::setBusyTimeout(int milliseconds) {
    s_busyTimeout = milliseconds;
}

// Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, which is SQLITE_BUSY.
bool DBUtil::isBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool DBUtil::isDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

void DBUtil::setRetryWait(RetryWait wait) {
    std::lock_guard<std::mutex> lock(s_waitMutex);
    s_retryWait = std::move(wait);
}

bool DBUtil::waitBeforeRetry(int attempt) {
    // The hook is copied out and called after the lock is released, so a slow hook does not block
    // setRetryWait and may even call it.
    RetryWait wait;
    {
        std::lock_guard<std::mutex> lock(s_waitMutex);
        wait = s_retryWait;
    }
    if (wait) return wait(attempt);
    // On top of the busy timeout each try has waited already: 50 ms, doubling, at most 2 s.
    const int shift = std::clamp(attempt - 1, 0, 6);
    // Attempts 1, 2 and 3 wait 50, 100 and 200 ms, and attempt 6 waits 1600. From attempt 7 on the
    // shift stays at 6, where 3200 is cut to 2000. Clamping the shift also keeps a long run of
    // tries from overflowing the int.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(50 << shift, 2000)));
    return !TaskPool::isStopping();
}

// The limit counts the first call too, and 0 or less means no limit: with 3, the call is made at
// most three times, with two waits between. Only busy and locked codes are retried; another code,
// success or failure, is returned at once.
int DBUtil::retryWhileBusy(const char* what, int attempts, const std::function<int()>& attempt) {
    int code = attempt();
    for (int tried = 1; isBusy(code); ++tried) {
        if (attempts > 0 && tried >= attempts) {
            Log::error("DB", "%s: still busy after %d tries (code %d), given up", what, tried, code);
            return code;
        }
        if (tried == 1) Log::warn("DB", "%s: the database is busy (code %d), trying again", what, code);
        if (!waitBeforeRetry(tried)) {
            Log::error("DB", "%s: still busy after %d tries (code %d), stopping", what, tried, code);
            return code;
        }
        code = attempt();
        if (!isBusy(code)) Log::warn("DB", "%s: done after %d tries (code %d)", what, tried + 1, code);
    }
    return code;
}

bool DBUtil::isOpen() {
    return pDB.load() != nullptr;
}

bool DBUtil::tableIsExist(std::string name) {
    InUse use;
    if (!pDB.load()) return false;
    TextTable read;
    result = readTable("select count(type) from sqlite_master where type='table' and name = ?", read,
                       {Variant(name)});
    if (result != SQLITE_OK || read.rows.empty() || read.rows[0].empty() || !read.rows[0][0]) return false;
    const std::string& count = *read.rows[0][0];
    return !count.empty() && count[0] != '0';
}

void DBUtil::createTable(std::string statement, std::string name) {
    if (!tableIsExist(name)) runReported("create table", statement);
}

// Does not look for an existing index, so a second run is reported as a failure unless the
// statement itself says "if not exists".
void DBUtil::createIndex(std::string statement) {
    runReported("create index", statement);
}

void DBUtil::deleteTable(std::string statement, std::string name) {
    if (tableIsExist(name)) runReported("delete table", statement);
}

int DBUtil::insertData(std::string statement, const VariantList& values) {
    runReported("insert table", statement, values);
    return result;
}

void DBUtil::insertColData(std::string statement) {
    runReported("Col insert table", statement);
}

void DBUtil::deleteData(std::string statement, const VariantList& values) {
    runReported("delete Data table Data", statement, values);
}

int DBUtil::updateData(std::string statement, const VariantList& values) {
    runReported("updateData table Data", statement, values);
    return result;
}

// Runs the statements as one unit: the first failure rolls the group back and its code is
// returned. SQLite does not nest transactions, so a call from inside the work of runInTransaction
// fails at the begin and writes nothing.
int DBUtil::updateDataGroup(const std::vector<Statement>& statements) {
    InUse use;
    // The connection's mutex is recursive: held for the whole group, it keeps other threads' statements
    // out of the transaction while every statement below still takes it.
    ConnectionLock lock(pDB.load());
    if (run("begin immediate;", {}) != SQLITE_OK) {
        reportFailure("updateDataGroup begin", result, errMsg);
        return result;
    }
    for (const Statement& statement : statements) {
        if (run(statement.sql, statement.values) == SQLITE_OK) continue;
        // Saved first, because the rollback below goes through run and overwrites both.
        const int code = result;
        const std::string reason = errMsg;
        run("rollback;", {});
        Log::error("DB", "a group of %zu writes was rolled back: \"%s\" failed, error code = %d, %s",
                   statements.size(), statement.sql.c_str(), code, reason.c_str());
        return code;
    }
    if (run("commit;", {}) != SQLITE_OK) {
        const int code = result;
        reportFailure("updateDataGroup commit", result, errMsg);
        // A commit that failed as busy leaves the transaction open; without the rollback the next
        // begin would fail.
        run("rollback;", {});
        return code;
    }
    return SQLITE_OK;
}

void DBUtil::clearData(std::string table) {
    run("delete from " + table + ";", {});
    run("update sqlite_sequence set seq = 0 where name = ?;", {Variant(table)});
    if (result != SQLITE_OK) reportFailure("clear table Data", result, errMsg);
}

int DBUtil::TestSqlData(std::string statement) {
    return run(statement, {});
}

// One transaction around the rows spares SQLite a separate commit, with its write to disk, for
// each row.
void DBUtil::insertDatabatch(std::string statement, const VariantList& rows) {
    InUse use;
    // Held throughout, so that no other thread's statement lands inside this transaction.
    ConnectionLock lock(pDB.load());
    if (run("begin;", {}) != SQLITE_OK) reportFailure("insertDatabatch begin", result, errMsg);
    insertRows(statement, rows);
    if (run("commit;", {}) != SQLITE_OK) reportFailure("insertDatabatch commit", result, errMsg);
}

// Each row is a list whose entry j goes to placeholder j + 1. The statement is compiled once and
// reused for the whole batch.
void DBUtil::insertRows(std::string statement, const VariantList& rows) {
    InUse use;
    sqlite3* db = pDB.load();
    sqlite3_stmt* stmt = nullptr;
    if (db) sqlite3_prepare_v2(db, statement.c_str(), static_cast<int>(statement.size()), &stmt, nullptr);
    if (stmt) {
        for (const auto& row : rows) {
            // A statement that has been stepped must be reset before it takes new values;
            // otherwise SQLite refuses the binds.
            sqlite3_reset(stmt);
            const VariantList& values = row.asList();
            for (size_t j = 0; j < values.size(); ++j) {
                const Variant& value = values[j];
                int position = static_cast<int>(j) + 1;
                if (value.getType() == Variant::Type::Int) {
                    sqlite3_bind_int(stmt, position, value.asInt());
                } else if (value.getType() == Variant::Type::String) {
                    std::string text = value.asString();
                    sqlite3_bind_text(stmt, position, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(stmt);
        }
    }
    sqlite3_finalize(stmt);
}

void DBUtil::runInTransaction(const std::function<void()>& work) {
    const std::function<bool()> always = [&work] {
        work();
        return true;
    };
    runInTransaction(always, kStartAttempts);
}

// Only the begin and the commit are retried; the work itself runs at most once. When the outermost
// work returns false, its changes are rolled back and the answer is SQLITE_ABORT. The connection's
// mutex is held throughout, waits between tries included, so long work stalls the other threads'
// statements.
int DBUtil::runInTransaction(const std::function<bool()>& work, int attempts) {
    InUse use;
    sqlite3* db = pDB.load();
    // Held throughout, so that no other thread's statement lands inside this transaction.
    ConnectionLock lock(db);
    // Autocommit is off while a transaction is open. A nested call then only runs its work: the
    // outer call owns the begin, the commit and the rollback, and a commit here would end its
    // transaction early.
    const bool own = db && sqlite3_get_autocommit(db) != 0;
    if (own) {
        // Taking the write lock at the start: a transaction that reads first could find it taken later.
        if (retryWhileBusy("transaction begin", attempts, [] { return run("begin immediate;", {}); }) !=
            SQLITE_OK) {
            reportFailure("transaction begin", result, errMsg);
            return result;
        }
    }
    const bool keep = work();
    if (!own) return SQLITE_OK;
    if (!keep) {
        run("rollback;", {});
        return SQLITE_ABORT;
    }
    // Readers of another process can hold off the commit; the transaction stays open meanwhile.
    if (retryWhileBusy("transaction commit", attempts, [] { return run("commit;", {}); }) != SQLITE_OK) {
        const int code = result;
        reportFailure("transaction commit", result, errMsg);
        run("rollback;", {});
        return code;
    }
    return SQLITE_OK;
}

// A row stays when the look-up finds an object for its key and is deleted when the look-up returns
// null.
void DBUtil::checkData(std::string table, std::string column, const KeyLookup1& lookup) {
    deleteUnknownRows(table, {column}, [&](const std::vector<int>& k) { return lookup(k[0]) != nullptr; });
}

void DBUtil::checkData(std::string table, std::string column1, std::string column2,
                       const KeyLookup2& lookup) {
    deleteUnknownRows(table, {column1, column2},
                      [&](const std::vector<int>& k) { return lookup(k[0], k[1]) != nullptr; });
}

void DBUtil::checkData(std::string table, std::string column1, std::string column2,
                       const KeyListLookup2& lookup) {
    deleteUnknownRows(table, {column1, column2},
                      [&](const std::vector<int>& k) { return lookup(k[0], k[1]) != nullptr; });
}

void DBUtil::checkData(std::string table, std::string column1, std::string column2, std::string column3,
                       const KeyLookup3& lookup) {
    deleteUnknownRows(table, {column1, column2, column3},
                      [&](const std::vector<int>& k) { return lookup(k[0], k[1], k[2]) != nullptr; });
}

int DBUtil::getDataCount(std::string table) {
    return getDataCountByCondition(table, "");
}

// The clause brings its own keyword: table t with "where id = ?" and the value 5 runs "select
// count(*) from t where id = ?". A failed read also gives 0; countRows tells a failure from an
// empty table.
int DBUtil::getDataCountByCondition(std::string table, std::string clause, const VariantList& values) {
    TextTable read;
    std::string sql = "select count(*) from " + table;
    if (!clause.empty()) sql += " " + clause;
    if (readTable(sql, read, values) != SQLITE_OK || read.rows.empty() || !read.rows[0][0]) return 0;
    return std::atoi(read.rows[0][0]->c_str());
}

int DBUtil::countRows(std::string table, int& count) {
    TextTable read;
    count = 0;
    const int code = readTable("select count(*) from " + table, read);
    if (code != SQLITE_OK) return code;
    if (!read.rows.empty() && read.rows[0][0]) count = std::atoi(read.rows[0][0]->c_str());
    return SQLITE_OK;
}

// Adds names only if the table has at least one row, because readTable takes them from the first
// row. Entries already in names stay.
void DBUtil::GetColName(std::string table, std::vector<std::string>& names) {
    TextTable read;
    if (readTable("SELECT * FROM " + table + " limit 0,1", read) != SQLITE_OK || read.rows.empty()) return;
    names.insert(names.end(), read.names.begin(), read.names.end());
}

std::string DBUtil::GetCreateSqlStr(std::string table) {
    TextTable read;
    if (readTable("select sql from sqlite_master where tbl_name = ? and type = 'table'", read,
                  {Variant(table)}) != SQLITE_OK ||
        read.rows.empty() || !read.rows[0][0]) {
        return "";
    }
    return *read.rows[0][0];
}

// Appends SQLite's type codes for the values in the first row, not the declared column types. An
// empty table adds nothing, and a null in that row is recorded as SQLITE_NULL.
void DBUtil::getDataTypeInfo(std::vector<int>& kinds, std::string table) {
    InUse use;
    sqlite3* db = pDB.load();
    if (!db) return;
    std::string sql = "SELECT * FROM " + table + " limit 0,1";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) == SQLITE_OK &&
        stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        int columns = sqlite3_column_count(stmt);
        for (int j = 0; j < columns; ++j) kinds.push_back(sqlite3_column_type(stmt, j));
    }
    sqlite3_finalize(stmt);
}

namespace {

// One stored value read by the kind of the first row's value in its column, as getDataInfo reads it: an
// integer column as an int (what atoi makes of its text), a real one by atof of its text, a text one up to
// its first NUL. A null or blob column gives no value (false).
bool cellValue(sqlite3_stmt* stmt, int column, int kind, Variant& value) {
    if (kind == SQLITE_INTEGER && sqlite3_column_type(stmt, column) == SQLITE_INTEGER) {
        // atoi of the decimal text keeps the low 32 bits, as this does.
        value = Variant(static_cast<int>(sqlite3_column_int64(stmt, column)));
        return true;
    }
    const unsigned char* raw = sqlite3_column_text(stmt, column);
    const char* text = raw ? reinterpret_cast<const char*>(raw) : "";
    switch (kind) {
        case SQLITE_INTEGER:
            // Reached when a value in a column of integer kind is stored as something else: the
            // text "12abc" gives 12, and a null, read as "", gives 0.
            value = Variant(std::atoi(text));
            return true;
        case SQLITE_FLOAT:
            value = Variant(std::atof(text));
            return true;
        case SQLITE_TEXT:
            value = Variant(text);
            return true;
        default:
            return false;
    }
}

// Steps "select * from <table>" and hands each row to the reader with the kinds of the first row; nothing
// is handed on when the read fails part way. SQLITE_OK when every row was read.
template <typename Row>
int readRows(const std::string& table, const std::function<void(sqlite3_stmt*)>& prepared,
             const std::function<Row(sqlite3_stmt*, const std::vector<int>& kinds)>& read,
             std::vector<Row>& out) {
    InUse use;
    sqlite3* db = pDB.load();
    if (!db) return SQLITE_MISUSE;
    const std::string sql = "select * from " + table;
    sqlite3_stmt* stmt = nullptr;
    const int opened = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (opened != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return opened != SQLITE_OK ? opened : SQLITE_MISUSE;
    }
    // Called once before the first step, so column positions are worked out ahead of the rows.
    prepared(stmt);
    const int columns = sqlite3_column_count(stmt);
    std::vector<int> kinds;
    std::vector<Row> rows;
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (kinds.empty()) {
            // Taken before read fetches anything, because SQLite leaves sqlite3_column_type
            // undefined once a value has been converted.
            for (int j = 0; j < columns; ++j) kinds.push_back(sqlite3_column_type(stmt, j));
        }
        rows.push_back(read(stmt, kinds));
    }
    sqlite3_finalize(stmt);
    if (code != SQLITE_DONE) return code;
    for (Row& row : rows) out.push_back(std::move(row));
    return SQLITE_OK;
}

// One stored value of a column whose declared kind is known: null and blob hold neither a number nor a
// text, so they read as the column's default; the rest as getDataInfo reads them.
Variant typedValue(sqlite3_stmt* stmt, int column, const DBUtil::TypedColumn& rule, const char*& problem) {
    const int stored = sqlite3_column_type(stmt, column);
    if (stored == SQLITE_NULL || stored == SQLITE_BLOB) {
        problem = stored == SQLITE_NULL ? "null" : "a blob";
        return rule.fallback;
    }
    if (rule.text) {
        const unsigned char* raw = sqlite3_column_text(stmt, column);
        return Variant(raw ? reinterpret_cast<const char*>(raw) : "");
    }
    // What atoi makes of the value (the whole number before any fraction), before it is cut to 32 bits.
    int64_t number = sqlite3_column_int64(stmt, column);
    // A real or text value is read from its text: 3.7 gives 3 and "12abc" gives 12. Parsing in 64
    // bits lets the range check see the number before it is narrowed.
    if (stored != SQLITE_INTEGER) {
        const unsigned char* raw = sqlite3_column_text(stmt, column);
        number = std::strtoll(raw ? reinterpret_cast<const char*>(raw) : "", nullptr, 10);
    }
    if (!rule.clamped) return Variant(static_cast<int>(number));
    // With low 0 and high 100, a stored 250 becomes 100 and is noted. The comparison has to come
    // before the cast: 4294967297 cut to 32 bits would be 1 and pass.
    if (number < rule.low || number > rule.high) {
        problem = "out of range";
        number = std::clamp(number, rule.low, rule.high);
    }
    return Variant(static_cast<int>(number));
}

// Repairs of the same kind in the same column share one entry: three rows with a null there give
// one entry with count 3.
void noteRepair(std::vector<DBUtil::ColumnRepair>& repairs, const std::string& column, const char* what) {
    for (DBUtil::ColumnRepair& repair : repairs) {
        if (repair.column == column && repair.what == what) {
            ++repair.count;
            return;
        }
    }
    repairs.push_back({column, 1, what});
}

}  // namespace

void DBUtil::getDataInfo(std::string table, VariantList& rows) {
    // The column names become keys once for the whole table.
    std::vector<VariantKey> names;
    (void)readRows<Variant>(
        table,
        [&names](sqlite3_stmt* stmt) {
            for (int j = 0; j < sqlite3_column_count(stmt); ++j)
                names.emplace_back(sqlite3_column_name(stmt, j));
        },
        [&names](sqlite3_stmt* stmt, const std::vector<int>& kinds) {
            VariantMap map;
            map.reserve(names.size());
            Variant value;
            for (size_t j = 0; j < names.size(); ++j) {
                // A column of null or blob kind gets no key in the map, so readers of the row must
                // allow for its absence.
                if (cellValue(stmt, static_cast<int>(j), kinds[j], value))
                    map.emplace(names[j], std::move(value));
            }
            return Variant(std::move(map));
        },
        rows);
}

// Unlike getDataInfo, gives a described column a value in every row: a null, blob or missing one
// takes the fallback, an out-of-range number is clamped when the entry asks for it, and each case
// is noted in repairs. Notes are made while the table is being read, whereas rows is extended only
// after a complete read.
int DBUtil::readTypedRows(std::string table, const std::vector<TypedColumn>& columns, VariantList& rows,
                          std::vector<ColumnRepair>& repairs) {
    std::vector<VariantKey> names;
    std::vector<int> rules;       // per stored column, its entry in columns or -1
    std::vector<size_t> missing;  // entries of columns the table does not have
    return readRows<Variant>(
        table,
        [&](sqlite3_stmt* stmt) {
            std::vector<bool> present(columns.size(), false);
            for (int j = 0; j < sqlite3_column_count(stmt); ++j) {
                const char* name = sqlite3_column_name(stmt, j);
                names.emplace_back(name);
                int rule = -1;
                for (size_t k = 0; k < columns.size(); ++k) {
                    // An entry serves one stored column at most, and entries left unmarked are the
                    // columns the table lacks.
                    if (!present[k] && columns[k].name == name) {
                        rule = static_cast<int>(k);
                        present[k] = true;
                        break;
                    }
                }
                rules.push_back(rule);
            }
            for (size_t k = 0; k < columns.size(); ++k)
                if (!present[k]) missing.push_back(k);
        },
        [&](sqlite3_stmt* stmt, const std::vector<int>& kinds) {
            VariantMap map;
            map.reserve(names.size() + missing.size());
            Variant value;
            for (size_t j = 0; j < names.size(); ++j) {
                const int column = static_cast<int>(j);
                // A statement's column names are distinct, and the missing columns are none of them.
                if (rules[j] < 0) {
                    // A column the caller did not describe reads as every column always has.
                    if (cellValue(stmt, column, kinds[j], value)) map.appendNew(names[j], std::move(value));
                    continue;
                }
                const TypedColumn& rule = columns[static_cast<size_t>(rules[j])];
                const char* problem = nullptr;
                value = typedValue(stmt, column, rule, problem);
                if (problem) noteRepair(repairs, rule.name, problem);
                map.appendNew(names[j], std::move(value));
            }
            for (size_t k : missing) {
                // Noted per row, so the count for a missing column grows with the rows read, and
                // an empty table notes nothing.
                noteRepair(repairs, columns[k].name, "missing");
                map.emplace(columns[k].name, columns[k].fallback);
            }
            return Variant(std::move(map));
        },
        rows);
}

// Values come back in the order the columns were asked for, whatever their order in the table. A
// column the table lacks, or one that gives no value, reads as 0 in its place.
int DBUtil::getIntColumns(std::string table, const std::vector<std::string>& columns,
                          std::vector<std::vector<int>>& rows) {
    std::vector<int> positions(columns.size(), -1);
    return readRows<std::vector<int>>(
        table,
        [&](sqlite3_stmt* stmt) {
            for (int j = 0; j < sqlite3_column_count(stmt); ++j) {
                for (size_t k = 0; k < columns.size(); ++k) {
                    if (positions[k] < 0 && columns[k] == sqlite3_column_name(stmt, j)) positions[k] = j;
                }
            }
        },
        [&positions](sqlite3_stmt* stmt, const std::vector<int>& kinds) {
            std::vector<int> row(positions.size(), 0);
            Variant value;
            for (size_t k = 0; k < positions.size(); ++k) {
                const int j = positions[k];
                if (j >= 0 && cellValue(stmt, j, kinds[static_cast<size_t>(j)], value))
                    row[k] = value.asInt();
            }
            return row;
        },
        rows);
}

// Each character of delimiters separates on its own, and empty parts are dropped: "a,,b;" split at
// ",;" gives "a" and "b". With no delimiters the whole text is the only part, and an empty text
// gives none.
std::vector<std::string> DBUtil::sqlsplit(std::string text, std::string delimiters) {
    std::vector<std::string> parts;
    if (text.empty() || delimiters.empty()) {
        if (!text.empty()) parts.push_back(text);
        return parts;
    }
    size_t at;
    while ((at = text.find_first_of(delimiters)) != std::string::npos) {
        if (at != 0) parts.push_back(text.substr(0, at));
        text.erase(0, at + 1);
    }
    if (!text.empty()) parts.push_back(text);
    return parts;
}
