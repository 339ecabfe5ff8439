#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataConsistency.h"
#include "DataFixture.h"
#include "DataSetWriter.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class SampleDataTest : public DataFixture {
protected:
    DataManager* loadSamples() {
        FileUtils::getInstance()->setAssetRoot(SW_TEST_ASSETS);
        return loadAll();
    }
};
}  // namespace

TEST_F(SampleDataTest, TheSampleTablesHoldEveryLinkTheGameFollows) {
    DataManager* data = loadSamples();
    const auto broken = findBrokenLinks(data, 14);
    EXPECT_TRUE(broken.empty()) << joined(broken);
    EXPECT_TRUE(findDroppedKeys(std::string(SW_TEST_ASSETS) + "/res/AllRes/Data").empty())
        << joined(findDroppedKeys(std::string(SW_TEST_ASSETS) + "/res/AllRes/Data"));
}

TEST_F(SampleDataTest, TheHamburgerRestaurantHasWhatItsSceneAndTutorialsName) {
    DataManager* data = loadSamples();
    for (int food : {1000, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1012, 1013, 1018, 1021, 1022}) {
        SCOPED_TRACE(food);
        EXPECT_NE(data->getFoodData(1, food), nullptr);
    }
    for (int station = 2002; station <= 2009; ++station) {
        SCOPED_TRACE(station);
        EXPECT_NE(data->getEquipmentData(1, station), nullptr);
    }
    EXPECT_NE(data->getInteriormentData(1, 10004), nullptr);
    EXPECT_GE(data->getShopChaptersDataByid(1)->size(), 5u);
    EXPECT_NE(data->getGuideDatabyId(1, 1), nullptr);
    // After the tutorial's customer (a burger and a cola) comes one who orders a cola.
    const VariantList& order = data->getChapterData(1, 1)->at("req").asList();
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order.at(0).asMap().at("id").asInt(), 1013);
}

TEST_F(SampleDataTest, TheHamburgerRestaurantsFoodsAreTappedCookedAndDraggedToSomething) {
    DataManager* data = loadSamples();
    auto food = [data](int id) -> const VariantMap& {
        const VariantMap* row = data->getFoodData(1, id);
        EXPECT_NE(row, nullptr) << id;
        static const VariantMap none;
        return row ? *row : none;
    };
    // A tap sends the next stage to a station the scene routes to: its own "did" with "wt", else the
    // next stage's.
    const std::vector<int> routed = {2003, 2004, 2006, 2007, 2008, 2009};
    for (int id : {1000, 1002, 1008, 1009}) {
        SCOPED_TRACE(id);
        const VariantMap& row = food(id);
        EXPECT_EQ(row.at("ct").asInt(), 1);
        ASSERT_TRUE(row.contains("upid"));
        const int next = row.at("upid").asInt();
        const int station = row.contains("wt") ? row.at("did").asInt() : food(next).at("did").asInt();
        EXPECT_NE(std::find(routed.begin(), routed.end(), station), routed.end()) << station;
    }
    // The patty: raw, cooked, burnt in the pan, each stage waiting at the pan's first level (time 0).
    const int raw = food(1002).at("upid").asInt();
    EXPECT_EQ(food(raw).at("did").asInt(), 2004);
    EXPECT_GT(food(raw).at("wt").asFloat(), 0.0f);
    EXPECT_EQ(food(raw).at("upid").asInt(), 1010);
    EXPECT_GT(food(1010).at("wt").asFloat(), 0.0f);
    EXPECT_EQ(food(1010).at("upid").asInt(), 1012);
    EXPECT_FALSE(food(1012).contains("upid"));
    // A stage without a wait is burnt whatever the pan's "time".
    EXPECT_FALSE(food(1012).contains("wt"));
    // Whatever can be dragged has a picture to drag.
    for (const Variant& value : *data->getShopFoodDataByid(1)) {
        const VariantMap& row = food(value.asInt());
        if (!row.contains("ct") || row.at("ct").asInt() != 2) continue;
        EXPECT_NE(data->getComposeData(1, value.asInt()), nullptr) << value.asInt();
    }
    EXPECT_NE(data->getComposeData(1, 4002), nullptr);
    // Patience given back when a food is served is read by the player's level of that food, so only a
    // food with a save row ("name") can carry it.
    for (const Variant& value : *data->getTableDatabyName("food")) {
        const VariantMap& row = value.asMap();
        if (!row.contains("at")) continue;
        EXPECT_TRUE(row.contains("name")) << row.at("ID").asInt();
    }
}

TEST_F(SampleDataTest, TextsAndTaskDaysThatTheGameAndItsTestsUse) {
    DataManager* data = loadSamples();
    for (const char* key : {"text1", "text4", "text972", "text978", "text985", "text1056"}) {
        SCOPED_TRACE(key);
        const VariantMap* row = data->getTextDescMapByStrKey(key);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->at("Chinese").asString().empty());
    }
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        EXPECT_NE(data->getDailyTaskDataByDateAndid(2026, 3, day, 1), nullptr);
    }
}

TEST_F(SampleDataTest, TheFullSizeDataSetHasTheShapeItPromises) {
    const std::string folder = m_dir.file("res/AllRes/Data");
    ASSERT_TRUE(writeDataSet(folder));
    DataManager* data = loadAll();
    const auto broken = findBrokenLinks(data, 14);
    EXPECT_TRUE(broken.empty()) << joined(broken);
    EXPECT_TRUE(findDroppedKeys(folder).empty()) << joined(findDroppedKeys(folder));

    EXPECT_EQ(data->getTableDatabyName("level")->size(), 14u * 60u);
    const size_t materials = data->getTableDatabyName("food")->size() +
                             data->getTableDatabyName("facility")->size() +
                             data->getTableDatabyName("adorn")->size();
    EXPECT_GE(materials, 1900u);
    EXPECT_LE(materials, 2100u);
    EXPECT_EQ(data->getTableDatabyName("achievement")->size(), 300u);
    EXPECT_EQ(data->getTableDatabyName("dailytask")->size(), 365u);
    EXPECT_NE(data->getDailyTaskDataByDate(2026, 12, 31), nullptr);
    EXPECT_NE(data->getDailyTaskDataByDate(2026, 2, 28), nullptr);
    EXPECT_EQ(data->getDailyTaskDataByDate(2026, 2, 29), nullptr);
}
