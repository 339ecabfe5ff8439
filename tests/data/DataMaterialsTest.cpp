/*
 * Checks the indexes over the food, facility and adorn tables, which file rows by restaurant
 * ("sid") and then by "ID". For each table there is a look-up of one row, a list of all ids of a
 * restaurant and a list of the ids to show. A row look-up answers the address of the stored row,
 * or null for an unknown pair. The tests also fix that the shown ids depend on an index built
 * beforehand and that the three tables do not mix.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"

using namespace engine;

using DataMaterialsTest = DataFixture;

namespace {
// The rows cover a repeated pair, 1/2 at positions 1 and 4, a row without a name, a zero and a
// non-zero "sflag", and a last row with neither "sid" nor "ID".
const char* kFoods = R"([
    {"sid": 1, "ID": 1, "name": "bun"},
    {"sid": 1, "ID": 2, "name": "patty", "sflag": 0},
    {"sid": 2, "ID": 1, "name": "cone"},
    {"sid": 1, "ID": 3},
    {"sid": 1, "ID": 2, "name": "second patty"},
    {"sid": 1, "ID": 4, "name": "cheese", "sflag": 2},
    {"name": "orphan"}
])";
}  // namespace

TEST_F(DataMaterialsTest, FoodsAreFiledByRestaurantAndId) {
    writeTable("food", kFoods);
    DataManager* data = readTables({"food"});
    // The shown ids are never built by their own look-up.
    EXPECT_EQ(data->getShopFoodShowByid(1), nullptr);

    const VariantList& rows = *data->getTableDatabyName("food");
    struct Case {
        int shop, id, position;  // -1: nothing
    };
    // For the repeated pair 1/2 the first row, position 1, is the answer. The orphan at position 6
    // is found under 0/0, because its absent keys read as 0.
    const Case cases[] = {{1, 1, 0}, {2, 1, 2}, {2, 2, -1},  {1, 2, 1},
                          {1, 3, 3}, {0, 0, 6}, {99, 1, -1}, {1, 5, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shop) + "/" + std::to_string(c.id));
        const VariantMap* row = data->getFoodData(c.shop, c.id);
        if (c.position < 0)
            EXPECT_EQ(row, nullptr);
        else
            EXPECT_EQ(row, &rows[c.position].asMap());
    }

    // Repeated ids stay in the list, so 2 appears once for each of its two rows. In the shown list
    // below, the 2 comes from the second patty, as the first one is hidden.
    EXPECT_EQ(*data->getShopFoodDataByid(1), (VariantList{1, 2, 3, 2, 4}));
    EXPECT_EQ(*data->getShopFoodDataByid(2), (VariantList{1}));
    // Hidden by "sflag" 0, and never shown without "name".
    EXPECT_EQ(*data->getShopFoodShowByid(1), (VariantList{1, 2, 4}));
    // The orphan has a name and so is shown, but its id is listed as an empty value and not as 0.
    EXPECT_EQ(*data->getShopFoodShowByid(0), (VariantList{Variant()}));
    EXPECT_EQ(data->getShopFoodDataByid(99), nullptr);
    EXPECT_EQ(data->getShopFoodShowByid(99), nullptr);
}

TEST_F(DataMaterialsTest, EquipmentAndDecorationsHaveTheirOwnIndexes) {
    writeTable("food", R"([{"sid": 1, "ID": 2002, "name": "food with an equipment id"}])");
    writeTable("facility", R"([
        {"sid": 1, "ID": 2002, "name": "cola", "lv": [{"time": 0, "num": 1}]},
        {"sid": 1, "ID": 2008, "name": "tray", "sflag": 0}
    ])");
    writeTable("adorn", R"([{"sid": 1, "ID": 10001, "name": "floor", "sflag": 0}, {"sid": 1, "ID": 10002}])");
    DataManager* data = readTables({"food", "facility", "adorn"});
    data->initFoodKeyData();
    data->initEquipmentData();
    data->initInteriorData();

    const VariantMap* cola = data->getEquipmentData(1, 2002);
    ASSERT_NE(cola, nullptr);
    EXPECT_EQ(cola->at("name").asString(), "cola");
    // Food and equipment share the id 2002 in restaurant 1, and each look-up must answer from its
    // own table.
    EXPECT_EQ(data->getFoodData(1, 2002)->at("name").asString(), "food with an equipment id");
    EXPECT_EQ(data->getInteriormentData(1, 2002), nullptr);
    EXPECT_EQ(data->getEquipmentData(1, 10001), nullptr);
    EXPECT_EQ(data->getInteriormentData(1, 10002), &data->getTableDatabyName("adorn")->at(1).asMap());

    EXPECT_EQ(*data->getShopEquipmentDataByid(1), (VariantList{2002, 2008}));
    EXPECT_EQ(*data->getShopEquipmentShowByid(1), (VariantList{2002}));
    // Decorations keep no "sflag": every named one is shown.
    EXPECT_EQ(*data->getShopInteriorDataByid(1), (VariantList{10001, 10002}));
    // Id 10001 is shown although the file gives it "sflag" 0, as that key is dropped on reading;
    // 10002 is left out for want of a name.
    EXPECT_EQ(*data->getShopInteriorShowByid(1), (VariantList{10001}));

    for (int shop : {2, 99}) {
        SCOPED_TRACE(shop);
        EXPECT_EQ(data->getShopEquipmentDataByid(shop), nullptr);
        EXPECT_EQ(data->getShopEquipmentShowByid(shop), nullptr);
        EXPECT_EQ(data->getEquipmentData(shop, 2002), nullptr);
        EXPECT_EQ(data->getShopInteriorDataByid(shop), nullptr);
        EXPECT_EQ(data->getShopInteriorShowByid(shop), nullptr);
        EXPECT_EQ(data->getInteriormentData(shop, 10002), nullptr);
    }
}

TEST_F(DataMaterialsTest, AbsentMaterialTablesAnswerNothing) {
    DataManager* data = readTables({"food", "facility", "adorn"});
    // This test writes no table files, so the indexes are built from nothing. The calls must not
    // fail, and the look-ups then answer null.
    data->initFoodKeyData();
    data->initEquipmentData();
    data->initInteriorData();
    EXPECT_EQ(data->getFoodData(1, 1000), nullptr);
    EXPECT_EQ(data->getShopFoodDataByid(1), nullptr);
    EXPECT_EQ(data->getEquipmentData(1, 2002), nullptr);
    EXPECT_EQ(data->getShopInteriorShowByid(1), nullptr);
}
