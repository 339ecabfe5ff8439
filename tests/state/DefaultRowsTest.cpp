/*
 * Checks which default rows start-up puts into the thirteen save tables, how the store loads them,
 * and what becomes of them when the configuration or the task day changes between runs. A test
 * starts or reinstalls the store, changes rows through the getters and writes them with the
 * matching flush, or edits the file with SQL, then stops and starts again. Configuration and clock
 * are changed while the store is down or ahead of a reinstall. Entries are matched by their keys,
 * so progress follows an entry and not its position; results are read from the file and, in
 * several tests, from the store's memory too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <set>

#include "ProgressFixture.h"
#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "state/SaveTableSchema.h"

using namespace engine;

namespace {
using Rows = std::vector<std::vector<std::string>>;
using Column = std::vector<std::string>;
}  // namespace

class DefaultRowsTest : public ProgressTest {};

TEST_F(DefaultRowsTest, NewInstallGetsTheRowsTheConfigurationImplies) {
    GlobalData* store = start();

    // A new player's maxexp is 0, not the need of level 1; updateUserData puts that in on the
    // first change.
    EXPECT_EQ(rows("select level, curexp, maxexp, glod, diamond, FirstPayindex, signtime from userdata"),
              (Rows{{"1", "0", "0", "0", "0", "-1", "0"}}));
    EXPECT_EQ(column("select count(*) from timedata"), Column{"1"});
    EXPECT_EQ(column("select NewActivitystatus from activitydata"), Column{"1"});
    EXPECT_EQ(column("select passlvtype from comactdata"), Column{"-1"});
    // The stored kinds are checked as well as the values, because loading types a whole column by
    // the kind in its first row: a profittime stored as an integer would reach the store as a
    // number instead of text.
    EXPECT_EQ(
        rows("select shopid, shopstatus, typeof(profittime), typeof(profitduration) from shopdata"),
        (Rows{{"1", "2", "text", "integer"}, {"2", "2", "text", "integer"}, {"3", "2", "text", "integer"}}));
    // These rows follow the level table and not the shops: shop 13 has a chapter row although
    // shopdata holds shops 1 to 3.
    EXPECT_EQ(rows("select shopid, chapterid, starlv, newyear, comact from chapterdata"),
              (Rows{{"1", "1", "-1", "-1", "-1"},
                    {"1", "2", "-1", "-1", "-1"},
                    {"1", "3", "-1", "-1", "-1"},
                    {"2", "1", "-1", "-1", "-1"},
                    {"2", "2", "-1", "-1", "-1"},
                    {"13", "1", "-1", "-1", "-1"}}));
    // The nameless cooked stage 1002 is no item of its own.
    EXPECT_EQ(rows("select shopid, materialid, materiallv, newopen from fooddata"),
              (Rows{{"1", "1001", "-1", "0"}, {"2", "1001", "-1", "0"}}));
    EXPECT_EQ(rows("select shopid, materialid, materiallv from equipmentdata"), (Rows{{"1", "2001", "-1"}}));
    EXPECT_EQ(rows("select shopid, materialid, materiallv, interiorrebate, interiortime from interiordata"),
              (Rows{{"1", "10001", "-1", "0", "0"}}));
    EXPECT_EQ(column("select achieveid from achievedata where receive = 0"),
              (Column{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Counters are kept per pair of type and subtype, not per achievement: achievements 2 and 3
    // both belong to 2/0 and share one, so nine achievements give eight rows.
    EXPECT_EQ(rows("select type, subtype, value from achievevalue"), (Rows{{"0", "0", "0"},
                                                                           {"1", "0", "0"},
                                                                           {"1", "1", "0"},
                                                                           {"2", "0", "0"},
                                                                           {"3", "0", "0"},
                                                                           {"5", "0", "0"},
                                                                           {"6", "0", "0"},
                                                                           {"7", "0", "0"}}));
    EXPECT_EQ(rows("select shopid, chapterid, status from guidedata"), (Rows{{"1", "1", "0"}}));
    EXPECT_EQ(rows("select taskid, taskstatus, targetnum from taskdata"),
              (Rows{{"1", "0", "0"}, {"2", "0", "0"}}));

    // Read into memory with the indexes ready.
    EXPECT_EQ(store->userRows.size(), 1u);
    EXPECT_EQ(store->chapterRows.size(), 6u);
    EXPECT_EQ(store->comActRows.size(), 1u);
    // The getters answer null for a key without a row, so the pointer is asserted before it is
    // used; following a null would crash the test run instead of failing this one test.
    ASSERT_NE(store->getChapterDatabyid(2, 2), nullptr);
    EXPECT_EQ(store->getChapterDatabyid(2, 2)->at("starlv").asInt(), -1);
    ASSERT_NE(store->getInteriorDatabyid(1, 10001), nullptr);
    EXPECT_EQ(store->getInteriorDatabyid(1, 10001)->at("interiortime").asString(), "0");
    EXPECT_NE(store->getGuideDataById(1, 1), nullptr);
    EXPECT_EQ(store->getPlayerData().at("level").asInt(), 1);
}

TEST_F(DefaultRowsTest, ASecondStartAddsNothing) {
    // The thirteen row counts are joined into one string, so one comparison covers the whole save.
    // The expected text follows the order of the subselects: 1 player, 3 shops, 6 chapters, 2
    // foods and so on.
    const std::string everyTable =
        "select (select count(*) from userdata) || ',' || (select count(*) from shopdata) || ',' || "
        "(select count(*) from chapterdata) || ',' || (select count(*) from fooddata) || ',' || "
        "(select count(*) from equipmentdata) || ',' || (select count(*) from interiordata) || ',' || "
        "(select count(*) from timedata) || ',' || (select count(*) from achievedata) || ',' || "
        "(select count(*) from achievevalue) || ',' || (select count(*) from guidedata) || ',' || "
        "(select count(*) from activitydata) || ',' || (select count(*) from taskdata) || ',' || "
        "(select count(*) from comactdata)";
    GlobalData* store = start();
    const std::string first = value(everyTable);
    EXPECT_EQ(first, "1,3,6,2,1,1,1,9,8,1,1,2,1");
    // Counts alone would not notice a player row that was deleted and created afresh. The 70 gold
    // flushed before the stop does, since a fresh row would hold 0.
    store->getPlayerData()["glod"] = 70;
    store->FlushUserData(true);
    stop();

    // The food table's nameless stage makes its rows be checked again; nothing changes.
    store = start();
    EXPECT_EQ(value(everyTable), first);
    EXPECT_EQ(store->foodRows.size(), 2u);
    EXPECT_EQ(store->getPlayerData().at("glod").asInt(), 70);
}

// A save file as an older build left it: no indexes, and every column but the keys holding values of its
// own, some of them of another kind than their column's first row. The next start reads every value the way
// a text read of the file always did.
TEST_F(DefaultRowsTest, ASaveFromAnOlderBuildLoadsWithEveryValue) {
    // The first run creates the file with the current tables; it is then opened by hand to age it,
    // and closed again before the store starts on it.
    start();
    stop();
    ASSERT_EQ(DBUtil::initDB(savePath().c_str()), 0);
    sql("begin;");
    // Key columns keep their values because start-up matches rows to the configuration by them: a
    // row with a changed key could be deleted as unknown, and no old values would be left to
    // compare.
    const std::set<std::string> keys = {"id",        "shopid", "chapterid", "materialid",
                                        "achieveid", "type",   "subtype",   "taskid"};
    const char* const kTables[] = {"userdata",     "shopdata", "chapterdata", "fooddata",     "equipmentdata",
                                   "interiordata", "timedata", "achievedata", "achievevalue", "guidedata",
                                   "activitydata", "taskdata", "comactdata"};
    for (const char* table : kTables) {
        int n = 0;
        for (const auto& info :
             rows(std::string("select name, type from pragma_table_info('") + table + "')")) {
            if (keys.count(info[0])) continue;
            // The number varies with row and column, so values loaded into the wrong place show
            // up. n counts the columns that are not keys: row 1 gets 37 + 2 - 300 = -261 in its
            // second one, and a text column there would store 17-261. The player's row has a low
            // id, so glod and diamond turn negative and exercise the lower bound of 0 for
            // balances.
            const std::string number = "(id * 37 + " + std::to_string(++n) + ") % 1000 - 300";
            sql(std::string("update ") + table + " set " + info[0] + " = " +
                (info[1] == "TEXT" ? "'17' || (" + number + ")" : number) + ";");
        }
    }
    // Rows 2 to 6 are changed and row 1 is left alone, since row 1 decides the kind of each
    // column; an odd value there would change how the whole column is read.
    sql("update chapterdata set starlv = 'abc' where id = 2;");
    sql("update chapterdata set newyear = 2.5 where id = 3;");
    sql("update chapterdata set comact = null where id = 4;");
    sql("update chapterdata set starlv = 3000000000 where id = 5;");
    sql("update chapterdata set starlv = '  12x' where id = 6;");
    for (const char* table : {"fooddata", "equipmentdata", "interiordata"})
        sql(std::string("drop index ") + table + "_material;");
    sql("commit;");
    DBUtil::closeDB();

    // What a text read makes of the file: each value by the kind of its column's first row.
    std::vector<VariantList> before;
    for (const char* table : kTables) {
        const Column names = column(std::string("select name from pragma_table_info('") + table + "')");
        std::string select;
        // Two fields are selected per column, its kind and then its value, so column j is found at
        // row[2 * j] and row[2 * j + 1]. The kind has to come from SQLite because the helper hands
        // back text for numbers too.
        for (const std::string& name : names)
            select += (select.empty() ? "" : ", ") + ("typeof(" + name + "), " + name);
        VariantList expected;
        std::vector<std::string> kinds;
        for (const auto& row : rows("select " + select + " from " + table)) {
            if (kinds.empty())
                for (size_t j = 0; j < names.size(); ++j) kinds.push_back(row[2 * j]);
            VariantMap map;
            for (size_t j = 0; j < names.size(); ++j) {
                // A null holds no number: it reads as the column's default.
                const SaveColumnDescriptor* declared = SaveTableSchema::find(table)->column(names[j]);
                if (row[2 * j] == "null" && declared) {
                    map.emplace(names[j], std::string(declared->type) == "TEXT"
                                              ? Variant(declared->defaultValue)
                                              : Variant(std::atoi(declared->defaultValue)));
                    continue;
                }
                const std::string text = row[2 * j] == "null" ? "" : row[2 * j + 1];
                // Whole numbers read within the int range, balances within 0..INT_MAX.
                const bool balance =
                    std::string(table) == "userdata" && (names[j] == "glod" || names[j] == "diamond");
                // strtoll stops at the first character that is no digit and gives 0 when it finds
                // no number, so 2.5 reads 2, the padded 12x reads 12 and abc reads 0. The clamp
                // comes before the cast to int, so 3000000000 becomes INT_MAX and does not wrap to
                // a negative number.
                const long long number = std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10),
                                                               balance ? 0 : INT_MIN, INT_MAX);
                // The kind is the first row's while the text is this row's, which is how abc in an
                // integer column turns into 0. For a first row holding a blob none of the three
                // tests match, and the column is left out of the map.
                if (kinds[j] == "integer") map.emplace(names[j], Variant(static_cast<int>(number)));
                if (kinds[j] == "real") map.emplace(names[j], Variant(std::atof(text.c_str())));
                if (kinds[j] == "text") map.emplace(names[j], Variant(text));
            }
            expected.emplace_back(std::move(map));
        }
        before.push_back(std::move(expected));
    }

    GlobalData* store = start();
    // Listed in the order of kTables, because the loop below pairs the two by index.
    const VariantList* loaded[] = {&store->userRows,  &store->shopRows,      &store->chapterRows,
                                   &store->foodRows,  &store->equipmentRows, &store->interiorRows,
                                   &store->timeRows,  &store->achieveRows,   &store->achieveValueRows,
                                   &store->guideRows, &store->activityRows,  &store->taskRows,
                                   &store->comActRows};
    for (size_t t = 0; t < std::size(kTables); ++t) {
        SCOPED_TRACE(kTables[t]);
        // An empty table would match an empty expectation and prove nothing.
        ASSERT_FALSE(before[t].empty());
        EXPECT_EQ(*loaded[t], before[t]) << Variant(*loaded[t]).describe() << "\n"
                                         << Variant(before[t]).describe();
    }
    // Row id 5 sits at index 4. The store takes the nearest int here, while DBUtil's getDataInfo
    // keeps the low 32 bits of the same number, so the two reads are not interchangeable.
    EXPECT_EQ(store->chapterRows[4].asMap().at("starlv").asInt(), INT_MAX);  // the nearest end
    EXPECT_EQ(store->chapterRows[3].asMap().at("comact").asInt(), -1);       // null: the default
    // Three indexes were dropped while ageing the file, so start-up has to create them again on an
    // existing save, not just on a new install.
    EXPECT_EQ(column("select count(*) from sqlite_master where type = 'index'"), Column{"3"});
}

TEST_F(DefaultRowsTest, AChapterAddedGainsItsRowAndOneRemovedLosesIt) {
    GlobalData* store = start();
    // The getter's pointer leads into the row the store holds, so the assignment changes memory;
    // the flush is what puts it in the file for the next start.
    store->getChapterDatabyid(1, 1)->operator[]("starlv") = 3;
    store->FlushChapterData(1, 1, true);
    store->getChapterDatabyid(2, 2)->operator[]("starlv") = 2;
    store->FlushChapterData(2, 2, true);
    stop();

    // A release gives shop 1 a fourth chapter.
    setTable("level", R"([
        {"sid": 1, "lv": 1}, {"sid": 1, "lv": 2}, {"sid": 1, "lv": 3}, {"sid": 1, "lv": 4},
        {"sid": 2, "lv": 1}, {"sid": 2, "lv": 2}, {"sid": 13, "lv": 1}])");
    store = start();
    EXPECT_EQ(
        rows("select shopid, chapterid, starlv, newyear, comact from chapterdata order by shopid, chapterid"),
        (Rows{{"1", "1", "3", "-1", "-1"},
              {"1", "2", "-1", "-1", "-1"},
              {"1", "3", "-1", "-1", "-1"},
              {"1", "4", "-1", "-1", "-1"},
              {"2", "1", "-1", "-1", "-1"},
              {"2", "2", "2", "-1", "-1"},
              {"13", "1", "-1", "-1", "-1"}}));
    ASSERT_NE(store->getChapterDatabyid(1, 4), nullptr);
    EXPECT_EQ(store->getChapterDatabyid(1, 4)->at("starlv").asInt(), -1);
    stop();

    // The next one takes shop 2's second chapter away.
    setTable("level", R"([
        {"sid": 1, "lv": 1}, {"sid": 1, "lv": 2}, {"sid": 1, "lv": 3}, {"sid": 1, "lv": 4},
        {"sid": 2, "lv": 1}, {"sid": 13, "lv": 1}])");
    // Matching goes by the pair of shop and chapter: 2/2 loses its row together with its 2 stars,
    // while 1/1 still has its 3 after both releases.
    store = start();
    EXPECT_EQ(
        column(
            "select shopid || '/' || chapterid || ':' || starlv from chapterdata order by shopid, chapterid"),
        (Column{"1/1:3", "1/2:-1", "1/3:-1", "1/4:-1", "2/1:-1", "13/1:-1"}));
    EXPECT_EQ(store->getChapterDatabyid(2, 2), nullptr);
    EXPECT_EQ(store->getChapterDatabyid(1, 1)->at("starlv").asInt(), 3);
}

// Every other source keeps its saved rows in step the same way: the entry that left loses its row, the new
// one gains a fresh row, the rest keep their progress.
TEST_F(DefaultRowsTest, EachSourceFollowsItsConfigurationOnTheNextStart) {
    struct Case {
        const char* table;
        const char* json;
        const char* query;
        Rows expected;
    };
    // The shop is part of the key: machine 2001 in shop 3 is a new entry beside 2001 in shop 1.
    // Entries without a name, food 1004 and decoration 10003, get no row, and shop 0 in the guide
    // is a key like the others. With achievements 2 and 10 left, counter 2/0 stays at 150, 4/0 is
    // added and the other pairs go.
    const Case cases[] = {
        {"food",
         R"([{"sid": 1, "ID": 1001, "name": "Bun"}, {"sid": 1, "ID": 1003, "name": "Soup"}, {"sid": 1, "ID": 1004}])",
         "select shopid, materialid, materiallv from fooddata order by shopid, materialid",
         {{"1", "1001", "2"}, {"1", "1003", "-1"}}},
        {"facility",
         R"([{"sid": 1, "ID": 2001, "name": "Grill"}, {"sid": 3, "ID": 2001, "name": "Oven"}])",
         "select shopid, materialid, materiallv from equipmentdata order by shopid",
         {{"1", "2001", "1"}, {"3", "2001", "-1"}}},
        {"adorn",
         R"([{"sid": 2, "ID": 10002, "name": "Rug"}, {"sid": 1, "ID": 10003}])",
         "select shopid, materialid, materiallv, interiortime from interiordata",
         {{"2", "10002", "-1", "0"}}},
        {"guide",
         R"([{"mainstep": 1, "sid": 1, "lv": 1}, {"mainstep": 2, "sid": 0, "lv": 1}])",
         "select shopid, chapterid, status from guidedata order by shopid",
         {{"0", "1", "0"}, {"1", "1", "1"}}},
        // Achievement 3 leaves; its pair keeps its counter because achievement 2 still counts it.
        {"achievement",
         R"([
            {"id": 2, "type": 2, "subtype": 0, "goal": 100, "targetid": [0]},
            {"id": 10, "type": 4, "subtype": 0, "goal": 3, "targetid": [0]}])",
         "select 'a', achieveid, type, receive from achievedata union all "
         "select 'v', type, subtype, value from achievevalue order by 1, 2",
         {{"a", "2", "2", "1"}, {"a", "10", "4", "0"}, {"v", "2", "0", "150"}, {"v", "4", "0", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        restoreTables();
        GlobalData* store = reinstall();
        store->getFoodDatabyid(1, 1001)->operator[]("materiallv") = 2;
        store->FlushFoodData(1, 1001, true);
        store->getEquipmentDatabyid(1, 2001)->operator[]("materiallv") = 1;
        store->FlushEquipmentData(1, 2001, true);
        store->getGuideDataById(1, 1)->operator[]("status") = 1;
        store->FlushGuideData(1, 1, true);
        store->getAchieveDatabyIdandType(2, 2, 0)->operator[]("receive") = 1;
        store->FlushAchieveData(2, 2, 0, true);
        store->getAchieveValuebyIdandType(2, 0)->operator[]("value") = 150;
        store->FlushAchieveValue(2, 0, true);
        stop();

        setTable(c.table, c.json);
        start();
        EXPECT_EQ(rows(c.query), c.expected);
    }
}

// A table that failed to load, or lost its rows, must not wipe the progress saved against it.
TEST_F(DefaultRowsTest, AMissingOrEmptyTableLeavesSavedProgressAlone) {
    struct Case {
        const char* table;
        const char* json;  // "" removes the file
        const char* query;
        Rows kept;
    };
    // Two forms of missing data are tried: a file that is gone and one that holds an empty list.
    // For dailytask the day is present but lists no tasks, which has to count as empty too;
    // otherwise both task rows would be deleted as unknown.
    const Case cases[] = {
        {"level",
         "",
         "select shopid, chapterid, starlv from chapterdata where starlv >= 0",
         {{"1", "1", "3"}}},
        {"level", "[]", "select count(*) from chapterdata", {{"6"}}},
        {"food", "", "select materialid, materiallv from fooddata where shopid = 1", {{"1001", "2"}}},
        {"food", "[]", "select count(*) from fooddata", {{"2"}}},
        {"adorn", "[]", "select count(*) from interiordata", {{"1"}}},
        {"achievement", "", "select achieveid, receive from achievedata where receive > 0", {{"2", "1"}}},
        {"achievement",
         "[]",
         "select type, subtype, value from achievevalue where value > 0",
         {{"2", "0", "150"}}},
        {"guide", "[]", "select shopid, chapterid, status from guidedata", {{"1", "1", "1"}}},
        {"dailytask",
         R"([{"Date": {"Year": 2026, "Month": 3, "Day": 1}, "configuration": []}])",
         "select taskid, targetnum from taskdata",
         {{"1", "4"}, {"2", "0"}}},
        {"continuousconfig", "[]", "select count(*) from shopdata", {{"3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.json);
        restoreTables();
        GlobalData* store = reinstall();
        store->getChapterDatabyid(1, 1)->operator[]("starlv") = 3;
        store->FlushChapterData(1, 1, true);
        store->getFoodDatabyid(1, 1001)->operator[]("materiallv") = 2;
        store->FlushFoodData(1, 1001, true);
        store->getGuideDataById(1, 1)->operator[]("status") = 1;
        store->FlushGuideData(1, 1, true);
        store->getAchieveDatabyIdandType(2, 2, 0)->operator[]("receive") = 1;
        store->FlushAchieveData(2, 2, 0, true);
        store->getAchieveValuebyIdandType(2, 0)->operator[]("value") = 150;
        store->FlushAchieveValue(2, 0, true);
        sql("update taskdata set targetnum = 4 where taskid = 1;");
        stop();

        setTable(c.table, c.json);
        Log::startCapture();
        start();
        // The log is searched before stopCapture ends the capture, and the answer is kept for the
        // check below. The message is required because keeping the rows silently would hide a
        // table that failed to load.
        const bool logged = Log::capturedContains("is missing or empty; the saved rows are left as they are");
        Log::stopCapture();
        EXPECT_EQ(rows(c.query), c.kept);
        EXPECT_TRUE(logged);
    }
}

// The task day runs from 06:00 to 06:00; the rows of the day still running are never cleaned away.
TEST_F(DefaultRowsTest, TaskRowsFollowTheTaskDayNotTheCalendarDate) {
    setTable("dailytask", R"([
        {"Date": {"Year": 2026, "Month": 2, "Day": 28}, "configuration": [{"Taskid": 7}, {"Taskid": 8}]},
        {"Date": {"Year": 2026, "Month": 3, "Day": 1}, "configuration": [{"Taskid": 1}, {"Taskid": 2}]},
        {"Date": {"Year": 2026, "Month": 3, "Day": 2}, "configuration": [{"Taskid": 4}, {"Taskid": 5}]}])");
    struct Case {
        int month, day, hour, minute;
        Column tasks;
    };
    // Installed on 1 March at 10:00, with progress on task 1 and a stale row that forces the clean-up.
    const Case cases[] = {
        {3, 2, 5, 59, {"1:3", "2:0"}},  // still 1 March's day: its rows stay with their progress
        {3, 2, 6, 0, {"4:0", "5:0"}},   // 2 March's day has begun
        {3, 1, 3, 0, {"7:0", "8:0"}},   // an early start on 1 March belongs to 28 February
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        setLocalTime(2026, 3, 1, 10, 0);
        reinstall();
        sql("update taskdata set targetnum = 3 where taskid = 1;");
        // Task 99 belongs to no day, so the saved ids differ from the running day's even at 05:59.
        // The clean-up then has to remove 99 and still leave task 1 with its 3.
        sql("insert into taskdata (taskid) values (99);");
        stop();
        // The third case sets the clock back from 10:00 to 03:00 on the same date. That hour lies
        // before 06:00, so tasks 7 and 8 of 28 February replace those of 1 March.
        setLocalTime(2026, c.month, c.day, c.hour, c.minute);
        start();
        EXPECT_EQ(column("select taskid || ':' || targetnum from taskdata order by taskid"), c.tasks);
    }
}

TEST_F(DefaultRowsTest, NewInstallTaskRowsComeFromTheTaskDate) {
    struct Case {
        int year, month, day, hour;
        Column tasks;
    };
    setTable("dailytask", R"([
        {"Date": {"Year": 2025, "Month": 12, "Day": 31}, "configuration": [{"Taskid": 31}]},
        {"Date": {"Year": 2026, "Month": 2, "Day": 28}, "configuration": [{"Taskid": 7}, {"Taskid": 8}]}])");
    // The minute is fixed at 59 below, so hour 5 is the last minute of the old task day. On 1
    // January that day is 31 December 2025, across the year's end; on 1 March it is 28 February,
    // 2026 being no leap year. At 06:59 on 1 March the table has no entry, and the new install
    // stores one row with taskid -1 instead of none.
    const Case cases[] = {
        {2026, 1, 1, 5, {"31"}},      // the last day of the previous year
        {2026, 3, 1, 5, {"7", "8"}},  // the last day of February
        {2026, 3, 1, 6, {"-1"}},      // 1 March has no tasks: one placeholder row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " " + std::to_string(c.hour));
        setLocalTime(c.year, c.month, c.day, c.hour, 59);
        reinstall();
        EXPECT_EQ(column("select taskid from taskdata order by id"), c.tasks);
    }
}
