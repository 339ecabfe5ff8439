#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "SaveStoreFixture.h"
#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The save file's tables as the game has always written them: "column:declared type:default", in order,
// after "id". Typed here from the file format, not from the code.
struct ExpectedTable {
    const char* name;
    // Split on white space by expected(), so line breaks between the literals do not matter, but
    // each piece needs its trailing space: without it the last column of one literal would fuse
    // with the first of the next.
    const char* columns;
};

// The order of the entries counts: the fresh-file test compares it with the order in which the
// tables were created. The player table must stay first, because the older-player test takes its
// columns from index 0.
const ExpectedTable kSaveFile[] = {
    {"userdata",
     "level:integer:1 curexp:integer:0 maxexp:integer:0 glod:integer:0 diamond:integer:0 "
     "signcount:integer:0 continuoussign:integer:0 signtime:TEXT:0 evaluate:integer:0 "
     "costdollar:integer:0 playtime:integer:0 closerate:integer:0 wincount:integer:0 "
     "Couponcount:integer:0 Lotterycount:integer:0 Maxrecharge:integer:0 "
     "FirstPayindex:integer:-1 Clickedcount:integer:0 CornCouponcount:integer:0 "
     "LotteryDiamond1:integer:0 LotteryDiamond2:integer:0 LotteryDiamond3:integer:0 "
     "ChristmasGame:integer:0 RedPackets1:integer:0 RedPackets2:integer:0 "
     "RedPackets3:integer:0 newpccount:integer:0 "},
    {"shopdata",
     "shopid:integer:0 shopstatus:integer:2 profitrebate:integer:0 profittime:TEXT:0 "
     "profitduration:int:0 profitgold:integer:0 "},
    {"chapterdata",
     "chapterid:integer:0 shopid:integer:0 starlv:integer:-1 newyear:integer:-1 "
     "comact:integer:-1 "},
    {"fooddata", "materialid:integer:0 shopid:integer:0 materiallv:integer:-1 newopen:integer:0 "},
    {"equipmentdata", "materialid:integer:0 shopid:integer:0 materiallv:integer:-1 newopen:integer:0 "},
    {"interiordata",
     "materialid:integer:0 shopid:integer:0 materiallv:integer:-1 newopen:integer:0 "
     "interiorrebate:integer:0 interiortime:TEXT:0 "},
    {"timedata",
     "goldrebate:integer:0 goldtime:TEXT:0 diamondrebate:integer:0 diamondtime:TEXT:0 "
     "mainvideorebate:integer:0 mainvideotime:TEXT:0 watchvideocount:integer:0 "
     "FreeLotterytime:TEXT:0 Registertime:TEXT:0 loginime:TEXT:0 logincount:integer:0 "},
    {"achievedata", "achieveid:integer:0 type:integer:0 subtype:integer:0 receive:integer:0 "},
    {"achievevalue", "type:integer:0 subtype:integer:0 value:integer:0 "},
    {"guidedata", "shopid:integer:-1 chapterid:integer:-1 status:integer:0 "},
    {"activitydata",
     "Activitystatus:integer:0 FailActivityshow:integer:0 Failshowtime:TEXT:0 "
     "NewActivitystatus:integer:1 Newshowtime:TEXT:0 DailyActivitystatus:integer:0 "
     "Dailyindex:integer:0 Dailyshowtime:TEXT:0 Dailyopentime:TEXT:0 "
     "DailyLimitCount:integer:0 Dailyinterval:integer:0 DiscountActivitystatus:integer:0 "
     "Discountshowtime:TEXT:0 Discountopenyear:integer:0 Discountopenmonth:integer:0 "
     "Discountopentime1:TEXT:0 Discountopentime2:TEXT:0 DiscountLimitCount1:integer:0 "
     "DiscountLimitCount2:integer:0 DiscountLimitCount3:integer:0 "
     "ThanksGameLimitCount:integer:0 Thanksopen:integer:0 ThanksGameshow:integer:0 "
     "ThanksGameshowtime:TEXT:0 ThanksInCorn:integer:0 ThanksActivityshowtime:TEXT:0 "
     "CornGuide:integer:0 ChristmasGameLimitCount:integer:0 Christmasopen:integer:0 "
     "ChristmasBuyTime:integer:0 ChristmasGameshow:integer:0 ChristmasGameshowtime:TEXT:0 "
     "ChristmasActivityshowtime:TEXT:0 NewYearopen:integer:0 OpenNewYearshowtime:TEXT:0 "
     "NewYearActivityshowtime:TEXT:0 Notificationtime:TEXT:0 DailyTaskopen:integer:0 "
     "Taskshowtime:TEXT:0 Tasktime:TEXT:0 ExterntaskPrize:integer:0 PigShowCount:integer:0 "
     "PigIndex:integer:0 PigCur:integer:0 PigLose:integer:0 RealNameState:integer:0 "
     "YiYuanRec:integer:0 "},
    {"taskdata", "taskid:integer:0 taskstatus:integer:0 targetnum:integer:0 "},
    {"comactdata",
     "curvideo:integer:0 targetvideo:integer:0 videoprizetype:integer:0 videorec:integer:0 "
     "passlvtype:integer:-1 curpass:integer:0 targetpass:integer:0 passprizetype:integer:0 "
     "passrec:integer:0 restype:integer:0 curres:integer:0 targetres:integer:0 "
     "resprizetype:integer:0 resrec:integer:0 dailytime:TEXT:0 dailyrec:integer:0 "
     "collectopen:integer:0 collecttype:integer:0 collectstart:TEXT:0 collectend:TEXT:0 "
     "collectduration:integer:0 collectinterval:integer:0 collectcur:integer:0 "
     "collecttarget:integer:0 collectrec:integer:0 collectindex:integer:0 "
     "sprintopen:integer:0 sprinttype:integer:0 sprintstart:TEXT:0 sprintend:TEXT:0 "
     "sprintduration:integer:0 sprintinterval:integer:0 sprintcur:integer:0 "
     "sprinttarget1:integer:0 sprinttarget2:integer:0 sprinttarget3:integer:0 "
     "sprintrec1:integer:0 sprintrec2:integer:0 sprintrec3:integer:0 sprintindex:integer:0 "},
};

}  // namespace

// Brings both sides of a comparison to the same form, "name:TYPE:default " with one trailing space
// per column. Raising the types to capitals hides differences of case only: "int" and "integer"
// still come out as INT and INTEGER and do not match.
class SaveSchemaTest : public SaveStoreTest {
protected:
    // "name:type:default " for every column after "id", read back with PRAGMA table_info. SQLite reports
    // declared types in capitals; their spelling in the file is checked through the create statements.
    std::string describeColumns(const std::string& table) const {
        std::string out;
        // Each row of table_info holds position, name, type, not-null flag, default and
        // primary-key flag, so 1, 2 and 4 are the name, type and default. A level column with
        // default 1 becomes "level:INTEGER:1 ".
        for (const auto& c : rows("PRAGMA table_info(" + table + ")")) {
            if (c[1] == "id") continue;
            out += c[1] + ":" + upper(c[2]) + ":" + c[4] + " ";
        }
        return out;
    }

    static std::string upper(std::string text) {
        // toupper is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast to unsigned char first.
        for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return text;
    }

    // The expected text with each type in capitals.
    static std::string expected(const char* columns) {
        std::string out;
        std::istringstream words(columns);
        std::string word;
        while (words >> word) {
            // The type lies between the first and the last colon, so each word needs two of them.
            // For "level:integer:1" they are at 5 and 13: "level:" is copied, the 7 characters
            // from 6 become INTEGER, and ":1" is appended.
            size_t first = word.find(':'), last = word.rfind(':');
            out += word.substr(0, first + 1) + upper(word.substr(first + 1, last - first - 1)) +
                   word.substr(last) + " ";
        }
        return out;
    }
};

TEST_F(SaveSchemaTest, FreshFileGetsTheThirteenTablesWithTheirColumnsAndDefaults) {
    GlobalData::shareGlobalData()->createDB();

    std::vector<std::string> expectedNames;
    for (const auto& table : kSaveFile) expectedNames.emplace_back(table.name);
    // SQLite adds sqlite_sequence by itself for autoincrement tables, so it is left out of the
    // list. Ordering by rowid gives the order of creation, which makes a swapped pair of tables
    // fail as well as a missing one.
    EXPECT_EQ(column("select name from sqlite_master where type='table' and name <> 'sqlite_sequence' "
                     "order by rowid"),
              expectedNames);

    for (const auto& table : kSaveFile) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(describeColumns(table.name), expected(table.columns));
        // The id column is skipped by describeColumns, so it is checked here; taking row 0 also
        // requires it to be the table's first column.
        auto id = rows(std::string("PRAGMA table_info(") + table.name + ")").at(0);
        EXPECT_EQ(id[1], "id");
        EXPECT_EQ(upper(id[2]), "INTEGER");
        EXPECT_EQ(id[5], "1");  // primary key
    }
    // "autoincrement" keeps the sequence table.
    EXPECT_EQ(value("select count(*) from sqlite_master where name = 'sqlite_sequence'"), "1");
}

TEST_F(SaveSchemaTest, CreateStatementsHaveTheSavedFilesSpelling) {
    GlobalData::shareGlobalData()->createDB();
    // SQLite itself stores the leading keywords in capitals.
    EXPECT_EQ(DBUtil::GetCreateSqlStr("guidedata"),
              "CREATE TABLE guidedata (id integer primary key autoincrement,shopid integer DEFAULT -1,"
              "chapterid integer DEFAULT -1,status integer DEFAULT 0)");
    // Only the create statement can show the lower-case "int", since describeColumns raises types
    // to capitals. The commas at both ends pin the two columns side by side and complete, so
    // "integer" in place of "int" would not be found.
    EXPECT_NE(
        DBUtil::GetCreateSqlStr("shopdata").find(",profittime TEXT DEFAULT 0,profitduration int DEFAULT 0,"),
        std::string::npos);
}

TEST_F(SaveSchemaTest, OlderPlayerTableGainsItsNewColumnsAndKeepsItsRow) {
    // Opens the file without createDB, which would already create the current player table and
    // make the create statement below fail on an existing name.
    ASSERT_EQ(DBUtil::initDB(savePath().c_str()), 0);
    // An older build's player table: everything up to "ChristmasGame", holding a player.
    sql("create table userdata (id integer primary key autoincrement,level integer DEFAULT 1,curexp integer "
        "DEFAULT 0,maxexp integer DEFAULT 0,glod integer DEFAULT 0,diamond integer DEFAULT 0,signcount "
        "integer "
        "DEFAULT 0,continuoussign integer DEFAULT 0,signtime TEXT DEFAULT 0,evaluate integer DEFAULT "
        "0,costdollar "
        "integer DEFAULT 0,playtime integer DEFAULT 0,closerate integer DEFAULT 0,wincount integer DEFAULT "
        "0,Couponcount integer DEFAULT 0,Lotterycount integer DEFAULT 0,Maxrecharge integer DEFAULT "
        "0,FirstPayindex integer DEFAULT -1,Clickedcount integer DEFAULT 0,CornCouponcount integer DEFAULT "
        "0,LotteryDiamond1 integer DEFAULT 0,LotteryDiamond2 integer DEFAULT 0,LotteryDiamond3 integer "
        "DEFAULT "
        "0,ChristmasGame integer DEFAULT 0);");
    // The values differ from the column defaults, so a table that was dropped and created again
    // could not pass for one that was extended.
    sql("insert into userdata (level,curexp,maxexp,glod,diamond,signtime,FirstPayindex,ChristmasGame) "
        "values (7,35,120,4321,88,'1700000000',3,2);");
    DBUtil::closeDB();

    GlobalData::shareGlobalData()->createDB();

    // SQLite appends an added column at the end of the table. The old table stops at
    // ChristmasGame, so adding the last four columns in schema order gives the same layout as a
    // fresh file.
    EXPECT_EQ(describeColumns("userdata"), expected(kSaveFile[0].columns));
    // The first nine values are the inserted row with its id of 1; the four zeros are the defaults
    // that the added columns show for a row written before they existed.
    EXPECT_EQ(rows("select id,level,curexp,maxexp,glod,diamond,signtime,FirstPayindex,ChristmasGame,"
                   "RedPackets1,RedPackets2,RedPackets3,newpccount from userdata"),
              (std::vector<std::vector<std::string>>{
                  {"1", "7", "35", "120", "4321", "88", "1700000000", "3", "2", "0", "0", "0", "0"}}));
    // The other tables of the file are created beside it.
    EXPECT_EQ(value("select count(*) from sqlite_master where type='table' and name <> 'sqlite_sequence'"),
              "13");
}

TEST_F(SaveSchemaTest, ExistingTablesGainEveryColumnTheyLackByName) {
    ASSERT_EQ(DBUtil::initDB(savePath().c_str()), 0);
    // Holds rows with exactly its columns: left alone.
    sql("create table achievevalue (id integer primary key autoincrement,type integer DEFAULT 0,subtype "
        "integer "
        "DEFAULT 0,value integer DEFAULT 0);");
    sql("insert into achievevalue (type,subtype,value) values (2,0,500);");
    // Holds rows with as many columns as the schema but one of them foreign: the missing one is still added.
    sql("create table taskdata (id integer primary key autoincrement,taskid integer DEFAULT 0,taskstatus "
        "integer "
        "DEFAULT 0,oldcolumn integer DEFAULT 0);");
    sql("insert into taskdata (taskid,taskstatus,oldcolumn) values (5,1,9);");
    // Empty and short of one column: every column is offered, the present ones fail as duplicates.
    sql("create table guidedata (id integer primary key autoincrement,shopid integer DEFAULT -1,chapterid "
        "integer DEFAULT -1);");
    DBUtil::closeDB();

    // Capture starts after the old tables are built, so the log holds only what createDB reports
    // while upgrading them.
    Log::startCapture();
    GlobalData::shareGlobalData()->createDB();
    std::vector<std::string> log = Log::stopCapture();

    EXPECT_EQ(describeColumns("achievevalue"), expected("type:integer:0 subtype:integer:0 value:integer:0 "));
    // The foreign column stays where it was and targetnum follows it, which shows that columns are
    // matched by name: a comparison of counts would find three on both sides and add nothing.
    EXPECT_EQ(describeColumns("taskdata"),
              expected("taskid:integer:0 taskstatus:integer:0 oldcolumn:integer:0 targetnum:integer:0 "));
    EXPECT_EQ(rows("select taskid, taskstatus, oldcolumn, targetnum from taskdata"),
              (std::vector<std::vector<std::string>>{{"5", "1", "9", "0"}}));
    EXPECT_EQ(describeColumns("guidedata"),
              expected("shopid:integer:-1 chapterid:integer:-1 status:integer:0 "));

    // The list is compared whole and in order. The empty guidedata reports its two duplicates
    // while its missing status column is added without a message; taskdata, which holds a row,
    // reports the one column it lacked; achievevalue adds no line. From here on this local name
    // hides the expected() helper, so calls to the helper have to come before it.
    std::vector<std::string> expected = {
        "DB: Col insert table failed ,error code = 1 error Reason = duplicate column name: shopid",
        "DB: Col insert table failed ,error code = 1 error Reason = duplicate column name: chapterid",
        "DB: taskdata lacked the column \"targetnum\"; added with its default 0",
    };
    EXPECT_EQ(log, expected);
}

// The material writers address a row by material id and restaurant: an index on both spares them a scan of
// the table. A file from before the index gains it on its next start and keeps its rows.
TEST_F(SaveSchemaTest, MaterialTablesAreIndexedByMaterialAndRestaurantInNewAndOlderFiles) {
    const char* const kTables[] = {"fooddata", "equipmentdata", "interiordata"};
    // Joins the columns of all indexes on the table, in index order, into one string. A missing
    // index gives an empty string, and a second index or swapped columns give a different one, so
    // one comparison covers these cases.
    auto indexed = [this](const std::string& table) {
        std::string columns;
        for (const std::string& name :
             column("select name from sqlite_master where type = 'index' and tbl_name = '" + table + "'")) {
            for (const std::string& c : column("select name from pragma_index_info('" + name + "')"))
                columns += c + " ";
        }
        return columns;
    };
    // Asks SQLite how it would run the update without running it, so no row changes. The last
    // column of each plan row is the readable step, which names the index when one is used.
    auto plan = [this](const std::string& table) {
        std::string steps;
        for (const auto& row : rows("explain query plan update " + table +
                                    " set materiallv = 1 where materialid = 3 and shopid = 2"))
            steps += row.back() + ";";
        return steps;
    };

    GlobalData::shareGlobalData()->createDB();
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(indexed(table), "materialid shopid ");
        EXPECT_NE(plan(table).find("USING INDEX"), std::string::npos) << plan(table);
    }

    // An older file: the same tables holding rows, without the indexes.
    for (const char* table : kTables) sql(std::string("drop index ") + table + "_material;");
    // With a row already present, the next start has to build the index over existing data, and
    // the row can be checked for survival at the end.
    sql("insert into fooddata (materialid,shopid,materiallv,newopen) values (1001,1,4,1);");
    DBUtil::closeDB();
    Log::startCapture();
    // Drops the shared object as well as the connection, so the following call starts from a new
    // store as a restarted game would.
    GlobalData::destroyGlobalData();
    GlobalData::shareGlobalData()->createDB();
    GlobalData::shareGlobalData()->createDB();  // a second start finds them there
    // Covers both starts: neither the one that adds the indexes nor the one that finds them may
    // log a line about a create index statement.
    for (const std::string& line : Log::stopCapture())
        EXPECT_EQ(line.find("create index"), std::string::npos) << line;
    for (const char* table : kTables) EXPECT_EQ(indexed(table), "materialid shopid ") << table;
    EXPECT_EQ(rows("select materialid, shopid, materiallv, newopen from fooddata"),
              (std::vector<std::vector<std::string>>{{"1001", "1", "4", "1"}}));
}

struct UnopenableCase {
    const char* what;
    // A plain function pointer, so the lambdas in the case list cannot capture anything; the path
    // they work on comes in as the argument.
    void (*prepare)(const std::string& path);
};

// A file that is no database at all is damaged, not unopenable: BadSaveTest keeps it aside.
TEST_F(SaveSchemaTest, UnopenableSaveFileRunsTheGameOnAnInMemoryDatabase) {
    const UnopenableCase cases[] = {
        {"a folder in the way", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever is at the path, file or folder, so each case begins with nothing but its
        // own obstacle; an absent path is no error.
        std::filesystem::remove_all(savePath());
        c.prepare(savePath());
        std::string before;
        // Only a regular file has content to remember. For a folder the string stays empty, and
        // the comparison of contents further down is skipped.
        if (std::filesystem::is_regular_file(savePath())) {
            std::ifstream in(savePath());
            before.assign(std::istreambuf_iterator<char>(in), {});
        }

        Log::startCapture();
        GlobalData* store = GlobalData::shareGlobalData();
        store->createDB();
        auto log = Log::stopCapture();

        // Ends the test on an empty log, because the next checks read its first line.
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log[0].find("DB: " + savePath() + " cannot be opened"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("running on an in-memory database"), std::string::npos) << log[0];
        // One line in total means that the fallback is announced once and that creating the tables
        // in memory logs nothing further.
        EXPECT_EQ(log.size(), 1u) << "every later statement runs";
        EXPECT_TRUE(DBUtil::tableIsExist("userdata"));
        // The table being present is not enough: a bound insert returning 0 shows that the
        // in-memory database also accepts writes.
        EXPECT_EQ(DBUtil::insertData("insert into userdata (glod) values (?);", {Variant(50)}), 0);
        if (!before.empty()) {
            std::ifstream in(savePath());
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before)
                << "the file is left alone";
        }
        // Both the connection and the store are shared state, so they are released here for the
        // next case to open its own path from the beginning.
        DBUtil::closeDB();
        GlobalData::destroyGlobalData();
    }
}
