#include <gtest/gtest.h>

#include <string>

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
    // The tutorial's first order: a burger and a cola.
    const VariantList& order = data->getChapterData(1, 1)->at("req").asList();
    EXPECT_EQ(order.at(0).asMap().at("id").asInt(), 4002);
    EXPECT_EQ(order.at(1).asMap().at("id").asInt(), 1013);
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
