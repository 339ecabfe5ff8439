/*
 * Runs DBUtil's reading, batch, clean-up, error-logging and splitting functions against a real
 * SQLite save file and checks what they return, leave in the file or log. The fixture opens the
 * file before the test body, and sql() then works on that same connection, so a begin sent through
 * it is seen by DBUtil. The readers append to the vectors they are given, and log checks start the
 * capture just before the call and stop it right after.
 */
#include "data/DBUtil.h"

#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "engine/base/Log.h"

using namespace engine;

class DBUtilTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        ASSERT_EQ(DBUtil::initDB(savePath().c_str()), 0);
    }
};

// A plain TEST, so no fixture opens the file; the close comes first because an earlier test in the
// same process could have left the connection open.
TEST(DBUtilClosed, TableTestBeforeOpeningAnswersFalse) {
    DBUtil::closeDB();
    EXPECT_FALSE(DBUtil::tableIsExist("userdata"));
    EXPECT_EQ(DBUtil::getDataCount("userdata"), 0);
}

TEST_F(DBUtilTest, ColumnNamesComeOnlyFromATableHoldingARow) {
    sql("create table t (id integer primary key, a integer, b TEXT);");
    std::vector<std::string> names{"kept"};
    DBUtil::GetColName("t", names);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    sql("insert into t (a, b) values (1, 'x');");
    DBUtil::GetColName("t", names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "id", "a", "b"}));
}

TEST_F(DBUtilTest, RowsAreTypedByTheKindsOfTheFirstRow) {
    sql("create table t (id integer primary key, n integer, f real, s TEXT, gone integer, late TEXT);");
    VariantList rows{Variant("already here")};
    DBUtil::getDataInfo("t", rows);
    EXPECT_EQ(rows.size(), 1u) << "an empty table appends nothing";

    sql("insert into t (n, f, s, gone, late) values (7, 1.5, '42', null, 'x');");
    sql("insert into t (n, f, s, gone, late) values (null, 2.25, '0', 5, null);");
    DBUtil::getDataInfo("t", rows);
    ASSERT_EQ(rows.size(), 3u);
    // Index 0 is the element put in before the read, so the table starts at rows[1]. The first row
    // fixes the kinds: n is an integer, so the later null reads 0; late is text, so its null reads
    // as an empty string; gone was null first, so the 5 stored later is dropped.
    const VariantMap first{{"id", Variant(1)},
                           {"n", Variant(7)},
                           {"f", Variant(1.5)},
                           {"s", Variant("42")},
                           {"late", Variant("x")}};
    const VariantMap second{{"id", Variant(2)},
                            {"n", Variant(0)},
                            {"f", Variant(2.25)},
                            {"s", Variant("0")},
                            {"late", Variant("")}};
    EXPECT_EQ(rows[1].asMap(), first);
    EXPECT_EQ(rows[2].asMap(), second) << "null in the first row hides the column in every row";
}

// Values of another kind than the first row's in their column read as the C library reads their text; a
// stored integer beyond 32 bits keeps its low 32 bits, as atoi's reading of its digits does.
TEST_F(DBUtilTest, ValuesOfAnotherKindReadAsTheirTextWouldAndKeyColumnsReadTheSame) {
    sql("create table t (id integer primary key, n integer, s TEXT);");
    struct Case {
        const char* stored;  // SQL literal put into n
        int read;
    };
    // The leading 7 makes n an integer column for the rows after it, so it must stay first.
    // 3000000000 is beyond INT_MAX and reads as 3000000000 - 4294967296 = -1294967296.
    const Case kCases[] = {
        {"7", 7},
        {"-12", -12},
        {"3000000000", -1294967296},
        {"-2147483648", -2147483648},
        {"2.75", 2},
        {"-0.5", 0},
        {"'12x'", 12},
        {"'  -3'", -3},
        {"'abc'", 0},
        {"null", 0},
        {"x'3435'", 45},
    };
    for (const Case& c : kCases) sql(std::string("insert into t (n, s) values (") + c.stored + ", 'v');");
    VariantList rows;
    DBUtil::getDataInfo("t", rows);
    std::vector<std::vector<int>> keys;
    // Values come in the order the columns were asked for. A column the table lacks reads 0 and
    // does not drop the row, so the first row gives {7, 0, 1}.
    DBUtil::getIntColumns("t", {"n", "missing", "id"}, keys);
    ASSERT_EQ(rows.size(), std::size(kCases));
    ASSERT_EQ(keys.size(), std::size(kCases));
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].stored);
        EXPECT_EQ(rows[i].asMap().at("n"), Variant(kCases[i].read));
        EXPECT_EQ(keys[i], (std::vector<int>{kCases[i].read, 0, static_cast<int>(i) + 1}));
    }

    // A read that cannot be made appends nothing.
    DBUtil::getDataInfo("nosuchtable", rows);
    DBUtil::getIntColumns("nosuchtable", {"n"}, keys);
    EXPECT_EQ(rows.size(), std::size(kCases));
    EXPECT_EQ(keys.size(), std::size(kCases));
}

TEST_F(DBUtilTest, BatchInsertsInOneTransactionAndKeepsBindingsOfUnboundValues) {
    sql("create table t (id integer primary key, a integer, b TEXT);");
    // The 3.5 in row 2 and the true in row 3 are of kinds the batch does not bind. Resetting a
    // SQLite statement keeps its bindings, so such a parameter takes the value bound last: row 2
    // stores row 1's "one", row 3 stores row 2's 2.
    DBUtil::insertDatabatch(
        "insert into t (a,b) values (?,?);",
        {Variant(VariantList{Variant(1), Variant("one")}), Variant(VariantList{Variant(2), Variant(3.5)}),
         Variant(VariantList{Variant(true), Variant("three")})});
    EXPECT_EQ(rows("select a, b from t order by id"),
              (std::vector<std::vector<std::string>>{{"1", "one"}, {"2", "one"}, {"2", "three"}}));

    // SQLite refuses a begin while a transaction is open, so the 0 below shows that the empty
    // batch ended its own.
    DBUtil::insertDatabatch("insert into t (a,b) values (?,?);", {});
    EXPECT_EQ(DBUtil::TestSqlData("begin;"), 0) << "the empty batch committed its transaction";
    sql("commit;");
}

TEST_F(DBUtilTest, BatchReportsAFailedBeginAndAFailedCommitWithTheirOwnCodes) {
    sql("create table t (id integer primary key, a integer);");
    sql("begin;");
    Log::startCapture();
    // The transaction opened by hand makes the batch's begin fail, yet the batch goes on: its
    // insert runs inside the open transaction and its commit ends that one, so the log holds a
    // single message.
    DBUtil::insertDatabatch("insert into t (a) values (?);", {Variant(VariantList{Variant(1)})});
    EXPECT_EQ(
        Log::stopCapture(),
        std::vector<std::string>{"DB: insertDatabatch begin failed ,error code = 1 error Reason = cannot "
                                 "start a transaction within a transaction"});
    EXPECT_EQ(value("select count(*) from t"), "1");

    sql("PRAGMA foreign_keys = ON;");
    sql("create table parent (id integer primary key);");
    sql("create table child (id integer primary key, p integer references parent(id) deferrable initially "
        "deferred);");
    Log::startCapture();
    DBUtil::insertDatabatch("insert into child (p) values (?);", {Variant(VariantList{Variant(99)})});
    EXPECT_EQ(Log::stopCapture(),
              std::vector<std::string>{"DB: insertDatabatch commit failed ,error code = 19 error Reason = "
                                       "FOREIGN KEY constraint failed"});
    // A commit refused over a deferred constraint leaves its transaction open, so it is ended by
    // hand.
    sql("rollback;");
}

TEST_F(DBUtilTest, CleanUpDeletesExactlyTheRowsTheLookUpDoesNotKnow) {
    sql("create table one (id integer primary key, k integer);");
    sql("create table pairs (id integer primary key, a integer, b integer);");
    sql("create table triples (id integer primary key, a integer, b integer, c integer);");
    sql("insert into one (k) values (1), (2), (3);");
    sql("insert into pairs (a, b) values (1, 1), (1, 2), (2, 1);");
    sql("insert into triples (a, b, c) values (1, 1, 1), (1, 1, 2), (1, 2, 1);");
    const VariantMap known{{"x", Variant(1)}};
    const VariantList knownList{Variant(1)};

    // A null from the look-up deletes the row and a pointer keeps it; one shared map can therefore
    // stand for all known entries.
    DBUtil::checkData("one", "k", [&](int k) { return k == 2 ? nullptr : &known; });
    EXPECT_EQ(column("select k from one order by id"), (std::vector<std::string>{"1", "3"}));

    DBUtil::checkData("pairs", "a", "b", [&](int a, int b) { return a == 1 && b == 2 ? nullptr : &known; });
    EXPECT_EQ(column("select a || '/' || b from pairs order by id"),
              (std::vector<std::string>{"1/1", "2/1"}));

    DBUtil::checkData("pairs", "a", "b",
                      [&](int a, int) -> const VariantList* { return a == 2 ? nullptr : &knownList; });
    EXPECT_EQ(column("select a || '/' || b from pairs order by id"), (std::vector<std::string>{"1/1"}));

    DBUtil::checkData("triples", "a", "b", "c",
                      [&](int a, int b, int c) { return a == 1 && b == 1 && c == 2 ? nullptr : &known; });
    EXPECT_EQ(column("select a || '/' || b || '/' || c from triples order by id"),
              (std::vector<std::string>{"1/1/1", "1/2/1"}));

    // This look-up knows nothing, so both remaining rows would go if it were asked. getIntColumns
    // reads a missing column as 0, and a clean-up working with such keys could empty the table.
    DBUtil::checkData("triples", "a", "b", "missing", [&](int, int, int) { return nullptr; });
    EXPECT_EQ(value("select count(*) from triples"), "2") << "a missing key column deletes nothing";
}

TEST_F(DBUtilTest, FailedStatementsAreReportedWithTheirOperationsWords) {
    struct Case {
        const char* words;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"create table", [] { DBUtil::createTable("create table broken (", "broken"); }},
        {"insert table", [] { DBUtil::insertData("insert into nothere (a) values (?);", {Variant(1)}); }},
        {"Col insert table", [] { DBUtil::insertColData("alter TABLE nothere add a integer DEFAULT 0"); }},
        {"delete Data table Data", [] { DBUtil::deleteData("delete from nothere where a = 1"); }},
        {"updateData table Data",
         [] { DBUtil::updateData("update nothere set a=? where id = 1;", {Variant(1)}); }},
        {"clear table Data", [] { DBUtil::clearData("nothere"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Log::startCapture();
        c.run();
        auto log = Log::stopCapture();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind(std::string("DB: ") + c.words + " failed ,error code = 1 error Reason = ", 0),
                  0u)
            << log[0];
    }
}

// SQLite remembers the highest id of an autoincrement table in sqlite_sequence, so deleting the
// rows alone would give the next one id 3. Getting 1 shows that clearData resets that counter too.
TEST_F(DBUtilTest, ClearingATableRestartsItsIds) {
    sql("create table t (id integer primary key autoincrement, a integer);");
    sql("insert into t (a) values (1), (2);");
    DBUtil::clearData("t");
    sql("insert into t (a) values (3);");
    EXPECT_EQ(rows("select id, a from t"), (std::vector<std::vector<std::string>>{{"1", "3"}}));
}

TEST(DBUtilSplit, KeepsOnlyTheNonEmptyParts) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> parts;
    };
    // The delimiters are a set of single characters, not one separator: in the first case the
    // comma and the semicolon both split. Without delimiters the whole text is one part.
    const Case cases[] = {
        {",a,,b;c,", ",;", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},
        {"", ",", {}},
        {"a,b", "", {"a,b"}},
        {",,,", ",", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DBUtil::sqlsplit(c.text, c.delimiters), c.parts);
    }
}
