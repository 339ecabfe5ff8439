/*
 * Checks that start-up brings the saved default rows in line with changed configuration tables by
 * their keys, keeps the progress of entries that remain, and writes nothing when the two already
 * agree. A test installs against one set of tables, plants progress in the save file with SQL,
 * stops, swaps a table or moves the clock, starts again and queries the result. The change has to
 * fall between stop and start, so that rows saved under the old state meet the new one. Comparing
 * the file's bytes across a further start shows whether anything was written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgressFixture.h"

namespace {
using Column = std::vector<std::string>;
}  // namespace

// A release that drops one entry and adds another leaves a table's row count as it was; the saved rows must
// still follow the configuration's keys.
class DefaultRowsReconcileTest : public ProgressTest {
protected:
    // Progress on rows of the world's tables; a row that is not there is left alone.
    void makeProgress() {
        // These values differ from the -1 or 0 of a fresh row, so a row that was deleted and made
        // again can be told from one that was kept. They go straight into the file, past the rows
        // the running store holds in memory, and are picked up by the next start.
        sql("update chapterdata set starlv = 3 where shopid = 1 and chapterid = 1;");
        sql("update chapterdata set starlv = 2 where shopid = 2 and chapterid = 2;");
        sql("update fooddata set materiallv = 2 where shopid = 1 and materialid = 1001;");
        sql("update fooddata set materiallv = 1 where shopid = 2 and materialid = 1001;");
        sql("update equipmentdata set materiallv = 1 where shopid = 1 and materialid = 2001;");
        sql("update interiordata set materiallv = 1, interiortime = '77' where materialid = 10001;");
        sql("update guidedata set status = 1 where shopid = 1 and chapterid = 1;");
        sql("update achievedata set receive = 1 where achieveid = 2;");
        sql("update achievevalue set value = 150 where type = 2 and subtype = 0;");
        sql("update taskdata set targetnum = 3 where taskid = 1;");
        sql("update shopdata set profitgold = 40 where shopid = 1;");
    }

    // The file's bytes: any write transaction changes at least its header's change counter.
    std::string saveFile() const {
        std::ifstream in(savePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(DefaultRowsReconcileTest, AnEntrySwappedForAnotherKeepsTheRowsInStep) {
    struct Case {
        const char* name;
        const char* table;
        const char* before;  // "" keeps the world's table
        const char* after;
        const char* query;
        Column expected;
    };
    // In the chapter case both tables hold six entries: 2/2 leaves and 2/3 arrives. 1/1 keeps its
    // 3 stars, the 2 stars of 2/2 go with its row, and 2/3 starts at -1. In the achievement case
    // the counters follow the pairs of type and subtype still in use: 7/0 goes, 4/0 arrives with 0
    // and 2/0 keeps its 150. Restaurants are the one source here whose old rows stay.
    const Case cases[] = {
        {"chapter",
         "level",
         "",
         R"([{"sid": 1, "lv": 1}, {"sid": 1, "lv": 2}, {"sid": 1, "lv": 3},
             {"sid": 2, "lv": 1}, {"sid": 2, "lv": 3}, {"sid": 13, "lv": 1}])",
         "select shopid || '/' || chapterid || ':' || starlv || ',' || newyear || ',' || comact "
         "from chapterdata order by shopid, chapterid",
         {"1/1:3,-1,-1", "1/2:-1,-1,-1", "1/3:-1,-1,-1", "2/1:-1,-1,-1", "2/3:-1,-1,-1", "13/1:-1,-1,-1"}},
        {"food",
         "food",
         R"([{"sid": 1, "ID": 1001, "name": "Bun"}, {"sid": 2, "ID": 1001, "name": "Cone"}])",
         R"([{"sid": 1, "ID": 1001, "name": "Bun"}, {"sid": 2, "ID": 1005, "name": "Pie"}])",
         "select shopid || '/' || materialid || ':' || materiallv || ',' || newopen "
         "from fooddata order by shopid, materialid",
         {"1/1001:2,0", "2/1005:-1,0"}},
        // Three saved foods, three configuration rows, but one of them is a nameless stage: two foods leave,
        // one arrives, and the stage gets no row.
        {"food beside a nameless stage",
         "food",
         R"([{"sid": 1, "ID": 1001, "name": "Bun"}, {"sid": 2, "ID": 1001, "name": "Cone"},
             {"sid": 1, "ID": 1004, "name": "Tea"}])",
         R"([{"sid": 1, "ID": 1001, "name": "Bun"}, {"sid": 1, "ID": 1002}, {"sid": 2, "ID": 1003, "name": "Ice"}])",
         "select shopid || '/' || materialid || ':' || materiallv from fooddata order by shopid, materialid",
         {"1/1001:2", "2/1003:-1"}},
        {"machine",
         "facility",
         R"([{"sid": 1, "ID": 2001, "name": "Grill"}, {"sid": 1, "ID": 2002, "name": "Fryer"}])",
         R"([{"sid": 1, "ID": 2001, "name": "Grill"}, {"sid": 3, "ID": 2003, "name": "Oven"}])",
         "select shopid || '/' || materialid || ':' || materiallv from equipmentdata order by shopid",
         {"1/2001:1", "3/2003:-1"}},
        {"decoration",
         "adorn",
         R"([{"sid": 1, "ID": 10001, "name": "Lamp"}, {"sid": 1, "ID": 10002, "name": "Rug"}])",
         R"([{"sid": 1, "ID": 10001, "name": "Lamp"}, {"sid": 2, "ID": 10009, "name": "Vase"}])",
         "select shopid || '/' || materialid || ':' || materiallv || ',' || interiorrebate || ',' || "
         "interiortime from interiordata order by shopid",
         {"1/10001:1,0,77", "2/10009:-1,0,0"}},
        {"guide",
         "guide",
         R"([{"mainstep": 1, "sid": 1, "lv": 1}, {"mainstep": 2, "sid": 1, "lv": 2}])",
         R"([{"mainstep": 1, "sid": 1, "lv": 1}, {"mainstep": 2, "sid": 2, "lv": 1}])",
         "select shopid || '/' || chapterid || ':' || status from guidedata order by shopid",
         {"1/1:1", "2/1:0"}},
        // Achievement 9 leaves with the only achievement of type 7; achievement 10 brings type 4.
        {"achievement",
         "achievement",
         "",
         R"([
            {"id": 1, "type": 0, "subtype": 0, "goal": 10, "targetid": [1001]},
            {"id": 2, "type": 2, "subtype": 0, "goal": 100, "targetid": [0]},
            {"id": 3, "type": 2, "subtype": 0, "goal": 1000, "targetid": [0]},
            {"id": 4, "type": 3, "subtype": 0, "goal": 10, "targetid": [0]},
            {"id": 5, "type": 5, "subtype": 0, "goal": 50, "targetid": [0]},
            {"id": 6, "type": 6, "subtype": 0, "goal": 5, "targetid": [0]},
            {"id": 7, "type": 1, "subtype": 0, "goal": 1, "targetid": [0]},
            {"id": 8, "type": 1, "subtype": 1, "goal": 1, "targetid": [0]},
            {"id": 10, "type": 4, "subtype": 0, "goal": 3, "targetid": [0]}])",
         "select row from (select 1 as t, achieveid as k1, 0 as k2, "
         "'a' || achieveid || '=' || type || '/' || subtype || ':' || receive as row from achievedata "
         "union all select 2, type, subtype, 'v' || type || '/' || subtype || ':' || value from "
         "achievevalue) "
         "order by t, k1, k2",
         {"a1=0/0:0", "a2=2/0:1", "a3=2/0:0", "a4=3/0:0", "a5=5/0:0", "a6=6/0:0", "a7=1/0:0", "a8=1/1:0",
          "a10=4/0:0", "v0/0:0", "v1/0:0", "v1/1:0", "v2/0:150", "v3/0:0", "v4/0:0", "v5/0:0", "v6/0:0"}},
        {"today's tasks",
         "dailytask",
         "",
         R"([{"Date": {"Year": 2026, "Month": 3, "Day": 1}, "configuration": [{"Taskid": 1}, {"Taskid": 3}]}])",
         "select taskid || ':' || taskstatus || ',' || targetnum from taskdata order by taskid",
         {"1:0,3", "3:0,0"}},
        // Restaurant 3 leaves and keeps its row; restaurant 4 joins.
        {"restaurant",
         "continuousconfig",
         "",
         R"([{"name": "shops", "configuration": [{"id": 1}, {"id": 2}, {"id": 4}]}])",
         "select shopid || ':' || shopstatus || ',' || profitgold from shopdata order by shopid",
         {"1:2,40", "2:2,0", "3:2,0", "4:2,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are put back first because the previous case left its own behind. A case's
        // starting table must then be in place before the reinstall, which creates the rows that
        // makeProgress updates.
        restoreTables();
        if (*c.before) setTable(c.table, c.before);
        reinstall();
        makeProgress();
        stop();

        setTable(c.table, c.after);
        start();
        EXPECT_EQ(column(c.query), c.expected);
        stop();

        // Once in step, the next start finds nothing to do.
        const std::string reconciled = saveFile();
        start();
        stop();
        // Rewriting rows with equal values would still change the file, so this catches needless
        // writes that a query cannot show. The comparison sits inside EXPECT_TRUE because
        // EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(saveFile() == reconciled);
    }
}

TEST_F(DefaultRowsReconcileTest, AnUnchangedConfigurationWritesNothing) {
    reinstall();
    makeProgress();
    stop();
    const std::string saved = saveFile();
    // saveFile gives an empty string when the file cannot be read, and two empty strings would
    // compare equal below.
    ASSERT_FALSE(saved.empty());

    start();
    stop();
    EXPECT_TRUE(saveFile() == saved);
    // The bytes would also match if the progress had been lost before the first stop, so the two
    // chapters with stars are looked up as well.
    EXPECT_EQ(column("select shopid || '/' || chapterid || ':' || starlv from chapterdata where starlv >= 0 "
                     "order by shopid"),
              (Column{"1/1:3", "2/2:2"}));
}

// A new task day usually brings as many tasks as the last; its rows replace the last day's at 06:00.
TEST_F(DefaultRowsReconcileTest, ANewTaskDayWithAsManyTasksTakesOverTheRows) {
    // Both days hold two tasks, so the row count is 2 before and after; the task ids are what
    // shows that the day has changed.
    setTable("dailytask", R"([
        {"Date": {"Year": 2026, "Month": 3, "Day": 1}, "configuration": [{"Taskid": 1}, {"Taskid": 2}]},
        {"Date": {"Year": 2026, "Month": 3, "Day": 2}, "configuration": [{"Taskid": 4}, {"Taskid": 5}]}])");
    struct Case {
        int hour, minute;
        Column tasks;
    };
    const Case cases[] = {
        {5, 59, {"1:3", "2:0"}},  // still 1 March's day
        {6, 0, {"4:0", "5:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // The clock is set before the install because the task rows come from the task day it
        // falls in. Installed at 10:00 on 1 March, the rows are tasks 1 and 2; a start at 05:59
        // the next day keeps the 3 of task 1, and one at 06:00 replaces both with 4 and 5 at 0.
        setLocalTime(2026, 3, 1, 10, 0);
        reinstall();
        sql("update taskdata set targetnum = 3 where taskid = 1;");
        stop();
        setLocalTime(2026, 3, 2, c.hour, c.minute);
        start();
        EXPECT_EQ(column("select taskid || ':' || targetnum from taskdata order by taskid"), c.tasks);
    }
}
