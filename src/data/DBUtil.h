#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Variant.h"

// The one SQLite connection of the save database and the statements the save store runs on it. Every
// operation is static and never throws: a failed statement is reported and the caller goes on. Only the
// operations that say so retry, and only while another connection holds the database (busy or locked).
//
// Statements that carry values take them as a list bound to the "?" placeholders in order (int and bool as
// integers, text as text, float and double as reals, an empty value as null), so no value is ever spliced
// into SQL text. Without values a statement text is run as it is.
class DBUtil {
public:
    using KeyLookup1 = std::function<const engine::VariantMap*(int)>;
    using KeyLookup2 = std::function<const engine::VariantMap*(int, int)>;
    using KeyListLookup2 = std::function<const engine::VariantList*(int, int)>;
    using KeyLookup3 = std::function<const engine::VariantMap*(int, int, int)>;

    // Column kinds as SQLite reports them for one stored value.
    enum ColumnKind { KindInteger = 1, KindFloat = 2, KindText = 3, KindBlob = 4, KindNull = 5 };

    // Opens (creating when absent) read-write in serialized mode with a 5000 ms busy timeout. A file that
    // opens but is no database counts as a failed open. On failure the connection stays closed, the code is
    // returned and, when asked, the reason is given.
    static int initDB(const char* path, std::string* reason = nullptr);
    static int closeDB();
    static bool isOpen();
    // The path the connection was opened with; empty when none is open.
    static std::string openPath();
    // Closes the connection, lets whileClosed do what it must with the file, and opens the same path again,
    // with no operation of any thread in between. Not from inside another operation.
    static int reopenAfter(const std::function<void(const std::string& path)>& whileClosed,
                           std::string* reason = nullptr);
    // SQLite's quick check of the whole file: SQLITE_OK when it is sound, else SQLITE_CORRUPT with what it
    // found (or the code of a check that could not run).
    static int checkIntegrity(std::string& problem);
    // The busy timeout of connections opened from now on (5000 ms).
    static void setBusyTimeout(int milliseconds);

    // Another connection holds the database: trying again later may work.
    static bool isBusy(int code);
    // The file is damaged or no database.
    static bool isDamage(int code);
    // Runs attempt until its code is not busy, waiting between tries; at most attempts tries (0: until it
    // is not busy or the wait gives up). Logs the first busy try and the outcome. The last code.
    static int retryWhileBusy(const char* what, int attempts, const std::function<int()>& attempt);
    // How the retries wait before try attempt + 1 (attempt from 1); false stops them. By default 50 ms
    // doubling up to 2 s, and no more waiting once the task pool is stopping. Tests replace it (empty:
    // the default again).
    using RetryWait = std::function<bool(int attempt)>;
    static void setRetryWait(RetryWait wait);
    static bool waitBeforeRetry(int attempt);

    static bool tableIsExist(std::string name);
    static void createTable(std::string statement, std::string name);
    // Runs a "CREATE INDEX IF NOT EXISTS" statement.
    static void createIndex(std::string statement);
    static void deleteTable(std::string statement, std::string name);
    static int insertData(std::string statement, const engine::VariantList& values = {});
    static void insertColData(std::string statement);
    static void deleteData(std::string statement, const engine::VariantList& values = {});
    static int updateData(std::string statement, const engine::VariantList& values = {});
    // One statement with the values of its placeholders.
    struct Statement {
        std::string sql;
        engine::VariantList values;
    };
    // Runs the statements as one transaction, no other statement of any thread between them. When one
    // fails, everything is rolled back, the failing statement is logged with its reason, and its code
    // returned (SQLITE_OK when all went in).
    static int updateDataGroup(const std::vector<Statement>& statements);
    static void clearData(std::string table);
    static int TestSqlData(std::string statement);

    // One transaction; every entry of rows is a VariantList bound to the placeholders. Only int and text
    // values are bound; any other value leaves its placeholder with the binding of the row before.
    static void insertDatabatch(std::string statement, const engine::VariantList& rows);
    // The same rows with the same bindings through one prepared statement, in whatever transaction is open.
    static void insertRows(std::string statement, const engine::VariantList& rows);
    // Tries of a read or a transaction at start before the file is given up for the run (with the busy
    // timeout, about a minute).
    static constexpr int kStartAttempts = 10;

    // Runs the work's statements in one transaction: one commit for all of them. Inside a transaction
    // already open the work simply joins it.
    static void runInTransaction(const std::function<void()>& work);
    // The same, taking the write lock at the start; begin and commit are retried while busy (at most
    // attempts tries each, 0: without end). A work that answers false is rolled back (when the transaction
    // is its own). SQLITE_OK when committed or joined; the work does not run when no transaction began.
    static int runInTransaction(const std::function<bool()>& work, int attempts);

    // Deletes the rows whose keys (read with atoi) the look-up does not know.
    static void checkData(std::string table, std::string column, const KeyLookup1& lookup);
    static void checkData(std::string table, std::string column1, std::string column2,
                          const KeyLookup2& lookup);
    static void checkData(std::string table, std::string column1, std::string column2,
                          const KeyListLookup2& lookup);
    static void checkData(std::string table, std::string column1, std::string column2, std::string column3,
                          const KeyLookup3& lookup);

    static int getDataCount(std::string table);
    // The number of rows, with the read's code: a failed read is no empty table.
    static int countRows(std::string table, int& count);
    // The clause is a complete where-clause; its placeholders take values.
    static int getDataCountByCondition(std::string table, std::string clause,
                                       const engine::VariantList& values = {});
    // Appends the column names, only when the table holds at least one row.
    static void GetColName(std::string table, std::vector<std::string>& names);
    static std::string GetCreateSqlStr(std::string table);
    // Appends the kind of every column of the first row (ColumnKind).
    static void getDataTypeInfo(std::vector<int>& kinds, std::string table);
    // Appends one VariantMap per row, typed by the first row's kinds.
    static void getDataInfo(std::string table, engine::VariantList& rows);
    // Appends, per row, the given columns as ints, read as getDataInfo's rows read them (a column without
    // a value reads 0). SQLITE_OK when every row was read; nothing is appended otherwise.
    static int getIntColumns(std::string table, const std::vector<std::string>& columns,
                             std::vector<std::vector<int>>& rows);

    // A column whose kind the caller knows, and what a stored value that holds no such value reads as.
    struct TypedColumn {
        std::string name;
        bool text = false;         // a text column; else a whole number
        engine::Variant fallback;  // the column's default
        bool clamped = false;      // a number kept within [low, high] instead of cut to its low 32 bits
        int64_t low = 0;
        int64_t high = 0;
    };
    // What a typed read mended in one column: how many values, and why ("null", "a blob", "out of range",
    // "missing" for a column the table lacks).
    struct ColumnRepair {
        std::string column;
        int count = 0;
        std::string what;
    };
    // Appends one VariantMap per row like getDataInfo, but every described column by its own kind: a null or
    // a blob reads as its default, a clamped number within its range, a column the table lacks as its
    // default in every row; other columns as getDataInfo reads them. SQLITE_OK when every row was read;
    // nothing is appended otherwise.
    static int readTypedRows(std::string table, const std::vector<TypedColumn>& columns,
                             engine::VariantList& rows, std::vector<ColumnRepair>& repairs);

    static std::vector<std::string> sqlsplit(std::string text, std::string delimiters);

private:
    static int openAlone(const char* path, std::string* reason);
};
