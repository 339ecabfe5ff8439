/*
 * Checks the path from a row changed in memory to the SQLite save file. SetUp fills the tables by
 * SQL and loads them; a test then changes a row through a look-up and calls its Flush method,
 * which queues an update on the task pool. The file is read after drain, once the queued updates
 * have run. The tests also cover what is not written: missing rows, missing columns, refused
 * updates and unknown kind words.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveStoreFixture.h"
#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
using Rows = std::vector<std::vector<std::string>>;
}

// A small save: the player, two restaurants whose foods share a material id, chapters, an interior item,
// an achievement with its counter (stored twice, as a migrated file may hold it) and a guide.
class RowWritersTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        store = GlobalData::shareGlobalData();
        store->createDB();
        sql("insert into userdata (level, glod, signtime) values (1, 100, '0');");
        sql("insert into shopdata (shopid, shopstatus) values (1, 0), (2, 2);");
        // The chapter id comes before the shop id here: (2, 1, 0) is chapter 2 of shop 1 with no
        // stars, while the look-ups take the shop first.
        sql("insert into chapterdata (chapterid, shopid, starlv) values (1, 1, 3), (2, 1, 0), (1, 2, -1);");
        sql("insert into fooddata (materialid, shopid, materiallv) values (1001, 1, 0), (1001, 2, 0), "
            "(1002, 1, 2);");
        sql("insert into equipmentdata (materialid, shopid, materiallv) values (2001, 1, 0);");
        sql("insert into interiordata (materialid, shopid, materiallv) values (3001, 1, 0);");
        sql("insert into achievedata (achieveid, type, subtype) values (10, 2, 0);");
        sql("insert into achievevalue (type, subtype, value) values (2, 0, 5), (2, 0, 5);");
        sql("insert into guidedata (shopid, chapterid) values (1, 1);");
        // Rows are loaded last so that memory starts out equal to the file.
        loadRows();
    }

    GlobalData* store = nullptr;
};

TEST_F(RowWritersTest, TwoQueuedPlayerWritesOfOneFrameLandInOrder) {
    sql("create table landed (glod integer);");
    // The final row would show just 90. The trigger notes each update as it lands, which reveals a
    // merged, lost or swapped write.
    sql("create trigger record after update on userdata begin insert into landed values (new.glod); end;");

    VariantMap& player = store->getPlayerData();
    // player refers to the stored row, which is changed again after the first flush. The first
    // update must still carry 150, so the values have to be taken when FlushUserData is called and
    // not when the queued task runs.
    player["glod"] = 150;
    store->FlushUserData(true);
    player["glod"] = 90;
    player["diamond"] = 4;
    store->FlushUserData(true);
    drain();

    EXPECT_EQ(column("select glod from landed order by rowid"), (std::vector<std::string>{"150", "90"}));
    EXPECT_EQ(rows("select glod, diamond from userdata where id = 1"), (Rows{{"90", "4"}}));
}

TEST_F(RowWritersTest, WritersStoreTheRowAsTheFileHasAlwaysHeldIt) {
    struct Case {
        const char* what;
        std::function<void(GlobalData*)> change;  // changes the row in memory and writes it
        const char* query;
        Rows stored;
    };
    // The cases share one save and run in order, so later ones start from what earlier ones left.
    // typeof is selected because a text and an integer time would read back as the same string.
    const Case cases[] = {
        {"player, times stay text",
         [](GlobalData* s) {
             VariantMap& p = s->getPlayerData();
             p["level"] = 4;
             p["signtime"] = "1700000000";
             p["FirstPayindex"] = 2;
             p["newpccount"] = 1;
             s->FlushUserData(true);
         },
         "select level, signtime, typeof(signtime), FirstPayindex, newpccount from userdata",
         {{"4", "1700000000", "text", "2", "1"}}},
        {"player with an empty sign-in time",
         [](GlobalData* s) {
             s->getPlayerData()["signtime"] = "";
             s->getPlayerData()["glod"] = 7;
             s->FlushUserData(true);
         },
         "select glod, signtime, typeof(signtime) from userdata",
         {{"7", "", "text"}}},
        {"player text that looks like SQL is stored as it is",
         [](GlobalData* s) {
             // The quote would end the literal if the value were pasted into the statement;
             // reading the whole text back shows that it was stored as a value.
             s->getPlayerData()["signtime"] = "1'; drop table userdata; --";
             s->FlushUserData(true);
         },
         "select signtime from userdata",
         {{"1'; drop table userdata; --"}}},
        {"shop, profit time without quotes becomes the same text",
         [](GlobalData* s) {
             VariantMap& shop = *s->getShopDatabyid(2);
             shop["shopstatus"] = 1;
             shop["profittime"] = "1700000123";
             shop["profitduration"] = 3600;
             shop["profitgold"] = 25;
             s->FlushShopData(2, true);
         },
         "select shopid, shopstatus, profittime, typeof(profittime), profitduration, profitgold from "
         "shopdata "
         "order by id",
         {{"1", "0", "0", "text", "0", "0"}, {"2", "1", "1700000123", "text", "3600", "25"}}},
        {"chapter",
         [](GlobalData* s) {
             // Shop first, then chapter. Columns that SetUp did not insert show their default:
             // newyear and comact are -1 in the rows left alone.
             VariantMap& chapter = *s->getChapterDatabyid(1, 2);
             chapter["starlv"] = 2;
             chapter["newyear"] = 0;
             s->FlushChapterData(1, 2, true);
         },
         "select shopid, chapterid, starlv, newyear, comact from chapterdata order by id",
         {{"1", "1", "3", "-1", "-1"}, {"1", "2", "2", "0", "-1"}, {"2", "1", "-1", "-1", "-1"}}},
        {"equipment",
         [](GlobalData* s) {
             (*s->getEquipmentDatabyid(1, 2001))["materiallv"] = 3;
             (*s->getEquipmentDatabyid(1, 2001))["newopen"] = 1;
             s->FlushEquipmentData(1, 2001, false);
         },
         "select materiallv, newopen from equipmentdata",
         {{"3", "1"}}},
        {"interior, with its running upgrade",
         [](GlobalData* s) {
             VariantMap& item = *s->getInteriorDatabyid(1, 3001);
             item["interiorrebate"] = 1;
             item["interiortime"] = "1700000500";
             s->FlushInteriorData(1, 3001, true);
         },
         "select materiallv, interiorrebate, interiortime, typeof(interiortime) from interiordata",
         {{"0", "1", "1700000500", "text"}}},
        {"achievement",
         [](GlobalData* s) {
             (*s->getAchieveDatabyIdandType(10, 2, 0))["receive"] = 1;
             s->FlushAchieveData(10, 2, 0, true);
         },
         "select receive from achievedata",
         {{"1"}}},
        {"statistic: both rows of a doubled pair",
         [](GlobalData* s) {
             (*s->getAchieveValuebyIdandType(2, 0))["value"] = 80;
             // The look-up gives one counter row, but the update matches by type and subtype, so
             // both stored 5s become 80.
             s->FlushAchieveValue(2, 0, true);
         },
         "select value from achievevalue order by id",
         {{"80"}, {"80"}}},
        {"guide",
         [](GlobalData* s) {
             (*s->getGuideDataById(1, 1))["status"] = 1;
             s->FlushGuideData(1, 1, true);
         },
         "select status from guidedata",
         {{"1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(store);
        drain();
        EXPECT_EQ(rows(c.query), c.stored);
    }
}

TEST_F(RowWritersTest, FoodUpgradeInOneRestaurantLeavesTheOtherRestaurantsSameFood) {
    (*store->getFoodDatabyid(1, 1001))["materiallv"] = 3;
    // Both restaurants hold food 1001, so the update has to match shop and material. Restaurant 1
    // gets level 3; restaurant 2 keeps level 0 and gets its newopen from the second write.
    store->FlushFoodData(1, 1001, true);
    (*store->getFoodDatabyid(2, 1001))["newopen"] = 1;
    store->FlushMaterialDatabyNameAndId("food", 2, 1001);
    drain();

    EXPECT_EQ(rows("select shopid, materialid, materiallv, newopen from fooddata order by id"),
              (Rows{{"1", "1001", "3", "0"}, {"2", "1001", "0", "1"}, {"1", "1002", "2", "0"}}));
}

TEST_F(RowWritersTest, MaterialKindWordsPickTheirTable) {
    struct Case {
        const char* kind;
        int materialid;
        const char* query;
        const char* stored;
    };
    // Memory already holds newopen 1 for all three items when the loop starts, so the 0 stored
    // after "equipment" is due to the word. That case must precede "equip", which writes the same
    // row.
    const Case cases[] = {
        {"equipment", 2001, "select newopen from equipmentdata", "0"},  // not a kind word: nothing written
        {"food", 1002, "select newopen from fooddata where materialid = 1002", "1"},
        {"equip", 2001, "select newopen from equipmentdata", "1"},
        {"interior", 3001, "select newopen from interiordata", "1"},
    };
    (*store->getFoodDatabyid(1, 1002))["newopen"] = 1;
    (*store->getEquipmentDatabyid(1, 2001))["newopen"] = 1;
    (*store->getInteriorDatabyid(1, 3001))["newopen"] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        store->FlushMaterialDatabyNameAndId(c.kind, 1, c.materialid);
        drain();
        EXPECT_EQ(value(c.query), c.stored);
    }
}

TEST_F(RowWritersTest, FailedWriteIsReportedAndTheRowInMemoryKeepsItsValues) {
    // raise(abort) makes SQLite undo the update and report a constraint error, code 19 in the
    // expected log line.
    sql("create trigger refuse before update on userdata begin select raise(abort, 'refused'); end;");
    VariantMap& player = store->getPlayerData();
    player["glod"] = 640;

    // The message comes from the queued write, so the capture has to span the drain.
    Log::startCapture();
    store->FlushUserData(true);
    drain();
    EXPECT_EQ(
        Log::stopCapture(),
        std::vector<std::string>{"DB: updateData table Data failed ,error code = 19 error Reason = refused"});
    EXPECT_EQ(store->getPlayerData().at("glod"), Variant(640));
    EXPECT_EQ(value("select glod from userdata"), "100");

    // The next write of the row carries the values again.
    sql("drop trigger refuse;");
    store->FlushUserData(true);
    drain();
    EXPECT_EQ(value("select glod from userdata"), "640");
}

TEST_F(RowWritersTest, MissingRowsAreNotWrittenAndMissingColumnsFollowTheirLookUp) {
    store->FlushShopData(15, true);
    store->FlushAchieveData(99, 2, 0, true);
    store->FlushFoodData(1, 9999, true);
    store->FlushGuideData(3, 1, true);
    // A row that cannot be found stops the writer before it queues a task. Achievement 99 is not
    // among those of pair 2/0, and food 9999 is not in shop 1.
    EXPECT_EQ(TaskPool::getInstance()->pending(), 0u);
    EXPECT_THROW(store->FlushChapterData(7, 1, true), KeyNotFound) << "a shop without chapters is fatal";

    // The player writer fills gaps: the missing number is stored as 0 and the missing text as
    // empty, and newpccount is put back into the row. The shop writer below throws on its missing
    // column instead, so profitgold must be present before a shop is flushed.
    store->getPlayerData().erase("newpccount");
    store->getPlayerData().erase("signtime");
    store->FlushUserData(true);
    drain();
    EXPECT_TRUE(store->getPlayerData().contains("newpccount"));
    EXPECT_EQ(rows("select newpccount, signtime from userdata"), (Rows{{"0", ""}}));

    store->getShopDatabyid(1)->erase("profitgold");
    EXPECT_THROW(store->FlushShopData(1, true), KeyNotFound);
}

TEST_F(RowWritersTest, WholeChapterRewriteStopsAtTheFirstShopWithoutChapters) {
    sql("insert into shopdata (shopid, shopstatus) values (3, 2);");
    // Shop 3 was inserted after loadRows, so the shop list has to be read again.
    store->shopRows.clear();
    DBUtil::getDataInfo("shopdata", store->shopRows);
    // Shop order: 1, 2, 3; give shop 2 no chapters in the index so shop 3 is not reached either.
    store->chapterDataIndex.erase("2");
    // The rows of shop 2 change in memory too, so the -1 left in the file shows that they were not
    // written.
    for (auto& row : store->chapterRows) row.asMap()["newyear"] = 0;

    store->FlushAllChapterData();
    drain();
    EXPECT_EQ(rows("select shopid, chapterid, newyear from chapterdata order by id"),
              (Rows{{"1", "1", "0"}, {"1", "2", "0"}, {"2", "1", "-1"}}));

    // The walk follows the shop list: with no shops nothing is queued, although the chapter rows
    // are still there.
    store->shopRows.clear();
    store->FlushAllChapterData();
    EXPECT_EQ(TaskPool::getInstance()->pending(), 0u);
}
