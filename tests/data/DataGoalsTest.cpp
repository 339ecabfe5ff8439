/*
 * Checks the look-ups that DataManager offers over the achievement, guide and dailytask tables. A
 * test writes a small JSON table, has the fixture read it and mostly compares answers with the
 * stored rows by address, which proves that a look-up hands out the row itself and not a copy. Two
 * kinds of miss are told apart: a look-up that answers null, and one that logs a line and raises
 * KeyNotFound. The second kind runs through one helper that returns the logged line. The daily
 * task tests also depend on shared state: GlobalData, the TZ variable and the fixed DeviceClock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "DataFixture.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

using DataGoalsTest = DataFixture;

namespace {
// Builds an expected index entry: row positions counted from 0, each wrapped as a Variant so that
// the list can be compared with what a look-up returns.
VariantList positions(std::initializer_list<int> values) {
    VariantList list;
    for (int v : values) list.push_back(Variant(v));
    return list;
}

// Runs a look-up that must fail the strict way, and answers what it logged.
template <typename LookUp>
std::string failsStrictly(LookUp lookUp) {
    // Capture has to start before the look-up, since the line is written while it fails.
    Log::startCapture();
    try {
        lookUp();
        // This records a failure without leaving the function, so the capture is still stopped
        // below.
        ADD_FAILURE() << "no error raised";
    } catch (const KeyNotFound& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    auto lines = Log::stopCapture();
    // The last line is the one closest to the error. An empty string means that nothing was
    // logged, and it makes the callers' searches for a name fail.
    return lines.empty() ? "" : lines.back();
}
}  // namespace

TEST_F(DataGoalsTest, AchievementsAreIndexedByTypeAndSubtype) {
    writeTable("achievement", R"([
        {"id": 1, "type": 0, "subtype": 0}, {"id": 2, "type": 0, "subtype": 0},
        {"id": 3, "type": 0, "subtype": 1}, {"id": 4, "type": 1, "subtype": 0},
        {"id": 5, "type": 0, "subtype": 1}
    ])");
    DataManager* data = readTables({"achievement"});
    const VariantMap* byType = data->getShopAchieveValueData();
    // Each list holds the position of the first row of every subtype of that type. Type 0 meets
    // subtype 0 at row 0 and subtype 1 at row 2; rows 1 and 4 repeat these pairs and add nothing.
    // Type 1 has row 3 alone.
    EXPECT_EQ(*byType, (VariantMap{{"0", Variant(positions({0, 2}))}, {"1", Variant(positions({3}))}}));
    // For one pair all positions are kept, in file order: ids 3 and 5 share type 0 and subtype 1
    // and sit at rows 2 and 4.
    EXPECT_EQ(*data->getAchieveDataBytype(0, 0), positions({0, 1}));
    EXPECT_EQ(*data->getAchieveDataBytype(0, 1), positions({2, 4}));
    EXPECT_EQ(data->getAchieveDataBytype(1, 1), nullptr);
    EXPECT_EQ(data->getAchieveDataBytype(7, 0), nullptr);

    const VariantList& rows = *data->getTableDatabyName("achievement");
    EXPECT_EQ(data->getAchieveDataByidAndtype(2, 0, 0), &rows[1].asMap());
    EXPECT_EQ(data->getAchieveDataByidAndtype(5, 0, 1), &rows[4].asMap());
    // An id that exists only under another subtype is not found.
    EXPECT_EQ(data->getAchieveDataByidAndtype(3, 0, 0), nullptr);
    EXPECT_EQ(data->getAchieveDataByidAndtype(4, 2, 0), nullptr);
}

TEST_F(DataGoalsTest, TheSortedAchievementCopyKeepsTheOrderItsUserLeaves) {
    writeTable("achievement", R"([{"id": 1, "type": 0}, {"id": 2, "type": 0}])");
    DataManager* data = readTables({"achievement"});
    VariantList* sorted = data->getSortAchieveData();
    ASSERT_EQ(sorted->size(), 2u);
    // The caller may reorder this list in place. The next call must give back the same list and
    // not a fresh copy, or the new order would be lost, while the table itself must keep id 1
    // first.
    std::swap((*sorted)[0], (*sorted)[1]);
    EXPECT_EQ(data->getSortAchieveData(), sorted);
    EXPECT_EQ(sorted->at(0).asMap().at("id").asInt(), 2);
    EXPECT_EQ(data->getTableDatabyName("achievement")->at(0).asMap().at("id").asInt(), 1);
}

TEST_F(DataGoalsTest, AnAchievementWithoutIdFailsTheSearchWithTheTableNamed) {
    writeTable("achievement", R"([{"type": 0, "subtype": 0}])");
    DataManager* data = readTables({"achievement"});
    // The type and subtype match, so the search reaches the row and needs the id it does not have.
    std::string logged = failsStrictly([&] { data->getAchieveDataByidAndtype(1, 0, 0); });
    EXPECT_NE(logged.find("\"achievement\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"id\""), std::string::npos) << logged;
}

TEST_F(DataGoalsTest, TutorialsByLevelAndByPosition) {
    writeTable("guide", R"([
        {"sid": 1, "lv": 1, "mainstep": 1}, {"sid": 0, "lv": 2, "mainstep": 2},
        {"sid": 1, "lv": 1, "mainstep": 3}, {"sid": 1, "lv": 6, "mainstep": 4}
    ])");
    DataManager* data = readTables({"guide"});
    const VariantList& rows = *data->getTableDatabyName("guide");
    // Rows 0 and 2 both have sid 1 and lv 1; the earlier one is the answer, here and in
    // getGuideIndexById below.
    EXPECT_EQ(data->getGuideDatabyId(1, 1), &rows[0].asMap());
    EXPECT_EQ(data->getGuideDatabyId(0, 2), &rows[1].asMap());
    EXPECT_EQ(data->getGuideDatabyId(1, 2), nullptr);
    EXPECT_EQ(data->getGuideDatabyId(2, 1), nullptr);
    // This look-up answers a position counted from 0: sid 1 with lv 6 is the fourth row, hence 3.
    EXPECT_EQ(data->getGuideIndexById(1, 6), 3);
    EXPECT_EQ(data->getGuideIndexById(1, 1), 0);

    struct Case {
        int position, mainstep;  // 0: nothing
    };
    // With four rows, position 3 is the last one and has mainstep 4, while 4 and -1 lie outside
    // and give null.
    const Case cases[] = {{0, 1}, {3, 4}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const VariantMap* row = data->getGuideDataByStep(c.position);
        if (!c.mainstep)
            EXPECT_EQ(row, nullptr);
        else
            EXPECT_EQ(row->at("mainstep").asInt(), c.mainstep);
    }

    // A level without a tutorial is a missing required key here.
    std::string logged = failsStrictly([&] { data->getGuideIndexById(3, 1); });
    // The quoted key tells which step failed. There is no row with sid 3 at all, while sid 1 has
    // rows but none with lv 2, as that level belongs to sid 0.
    EXPECT_NE(logged.find("\"3\""), std::string::npos) << logged;
    logged = failsStrictly([&] { data->getGuideIndexById(1, 2); });
    EXPECT_NE(logged.find("\"2\""), std::string::npos) << logged;
}

TEST_F(DataGoalsTest, ATutorialRowWithoutItsLevelFailsTheIndexing) {
    writeTable("guide", R"([{"sid": 1, "lv": 1}, {"sid": 1}])");
    DataManager* data = readTables({"guide"});
    // Row 0 would satisfy this look-up, but the index covers all rows, and row 1 has no lv. The
    // error therefore appears at the look-up and not while the table is read.
    std::string logged = failsStrictly([&] { data->getGuideDatabyId(1, 1); });
    EXPECT_NE(logged.find("\"guide\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"lv\""), std::string::npos) << logged;
}

namespace {
// Two rows share 15 March and differ just in TaskType, 5 and 6, so a test can tell which of them
// was picked.
const char* kDays = R"([
    {"Date": {"Year": 2026, "Month": 3, "Day": 14}, "configuration": [{"Taskid": 1, "TaskType": 3}, {"Taskid": 2, "TaskType": 1}]},
    {"Date": {"Year": 2026, "Month": 3, "Day": 15}, "configuration": [{"Taskid": 1, "TaskType": 5}]},
    {"Date": {"Year": 2026, "Month": 3, "Day": 15}, "configuration": [{"Taskid": 1, "TaskType": 6}]}
])";
}  // namespace

TEST_F(DataGoalsTest, DailyTasksByDateAndTaskId) {
    writeTable("dailytask", kDays);
    DataManager* data = readTables({"dailytask"});
    const VariantList& rows = *data->getTableDatabyName("dailytask");
    EXPECT_EQ(data->getDailyTaskDataByDate(2026, 3, 14), &rows[0].asMap());
    // The earlier of the two rows of that day wins, which is why its task 1 has type 5 below and
    // not 6.
    EXPECT_EQ(data->getDailyTaskDataByDate(2026, 3, 15), &rows[1].asMap());
    EXPECT_EQ(data->getDailyTaskDataByDate(2026, 3, 16), nullptr);
    EXPECT_EQ(data->getDailyTaskDataByDate(-1, -1, -1), nullptr);

    EXPECT_EQ(data->getDailyTaskDataByDateAndid(2026, 3, 14, 2)->at("TaskType").asInt(), 1);
    EXPECT_EQ(data->getDailyTaskDataByDateAndid(2026, 3, 15, 1)->at("TaskType").asInt(), 5);
    EXPECT_EQ(data->getDailyTaskDataByDateAndid(2026, 3, 15, 2), nullptr);
    EXPECT_EQ(data->getDailyTaskDataByDateAndid(2026, 4, 1, 1), nullptr);
}

TEST_F(DataGoalsTest, TheCurrentTaskRowIsTheOneOfTheStoredTaskDay) {
    writeTable("dailytask", kDays);
    DataManager* data = readTables({"dailytask"});
    GlobalData* store = GlobalData::shareGlobalData();
    EXPECT_EQ(data->getCurDailyTaskData(), nullptr);  // no task day set yet
    store->dailyTaskYear = 2026;
    store->dailyTaskMonth = 3;
    store->dailyTaskDay = 15;
    EXPECT_EQ(data->getCurDailyTaskData(), &data->getTableDatabyName("dailytask")->at(1).asMap());
    // The task day lives in the shared GlobalData, so that object is dropped to keep the day from
    // lasting beyond this test.
    GlobalData::destroyGlobalData();
}

TEST_F(DataGoalsTest, TheTaskOfTheDayIsLookedUpOnTheTaskDayOfNow) {
    writeTable("dailytask", kDays);
    DataManager* data = readTables({"dailytask"});
    // The task day is worked out in local time, so the zone is fixed first; tzset makes the C
    // library take over the changed TZ.
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    // 05:59:59 on 15 March in Shanghai: the task day still is the 14th.
    DeviceClock::setFixed(1773525599);  // 2026-03-14 21:59:59 UTC
    EXPECT_EQ(data->getDailyTaskDataByid(1)->at("TaskType").asInt(), 3);
    EXPECT_EQ(data->getDailyTaskDataByid(2)->at("TaskType").asInt(), 1);
    // One second later the local clock reaches 06:00 and the task day moves on to the 15th, whose
    // row has type 5 for task 1 and no task 2.
    DeviceClock::setFixed(1773525600);  // 06:00 on the 15th, local
    EXPECT_EQ(data->getDailyTaskDataByid(1)->at("TaskType").asInt(), 5);
    EXPECT_EQ(data->getDailyTaskDataByid(2), nullptr);
}

TEST_F(DataGoalsTest, DailyTaskRowsLackingRequiredKeysFailTheSearch) {
    struct Case {
        const char* table;
        // The quotes are part of the fragment, so the log has to name exactly this key.
        const char* key;
    };
    // Each table lacks one key, at different depths: the row's Date, a field within it, the row's
    // task list, or the id of a task. The date fields that are present agree with the day asked
    // for, so the row is not passed over before the missing key is needed.
    const Case cases[] = {
        {R"([{"configuration": []}])", "\"Date\""},
        {R"([{"Date": {"Year": 2026, "Month": 3}, "configuration": []}])", "\"Day\""},
        {R"([{"Date": {"Year": 2026, "Month": 3, "Day": 14}}])", "\"configuration\""},
        {R"([{"Date": {"Year": 2026, "Month": 3, "Day": 14}, "configuration": [{"TaskType": 1}]}])",
         "\"Taskid\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        writeTable("dailytask", c.table);
        // A second read would not replace a table already stored, so each case starts with a fresh
        // manager.
        DataManager* data = restart();
        data->readDataFromFile("dailytask");
        std::string logged = failsStrictly([&] { data->getDailyTaskDataByDateAndid(2026, 3, 14, 1); });
        EXPECT_NE(logged.find("\"dailytask\""), std::string::npos) << logged;
        EXPECT_NE(logged.find(c.key), std::string::npos) << logged;
    }
}
