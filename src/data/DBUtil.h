#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Variant.h"

// The one SQLite connection of the save database and the statements the save store runs on it. Every
// operation is static, never throws and never retries: a failed statement is reported and the caller goes on.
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
    // fails, everything is rolled back, the failing statement is logged with its reason, and false returned.
    static bool updateDataGroup(const std::vector<Statement>& statements);
    static void clearData(std::string table);
    static int TestSqlData(std::string statement);

    // One transaction; every entry of rows is a VariantList bound to the placeholders. Only int and text
    // values are bound; any other value leaves its placeholder with the binding of the row before.
    static void insertDatabatch(std::string statement, const engine::VariantList& rows);
    // The same rows with the same bindings through one prepared statement, in whatever transaction is open.
    static void insertRows(std::string statement, const engine::VariantList& rows);
    // Runs the work's statements in one transaction: one commit for all of them. Inside a transaction
    // already open the work simply joins it.
    static void runInTransaction(const std::function<void()>& work);

    // Deletes the rows whose keys (read with atoi) the look-up does not know.
    static void checkData(std::string table, std::string column, const KeyLookup1& lookup);
    static void checkData(std::string table, std::string column1, std::string column2,
                          const KeyLookup2& lookup);
    static void checkData(std::string table, std::string column1, std::string column2,
                          const KeyListLookup2& lookup);
    static void checkData(std::string table, std::string column1, std::string column2, std::string column3,
                          const KeyLookup3& lookup);

    static int getDataCount(std::string table);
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
    // a value reads 0).
    static void getIntColumns(std::string table, const std::vector<std::string>& columns,
                              std::vector<std::vector<int>>& rows);

    static std::vector<std::string> sqlsplit(std::string text, std::string delimiters);
};
