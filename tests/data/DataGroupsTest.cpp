/*
 * Checks how getMainConfigItemData finds a named group in the continuousconfig table. A group is
 * the "configuration" list of a row, handed out by address from the stored table, and a name
 * without a group answers null.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"

using namespace engine;

using DataGroupsTest = DataFixture;

TEST_F(DataGroupsTest, GroupsAreTheStoredListsOfTheirRowsByExactName) {
    writeTable("continuousconfig", R"([
        {"name": "shops", "configuration": [{"id": 1, "gold": 0}, {"id": 2, "gold": 500}]},
        {"name": "Shops", "configuration": [{"id": 99}]},
        {"name": "loose row without a list"},
        {"configuration": [{"id": 5}]},
        {"name": "Tiger", "configuration": [{"gold": 1}]},
        {"name": "adron", "configuration": [{"cwt": 2}]},
        {"name": "Tiger", "configuration": [{"gold": 2}]},
        {"name": "evaluate", "configuration": [{"diamond": 20}]},
        {"name": "evaluate"},
        {"name": "yiyuan", "configuration": {"gold": 1}},
        {"name": "RealName", "configuration": []}
    ])");
    DataManager* data = readTables({"continuousconfig"});
    const VariantList& rows = *data->getTableDatabyName("continuousconfig");

    const VariantList* shops = data->getMainConfigItemData("shops");
    EXPECT_EQ(shops, &rows[0].asMap().at("configuration").asList());
    EXPECT_EQ(data->getMainConfigItemData("shops"), shops);
    ASSERT_EQ(shops->size(), 2u);

    // Row 4 is named Tiger as well, but the later row 6 takes its place.
    EXPECT_EQ(data->getMainConfigItemData("Tiger"), &rows[6].asMap().at("configuration").asList());
    ASSERT_NE(data->getMainConfigItemData("adron"), nullptr);
    ASSERT_NE(data->getMainConfigItemData("RealName"), nullptr);
    // An empty list is still a group; null is kept for absent ones.
    EXPECT_TRUE(data->getMainConfigItemData("RealName")->empty());

    // "Shops" has a row with a list and is still no group, so a row's name alone does not make
    // one. "evaluate" is absent because its later row has no list and hides the earlier one,
    // "yiyuan" because its configuration is a record, and "adorn" because the stored name is
    // spelled "adron".
    const char* absent[] = {"Shops",         "evaluate", "yiyuan",  "adorn",
                            "configuration", "",         "NewYear", "loose row without a list"};
    for (const char* name : absent) {
        SCOPED_TRACE(name);
        EXPECT_EQ(data->getMainConfigItemData(name), nullptr);
    }
}

TEST_F(DataGroupsTest, AnEmptyOrMissingTableLeavesEveryGroupAbsent) {
    writeTable("continuousconfig", "[]");
    DataManager* data = readTables({"continuousconfig"});
    EXPECT_EQ(data->getMainConfigItemData("shops"), nullptr);
    DataManager* again = restart();
    // This manager has read no table at all, and building the index must cope with that.
    again->initMainConfigItemKey();
    EXPECT_EQ(again->getMainConfigItemData("continuouselogin"), nullptr);
}
