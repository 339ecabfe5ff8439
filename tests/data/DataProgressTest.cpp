/*
 * Checks look-ups over the confinglv, level and role tables. They differ in what they answer when
 * a position or key matches nothing: null, the last row, -1 or an empty list, and the cases pin
 * these answers down. For chapters the order of calls matters too, since one look-up builds the
 * index that another one needs. Where a second version of a file is read, restart first gives a
 * manager without stored tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"

using namespace engine;

using DataProgressTest = DataFixture;

namespace {
// Builds rows with level i + 1 and xp 100 * (i + 1). The rows at i = 4 and i = 9 also get an "id",
// so restaurant 2 goes with level 5 and restaurant 3 with level 10; a count below 5 gives no such
// row.
std::string levelRows(int count) {
    std::string json = "[";
    for (int i = 0; i < count; ++i) {
        if (i) json += ",";
        json += "{\"level\": " + std::to_string(i + 1) + ", \"xp\": " + std::to_string(100 * (i + 1));
        if (i == 4) json += ", \"id\": 2";
        if (i == 9) json += ", \"id\": 3";
        json += "}";
    }
    return json + "]";
}
}  // namespace

TEST_F(DataProgressTest, PlayerLevelRowsPastTheEndGiveTheLastRowExceptAtTheRowCount) {
    writeTable("confinglv", levelRows(30));
    DataManager* data = readTables({"confinglv"});
    struct Case {
        int position;
        int level;  // 0: nothing
    };
    // With 30 rows, position 29 is the last one. Position 30, equal to the row count, gives null,
    // yet 31, 1000 and -1 give the last row again.
    const Case cases[] = {{0, 1}, {29, 30}, {30, 0}, {31, 30}, {1000, 30}, {-1, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const VariantMap* row = data->getExpDataByLevel(c.position);
        if (c.level == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->at("level").asInt(), c.level);
        }
    }

    writeTable("confinglv", "[]");
    DataManager* empty = restart();
    empty->readDataFromFile("confinglv");
    // Without rows there is no last row to fall back on, so positions past the end and below 0
    // give null too.
    for (int position : {0, 1, -1}) EXPECT_EQ(empty->getExpDataByLevel(position), nullptr);
}

TEST_F(DataProgressTest, UnlockLevelsComeFromTheRowsThatNameARestaurant) {
    writeTable("confinglv", levelRows(12));
    DataManager* data = readTables({"confinglv"});
    const VariantList* unlocks = data->getUnlockShopLevelData();
    ASSERT_NE(unlocks, nullptr);
    ASSERT_EQ(unlocks->size(), 2u);
    // An entry keeps the level and id of its row and leaves out the xp.
    EXPECT_EQ((*unlocks)[0], Variant(VariantMap{{"level", 5}, {"id", 2}}));
    EXPECT_EQ(data->getUnLockShopLvById(3), 10);
    EXPECT_EQ(data->getUnLockShopLvById(2), 5);
    // No row names restaurant 1. The answer -1 keeps this apart from the 0 that an empty level
    // gives below.
    EXPECT_EQ(data->getUnLockShopLvById(1), -1);
    EXPECT_EQ(data->getUnlockShopLevelData(), unlocks);

    // An "id" row without "level" unlocks at an empty level, read as 0.
    writeTable("confinglv", R"([{"level": 1}, {"id": 4}])");
    DataManager* other = restart();
    other->readDataFromFile("confinglv");
    EXPECT_EQ(other->getUnLockShopLvById(4), 0);
    EXPECT_TRUE(other->getUnlockShopLevelData()->at(0).asMap().contains("level"));

    DataManager* none = restart();
    EXPECT_EQ(none->getUnLockShopLvById(2), -1);
    // Without a table the list is empty rather than null.
    EXPECT_TRUE(none->getUnlockShopLevelData()->empty());
}

TEST_F(DataProgressTest, ChaptersAreListedPerRestaurantInFileOrder) {
    writeTable("level", R"([
        {"sid": 1, "lv": 1, "gold": 11}, {"sid": 2, "lv": 1, "gold": 21}, {"sid": 1, "lv": 2, "gold": 12},
        {"sid": 2, "lv": 2, "gold": 22}, {"sid": 1, "lv": 3, "gold": 13}, {"sid": 3, "lv": 1, "gold": 31},
        {"sid": 3, "lv": 1, "gold": 32}, {"gold": 0}
    ])");
    DataManager* data = readTables({"level"});
    // The row look-up does not build the index.
    EXPECT_EQ(data->getChapterData(1, 1), nullptr);

    // This call builds the index that getChapterData needs, so the row look-ups below work only
    // after it.
    const VariantList* shop1 = data->getShopChaptersDataByid(1);
    ASSERT_NE(shop1, nullptr);
    EXPECT_EQ(*shop1, (VariantList{1, 2, 3}));
    EXPECT_EQ(*data->getShopChaptersDataByid(3), (VariantList{1, 1}));
    EXPECT_EQ(data->getShopChaptersDataByid(15), nullptr);

    struct Case {
        int shop, chapter, position;  // position of the stored row, -1: nothing
    };
    // Restaurant 3 has chapter 1 twice, at positions 5 and 6, and the first is the answer. The row
    // at position 7 has neither "sid" nor "lv" and is found under 0/0.
    const Case cases[] = {{2, 2, 3}, {1, 3, 4}, {3, 1, 5}, {0, 0, 7}, {2, 3, -1}, {15, 1, -1}, {1, 0, -1}};
    const VariantList& rows = *data->getTableDatabyName("level");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shop) + "/" + std::to_string(c.chapter));
        const VariantMap* row = data->getChapterData(c.shop, c.chapter);
        if (c.position < 0)
            EXPECT_EQ(row, nullptr);
        else
            EXPECT_EQ(row, &rows[c.position].asMap());
    }
}

TEST_F(DataProgressTest, CustomerKindsArePositionsFromOne) {
    writeTable("role", R"([{"id": 7, "wait": 30}, {"id": 3, "wait": 40}, {"id": 1, "wait": 50}])");
    DataManager* data = readTables({"role"});
    struct Case {
        int kind, wait;  // wait 0: nothing
    };
    // The kind picks a row by its place and not by its "id": kind 1 is the first row, whose id is
    // 7, and kind 3 is the third row with wait 50, although the row with id 3 has wait 40.
    const Case cases[] = {{1, 30}, {3, 50}, {0, 0}, {-2, 0}, {4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const VariantMap* row = data->getRoleData(c.kind);
        if (!c.wait) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->at("wait").asInt(), c.wait);
        }
    }
}
