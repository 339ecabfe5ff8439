/*
 * Holds the columns of the save tables as constant data and turns them into SQL text; nothing here
 * touches a database. tables() pairs each column array with a table name, find() and column()
 * search them linearly, and the statement builders join the descriptor texts unescaped, so names,
 * types and defaults must be valid SQL as written. SaveRowUpdate looks tables up here to learn the
 * column order and which values to bind as text.
 */
#include "state/SaveTableSchema.h"

#include <cstring>
#include <iterator>

namespace {

// Array order is the column order of a newly created table and the order in which
// SaveRowUpdate::wholeRow binds its values. The update names its columns, so a file that gained
// some of them later, in another physical order, is still written correctly. Defaults fill a row
// inserted without a value: level begins at 1, FirstPayindex at -1 and the rest at 0.
const SaveColumnDescriptor kUserColumns[] = {
    {"level", "integer", "1"},           {"curexp", "integer", "0"},
    {"maxexp", "integer", "0"},          {"glod", "integer", "0"},
    {"diamond", "integer", "0"},         {"signcount", "integer", "0"},
    {"continuoussign", "integer", "0"},  {"signtime", "TEXT", "0"},
    {"evaluate", "integer", "0"},        {"costdollar", "integer", "0"},
    {"playtime", "integer", "0"},        {"closerate", "integer", "0"},
    {"wincount", "integer", "0"},        {"Couponcount", "integer", "0"},
    {"Lotterycount", "integer", "0"},    {"Maxrecharge", "integer", "0"},
    {"FirstPayindex", "integer", "-1"},  {"Clickedcount", "integer", "0"},
    {"CornCouponcount", "integer", "0"}, {"LotteryDiamond1", "integer", "0"},
    {"LotteryDiamond2", "integer", "0"}, {"LotteryDiamond3", "integer", "0"},
    {"ChristmasGame", "integer", "0"},   {"RedPackets1", "integer", "0"},
    {"RedPackets2", "integer", "0"},     {"RedPackets3", "integer", "0"},
    {"newpccount", "integer", "0"},
};

// profitduration is declared "int" where the others say "integer"; SQLite gives both integer
// affinity, and isTextColumn counts both as numbers. The shopstatus default of 2 equals
// kShopLocked, so a row inserted without a status starts locked.
const SaveColumnDescriptor kShopColumns[] = {
    {"shopid", "integer", "0"},  {"shopstatus", "integer", "2"}, {"profitrebate", "integer", "0"},
    {"profittime", "TEXT", "0"}, {"profitduration", "int", "0"}, {"profitgold", "integer", "0"},
};

// The -1 defaults keep a column that was never set distinct from one that holds 0.
const SaveColumnDescriptor kChapterColumns[] = {
    {"chapterid", "integer", "0"}, {"shopid", "integer", "0"},  {"starlv", "integer", "-1"},
    {"newyear", "integer", "-1"},  {"comact", "integer", "-1"},
};

// Shared by fooddata and equipmentdata, so a column added here reaches both tables.
const SaveColumnDescriptor kMaterialColumns[] = {
    {"materialid", "integer", "0"},
    {"shopid", "integer", "0"},
    {"materiallv", "integer", "-1"},
    {"newopen", "integer", "0"},
};

// Begins with the same four columns as kMaterialColumns but is a separate array: a change there
// does not reach interiordata.
const SaveColumnDescriptor kInteriorColumns[] = {
    {"materialid", "integer", "0"}, {"shopid", "integer", "0"},         {"materiallv", "integer", "-1"},
    {"newopen", "integer", "0"},    {"interiorrebate", "integer", "0"}, {"interiortime", "TEXT", "0"},
};

// Names go into the SQL verbatim, "loginime" included. Respelling one names a different column,
// and values saved under the former spelling stay behind in the old one.
const SaveColumnDescriptor kTimeColumns[] = {
    {"goldrebate", "integer", "0"},      {"goldtime", "TEXT", "0"},
    {"diamondrebate", "integer", "0"},   {"diamondtime", "TEXT", "0"},
    {"mainvideorebate", "integer", "0"}, {"mainvideotime", "TEXT", "0"},
    {"watchvideocount", "integer", "0"}, {"FreeLotterytime", "TEXT", "0"},
    {"Registertime", "TEXT", "0"},       {"loginime", "TEXT", "0"},
    {"logincount", "integer", "0"},
};

const SaveColumnDescriptor kAchieveColumns[] = {
    {"achieveid", "integer", "0"},
    {"type", "integer", "0"},
    {"subtype", "integer", "0"},
    {"receive", "integer", "0"},
};

const SaveColumnDescriptor kAchieveValueColumns[] = {
    {"type", "integer", "0"},
    {"subtype", "integer", "0"},
    {"value", "integer", "0"},
};

// shopid and chapterid start at -1 here, while the same names in kChapterColumns start at 0;
// defaults belong to the table, not to the column name.
const SaveColumnDescriptor kGuideColumns[] = {
    {"shopid", "integer", "-1"},
    {"chapterid", "integer", "-1"},
    {"status", "integer", "0"},
};

// NewActivitystatus starts at 1; the other columns start at 0.
const SaveColumnDescriptor kActivityColumns[] = {
    {"Activitystatus", "integer", "0"},
    {"FailActivityshow", "integer", "0"},
    {"Failshowtime", "TEXT", "0"},
    {"NewActivitystatus", "integer", "1"},
    {"Newshowtime", "TEXT", "0"},
    {"DailyActivitystatus", "integer", "0"},
    {"Dailyindex", "integer", "0"},
    {"Dailyshowtime", "TEXT", "0"},
    {"Dailyopentime", "TEXT", "0"},
    {"DailyLimitCount", "integer", "0"},
    {"Dailyinterval", "integer", "0"},
    {"DiscountActivitystatus", "integer", "0"},
    {"Discountshowtime", "TEXT", "0"},
    {"Discountopenyear", "integer", "0"},
    {"Discountopenmonth", "integer", "0"},
    {"Discountopentime1", "TEXT", "0"},
    {"Discountopentime2", "TEXT", "0"},
    {"DiscountLimitCount1", "integer", "0"},
    {"DiscountLimitCount2", "integer", "0"},
    {"DiscountLimitCount3", "integer", "0"},
    {"ThanksGameLimitCount", "integer", "0"},
    {"Thanksopen", "integer", "0"},
    {"ThanksGameshow", "integer", "0"},
    {"ThanksGameshowtime", "TEXT", "0"},
    {"ThanksInCorn", "integer", "0"},
    {"ThanksActivityshowtime", "TEXT", "0"},
    {"CornGuide", "integer", "0"},
    {"ChristmasGameLimitCount", "integer", "0"},
    {"Christmasopen", "integer", "0"},
    {"ChristmasBuyTime", "integer", "0"},
    {"ChristmasGameshow", "integer", "0"},
    {"ChristmasGameshowtime", "TEXT", "0"},
    {"ChristmasActivityshowtime", "TEXT", "0"},
    {"NewYearopen", "integer", "0"},
    {"OpenNewYearshowtime", "TEXT", "0"},
    {"NewYearActivityshowtime", "TEXT", "0"},
    {"Notificationtime", "TEXT", "0"},
    {"DailyTaskopen", "integer", "0"},
    {"Taskshowtime", "TEXT", "0"},
    {"Tasktime", "TEXT", "0"},
    {"ExterntaskPrize", "integer", "0"},
    {"PigShowCount", "integer", "0"},
    {"PigIndex", "integer", "0"},
    {"PigCur", "integer", "0"},
    {"PigLose", "integer", "0"},
    {"RealNameState", "integer", "0"},
    {"YiYuanRec", "integer", "0"},
};

const SaveColumnDescriptor kTaskColumns[] = {
    {"taskid", "integer", "0"},
    {"taskstatus", "integer", "0"},
    {"targetnum", "integer", "0"},
};

// One wide row holds several groups of columns told apart by name prefix (video, pass, res,
// collect, sprint). passlvtype is the one column that starts at -1.
const SaveColumnDescriptor kComActColumns[] = {
    {"curvideo", "integer", "0"},        {"targetvideo", "integer", "0"},
    {"videoprizetype", "integer", "0"},  {"videorec", "integer", "0"},
    {"passlvtype", "integer", "-1"},     {"curpass", "integer", "0"},
    {"targetpass", "integer", "0"},      {"passprizetype", "integer", "0"},
    {"passrec", "integer", "0"},         {"restype", "integer", "0"},
    {"curres", "integer", "0"},          {"targetres", "integer", "0"},
    {"resprizetype", "integer", "0"},    {"resrec", "integer", "0"},
    {"dailytime", "TEXT", "0"},          {"dailyrec", "integer", "0"},
    {"collectopen", "integer", "0"},     {"collecttype", "integer", "0"},
    {"collectstart", "TEXT", "0"},       {"collectend", "TEXT", "0"},
    {"collectduration", "integer", "0"}, {"collectinterval", "integer", "0"},
    {"collectcur", "integer", "0"},      {"collecttarget", "integer", "0"},
    {"collectrec", "integer", "0"},      {"collectindex", "integer", "0"},
    {"sprintopen", "integer", "0"},      {"sprinttype", "integer", "0"},
    {"sprintstart", "TEXT", "0"},        {"sprintend", "TEXT", "0"},
    {"sprintduration", "integer", "0"},  {"sprintinterval", "integer", "0"},
    {"sprintcur", "integer", "0"},       {"sprinttarget1", "integer", "0"},
    {"sprinttarget2", "integer", "0"},   {"sprinttarget3", "integer", "0"},
    {"sprintrec1", "integer", "0"},      {"sprintrec2", "integer", "0"},
    {"sprintrec3", "integer", "0"},      {"sprintindex", "integer", "0"},
};

}  // namespace

// The list is built on the first call and never changes afterwards, so pointers taken from it by
// find() stay valid while the program runs. Counts come from std::size, so a new array entry is
// picked up without a second edit; a new table also needs its own entry here.
const std::vector<SaveTableDescriptor>& SaveTableSchema::tables() {
    static const std::vector<SaveTableDescriptor> kTables = {
        {"userdata", kUserColumns, std::size(kUserColumns)},
        {"shopdata", kShopColumns, std::size(kShopColumns)},
        {"chapterdata", kChapterColumns, std::size(kChapterColumns)},
        {"fooddata", kMaterialColumns, std::size(kMaterialColumns)},
        {"equipmentdata", kMaterialColumns, std::size(kMaterialColumns)},
        {"interiordata", kInteriorColumns, std::size(kInteriorColumns)},
        {"timedata", kTimeColumns, std::size(kTimeColumns)},
        {"achievedata", kAchieveColumns, std::size(kAchieveColumns)},
        {"achievevalue", kAchieveValueColumns, std::size(kAchieveValueColumns)},
        {"guidedata", kGuideColumns, std::size(kGuideColumns)},
        {"activitydata", kActivityColumns, std::size(kActivityColumns)},
        {"taskdata", kTaskColumns, std::size(kTaskColumns)},
        {"comactdata", kComActColumns, std::size(kComActColumns)},
    };
    return kTables;
}

// Gives null for an unknown name. The match is case-sensitive although SQLite's own table names
// are not: "UserData" finds nothing here, and SaveRowUpdate would then bind all its columns as
// ints.
const SaveTableDescriptor* SaveTableSchema::find(const std::string& name) {
    for (const auto& table : tables()) {
        if (name == table.name) return &table;
    }
    return nullptr;
}

// "id" is not in the arrays, so asking for it gives null, as for any unknown column.
const SaveColumnDescriptor* SaveTableDescriptor::column(const std::string& columnName) const {
    for (unsigned i = 0; i < count; ++i) {
        if (columnName == columns[i].name) return &columns[i];
    }
    return nullptr;
}

// Compares the declared type exactly: "TEXT" must be in capitals in the arrays, or the column is
// bound as an int. An unknown column counts as not text.
bool SaveTableDescriptor::isTextColumn(const std::string& columnName) const {
    const SaveColumnDescriptor* found = column(columnName);
    return found && std::strcmp(found->type, "TEXT") == 0;
}

// Puts the id column first, then the array's columns. For taskdata the result is "create table
// taskdata (id integer primary key autoincrement,taskid integer DEFAULT 0,taskstatus integer
// DEFAULT 0,targetnum integer DEFAULT 0);". There is no "if not exists", so SQLite refuses it when
// the table is already there.
std::string SaveTableSchema::createStatement(const SaveTableDescriptor& table) {
    std::string sql = std::string("create table ") + table.name + " (id integer primary key autoincrement";
    for (unsigned i = 0; i < table.count; ++i) {
        const SaveColumnDescriptor& c = table.columns[i];
        sql += std::string(",") + c.name + " " + c.type + " DEFAULT " + c.defaultValue;
    }
    return sql + ");";
}

// Rows already in the table read the new column as its default, so no separate fill is needed.
// SQLite refuses the statement when the column exists, so it is meant for a column known to be
// absent.
std::string SaveTableSchema::addColumnStatement(const SaveTableDescriptor& table,
                                                const SaveColumnDescriptor& column) {
    return std::string("alter TABLE ") + table.name + " add " + column.name + " " + column.type +
           " DEFAULT " + column.defaultValue;
}

// Index names are unique across a whole SQLite database, hence the table name in each. IF NOT
// EXISTS looks at the name alone: changing the columns of an index under its present name would
// leave files that already have it with the old one. With materialid first, an index also serves a
// search by materialid alone.
const std::vector<std::string>& SaveTableSchema::indexStatements() {
    // The material writers address a row by material and restaurant; without these every write scans.
    static const std::vector<std::string> statements = {
        "CREATE INDEX IF NOT EXISTS fooddata_material ON fooddata (materialid, shopid);",
        "CREATE INDEX IF NOT EXISTS equipmentdata_material ON equipmentdata (materialid, shopid);",
        "CREATE INDEX IF NOT EXISTS interiordata_material ON interiordata (materialid, shopid);",
    };
    return statements;
}
