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

// The seafood scene routes a tapped shelf food by its next stage's station, lets foods cook along "upid"
// in one pan, builds dishes on the plates and lets the juice machine and the pudding maker time their
// foods by "wt" above the machine's "time".
TEST_F(SampleDataTest, TheSeafoodRestaurantsFoodsReachTheirPansPlatesAndCustomers) {
    DataManager* data = loadSamples();
    constexpr int kShop = 5;
    auto food = [data](int id) -> const VariantMap& {
        const VariantMap* row = data->getFoodData(kShop, id);
        EXPECT_NE(row, nullptr) << id;
        static const VariantMap none;
        return row ? *row : none;
    };
    auto mostTime = [data](int machine) {
        float most = 0.0f;
        const VariantMap* row = data->getEquipmentData(kShop, machine);
        EXPECT_NE(row, nullptr) << machine;
        if (!row) return most;
        for (const Variant& level : row->at("lv").asList())
            most = std::max(most, level.asMap().at("time").asFloat());
        return most;
    };
    struct Chain {
        int shelfFood, pan, raw, cooked, burnt;
    };
    const Chain chains[] = {
        {1091, 2039, 1092, 1093, 1094}, {1095, 2040, 1096, 1097, 1098}, {1099, 2041, 1100, 1101, 1102}};
    for (const Chain& c : chains) {
        SCOPED_TRACE(c.shelfFood);
        // A tap without a wait: the level hands the next stage to the pan its row names.
        const VariantMap& shelf = food(c.shelfFood);
        EXPECT_EQ(shelf.at("ct").asInt(), 1);
        EXPECT_FALSE(shelf.contains("wt"));
        EXPECT_EQ(shelf.at("upid").asInt(), c.raw);
        EXPECT_EQ(food(c.raw).at("did").asInt(), c.pan);
        EXPECT_EQ(food(c.raw).at("upid").asInt(), c.cooked);
        EXPECT_EQ(food(c.cooked).at("did").asInt(), c.pan);
        EXPECT_EQ(food(c.cooked).at("upid").asInt(), c.burnt);
        EXPECT_EQ(food(c.burnt).at("did").asInt(), c.pan);
        EXPECT_FALSE(food(c.burnt).contains("upid"));
        EXPECT_FALSE(food(c.burnt).contains("wt"));
        // The pans read the picture level of a stage from the shelf food it came from.
        for (int stage : {c.raw, c.cooked, c.burnt})
            EXPECT_EQ(data->getOriginMaterialId(kShop, stage), c.shelfFood);
    }
    const std::pair<int, int> juices[] = {{1103, 1104}, {1105, 1106}, {1107, 1108}, {1109, 1110}};
    for (const auto& [juice, cup] : juices) {
        SCOPED_TRACE(juice);
        EXPECT_GT(food(juice).at("wt").asFloat(), mostTime(2035));
        EXPECT_EQ(food(juice).at("upid").asInt(), cup);
        EXPECT_EQ(food(juice).at("ct").asInt(), 0);
        EXPECT_EQ(food(cup).at("ct").asInt(), 2);
    }
    EXPECT_GT(food(1088).at("wt").asFloat(), mostTime(2036));
    // Whatever can be dragged has a picture to drag.
    for (const Variant& value : *data->getShopFoodDataByid(kShop)) {
        const VariantMap& row = food(value.asInt());
        if (!row.contains("ct") || row.at("ct").asInt() != 2) continue;
        EXPECT_NE(data->getComposeData(kShop, value.asInt()), nullptr) << value.asInt();
    }
    // The tutorial's crab dish and the shrimp dish, whichever way round their foods come.
    EXPECT_EQ(data->getComposeId(kShop, {Variant(1087), Variant(1090), Variant(1093)}), 4434);
    EXPECT_EQ(data->getComposeId(kShop, {Variant(1089), Variant(1097), Variant(1087)}), 4445);
    for (int partial : {4510, 4511, 4516, 4517}) EXPECT_NE(data->getComposeData(kShop, partial), nullptr);

    // The first chapter gives what its tutorial uses, and its tutorial has its nineteen steps.
    const VariantMap* first = data->getChapterData(kShop, 1);
    ASSERT_NE(first, nullptr);
    const VariantList& unlock = first->at("unlock").asList();
    for (int id : {1087, 1090, 1091, 1103, 2035, 2037, 2039, 2042}) {
        EXPECT_NE(
            std::find_if(unlock.begin(), unlock.end(), [id](const Variant& v) { return v.asInt() == id; }),
            unlock.end())
            << id;
    }
    const VariantMap* guide = data->getGuideDatabyId(kShop, 1);
    ASSERT_NE(guide, nullptr);
    const VariantList& steps = guide->at("substep").asList();
    ASSERT_EQ(steps.size(), 19u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].asMap().at("event").asString(), "Gt5_1_" + std::to_string(i + 1));
    for (int chapter = 1; chapter <= 3; ++chapter) EXPECT_NE(data->getChapterData(kShop, chapter), nullptr);
}

TEST_F(SampleDataTest, TheWesternRestaurantsFoodsReachTheirMachinesAndItsTutorialsDinnerCanBeMade) {
    DataManager* data = loadSamples();
    auto food = [data](int id) -> const VariantMap& {
        const VariantMap* row = data->getFoodData(3, id);
        EXPECT_NE(row, nullptr) << id;
        static const VariantMap none;
        return row ? *row : none;
    };
    // The shelf's steak is a tap without "wt": its next stage fries, is cooked and burns in the pan.
    EXPECT_EQ(food(1054).at("ct").asInt(), 1);
    EXPECT_FALSE(food(1054).contains("wt"));
    int stage = food(1054).at("upid").asInt();
    for (int next : {1059, 1060}) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(food(stage).at("did").asInt(), 2020);
        EXPECT_GT(food(stage).at("wt").asFloat(), 0.0f);
        EXPECT_EQ(food(stage).at("upid").asInt(), next);
        stage = next;
    }
    EXPECT_FALSE(food(1060).contains("upid"));
    // The raw chicken is a tap with "wt" into the oven, where it roasts; the pourer's wine fills a glass.
    EXPECT_EQ(food(1056).at("ct").asInt(), 1);
    EXPECT_EQ(food(1056).at("did").asInt(), 2021);
    EXPECT_EQ(food(food(1056).at("upid").asInt()).at("did").asInt(), 2021);
    EXPECT_EQ(food(1048).at("upid").asInt(), 1057);
    EXPECT_EQ(food(1057).at("ct").asInt(), 2);
    // The tutorial's dinner, and every plate on the way to it, in whatever order the foods land; each is
    // dragged off its plate.
    const std::vector<int> pieces = {1059, 1050, 1052};
    for (int subset = 0; subset < 8; ++subset) {
        VariantList foods = {Variant(1065)};
        for (int k = 0; k < 3; ++k)
            if (subset & (1 << k)) foods.emplace_back(pieces[static_cast<size_t>(k)]);
        SCOPED_TRACE(subset);
        const int dish = data->getComposeId(3, foods);
        ASSERT_NE(dish, -1);
        EXPECT_EQ(food(dish).at("ct").asInt(), foods.size() == 1 ? 0 : 2);
        if (subset == 7) {
            EXPECT_EQ(dish, 4325);
        }
    }
    // The first chapter owns what its tutorial uses, which has every key from "Gt3_1_1" to "Gt3_1_18".
    const VariantList& unlock = data->getChapterData(3, 1)->at("unlock").asList();
    for (int id : {1048, 1050, 1052, 1054, 1065, 2017, 2019, 2020}) {
        SCOPED_TRACE(id);
        EXPECT_NE(std::find(unlock.begin(), unlock.end(), Variant(id)), unlock.end());
    }
    const VariantMap* guide = data->getGuideDatabyId(3, 1);
    ASSERT_NE(guide, nullptr);
    const VariantList& steps = guide->at("substep").asList();
    ASSERT_EQ(steps.size(), 18u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].asMap().at("event").asString(), "Gt3_1_" + std::to_string(i + 1));
}

TEST_F(SampleDataTest, TheIceCreamRestaurantsFoodsReachTheirPlatesAndCustomersAndItsTutorialsConeCanBeMade) {
    DataManager* data = loadSamples();
    auto food = [data](int id) -> const VariantMap& {
        const VariantMap* row = data->getFoodData(2, id);
        EXPECT_NE(row, nullptr) << id;
        static const VariantMap none;
        return row ? *row : none;
    };
    // Toppings and ice creams are dragged onto the plates; the plates' bases are not touched.
    for (int id : {1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(food(id).at("ct").asInt(), 2);
        EXPECT_EQ(food(id).at("did").asInt(), 2012);
    }
    for (int id : {1026, 1027, 1028}) EXPECT_EQ(food(id).at("ct").asInt(), 0) << id;
    // The pourers' foods and the sauces are not touched while they pour; their full cups are dragged.
    struct Poured {
        int food, machine, cup;
    };
    for (const Poured& p : {Poured{1024, 2014, 1038}, Poured{1025, 2015, 1039}, Poured{1044, 2013, 1040},
                            Poured{1045, 2013, 1041}, Poured{1046, 2013, 1042}, Poured{1047, 2013, 1043}}) {
        SCOPED_TRACE(p.food);
        EXPECT_EQ(food(p.food).at("ct").asInt(), 0);
        EXPECT_EQ(food(p.food).at("did").asInt(), p.machine);
        EXPECT_GT(food(p.food).at("wt").asFloat(), 0.0f);
        EXPECT_EQ(food(p.food).at("upid").asInt(), p.cup);
        EXPECT_EQ(food(p.cup).at("ct").asInt(), 2);
    }
    // The tutorial's cone, and every plate on the way to it, in whatever order the foods land; each is
    // dragged off its plate.
    const std::vector<int> pieces = {1030, 1034, 1040};
    for (int subset = 0; subset < 8; ++subset) {
        VariantList foods = {Variant(1026)};
        for (int k = 0; k < 3; ++k)
            if (subset & (1 << k)) foods.emplace_back(pieces[static_cast<size_t>(k)]);
        SCOPED_TRACE(subset);
        const int dish = data->getComposeId(2, foods);
        ASSERT_NE(dish, -1);
        EXPECT_EQ(food(dish).at("ct").asInt(), foods.size() == 1 ? 0 : 2);
        if (subset == 7) {
            EXPECT_EQ(dish, 4133);
        }
    }
    // The first chapter owns what its tutorial uses and orders its cone.
    const VariantMap* chapter = data->getChapterData(2, 1);
    ASSERT_NE(chapter, nullptr);
    const VariantList& unlock = chapter->at("unlock").asList();
    for (int id : {1026, 1030, 1034, 1044, 2012, 2013}) {
        SCOPED_TRACE(id);
        EXPECT_NE(std::find(unlock.begin(), unlock.end(), Variant(id)), unlock.end());
    }
    EXPECT_EQ(chapter->at("req").asList().front().asMap().at("id").asInt(), 4133);
    // Its tutorial has every key from "Gt2_1_1" to "Gt2_1_10": a tap moves on the dialogues 2, 6 and 9 (6
    // holding play, so that the cup fills only after it), the game the dialogues 1 and 7 and the rest.
    const VariantMap* guide = data->getGuideDatabyId(2, 1);
    ASSERT_NE(guide, nullptr);
    const VariantList& steps = guide->at("substep").asList();
    ASSERT_EQ(steps.size(), 10u);
    for (size_t i = 0; i < steps.size(); ++i) {
        const VariantMap& step = steps[i].asMap();
        const int n = static_cast<int>(i) + 1;
        SCOPED_TRACE(n);
        EXPECT_EQ(step.at("event").asString(), "Gt2_1_" + std::to_string(n));
        const bool tapped = n == 2 || n == 6 || n == 9;
        EXPECT_EQ(step.at("type").asInt() == 0 && step.at("lock").asInt() == 0, tapped);
        if (n == 6) {
            EXPECT_EQ(step.at("pause").asInt(), 1);
        }
    }
}

// The sushi scene lays the shelf's ingredients on its stations, which name their roll by the composition
// table; the bottle tray's tap warms a sake in the warmer, and the keep-warm tray takes the finished foods.
TEST_F(SampleDataTest, TheSushiRestaurantsFoodsReachTheirStationsWarmerAndTrayAndItsTutorialsCanBePlayed) {
    DataManager* data = loadSamples();
    constexpr int kShop = 4;
    auto food = [data](int id) -> const VariantMap& {
        const VariantMap* row = data->getFoodData(kShop, id);
        EXPECT_NE(row, nullptr) << id;
        static const VariantMap none;
        return row ? *row : none;
    };
    for (int id = 1070; id <= 1079; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(food(id).at("ct").asInt(), 2);
        EXPECT_EQ(food(id).at("did").asInt(), id == 1079 ? 2029 : 2027);
        EXPECT_NE(data->getComposeData(kShop, id), nullptr);
    }
    // The sake is a tap with a wait longer than the warmer ever takes off, into the warmer, where it turns
    // into the warm sake in place.
    const VariantMap& sake = food(1080);
    EXPECT_EQ(sake.at("ct").asInt(), 1);
    EXPECT_EQ(sake.at("did").asInt(), 2028);
    for (const Variant& level : data->getEquipmentData(kShop, 2028)->at("lv").asList())
        EXPECT_GT(sake.at("wt").asInt(), level.asMap().at("time").asInt());
    EXPECT_EQ(sake.at("upid").asInt(), 1082);
    EXPECT_EQ(food(1082).at("did").asInt(), 2028);
    EXPECT_EQ(food(1082).at("ct").asInt(), 2);
    EXPECT_FALSE(food(1082).contains("upid"));
    EXPECT_EQ(data->getOriginMaterialId(kShop, 1082), 1080);
    // Rice and one topping name a roll on the way, whose next stage is the roll; the tutorial's rice,
    // salmon and tuna name none, so the station makes the failed roll, which has a price of its own.
    const std::pair<int, int> rolls[] = {{1071, 4416}, {1077, 4417}, {1075, 4418}};
    for (const auto& [topping, roll] : rolls) {
        SCOPED_TRACE(roll);
        const int onTheWay = data->getComposeId(kShop, {Variant(1072), Variant(topping)});
        ASSERT_NE(onTheWay, -1);
        EXPECT_EQ(food(onTheWay).at("upid").asInt(), roll);
        EXPECT_NE(data->getComposeData(kShop, roll), nullptr);
    }
    EXPECT_EQ(data->getComposeId(kShop, {Variant(1072), Variant(1077), Variant(1071)}), -1);
    EXPECT_GT(food(4425).at("lv").asList().at(0).asMap().at("sp").asInt(), 0);
    EXPECT_NE(data->getComposeData(kShop, 4425), nullptr);
    // The keep-warm tray takes the rolls, the warm sake and the dessert.
    const VariantList& taken = data->getEquipmentData(kShop, 2026)->at("cids").asList();
    for (int id : {4416, 4417, 4418, 1082, 1079})
        EXPECT_NE(std::find(taken.begin(), taken.end(), Variant(id)), taken.end()) << id;

    // The chapters give what their tutorials use; each tutorial has its keys in order.
    struct Tutorial {
        int chapter;
        std::vector<int> owned;
        std::vector<std::string> keys;
    };
    const Tutorial tutorials[] = {
        {1, {1071, 1072, 1077, 2027}, {"1",  "2",  "3",  "4",    "5",  "6",    "7",  "7_1",
                                       "8",  "9",  "10", "11",   "12", "12_1", "13", "14",
                                       "15", "16", "17", "17_1", "18", "19",   "20"}},
        {3, {1080, 2028}, {"1", "2", "3", "4", "5"}},
        {8, {}, {"1", "2", "3", "4", "5", "6", "6_1", "7", "8"}},
    };
    for (const Tutorial& t : tutorials) {
        SCOPED_TRACE(t.chapter);
        const VariantMap* chapter = data->getChapterData(kShop, t.chapter);
        ASSERT_NE(chapter, nullptr);
        if (!t.owned.empty()) {
            const VariantList& unlock = chapter->at("unlock").asList();
            for (int id : t.owned)
                EXPECT_NE(std::find(unlock.begin(), unlock.end(), Variant(id)), unlock.end()) << id;
        }
        const VariantMap* guide = data->getGuideDatabyId(kShop, t.chapter);
        ASSERT_NE(guide, nullptr);
        const VariantList& steps = guide->at("substep").asList();
        ASSERT_EQ(steps.size(), t.keys.size());
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i].asMap().at("event").asString(),
                      "Gt4_" + std::to_string(t.chapter) + "_" + t.keys[i]);
    }
    EXPECT_EQ(data->getChapterData(kShop, 1)->at("req").asList().size(), 1u);
    EXPECT_EQ(data->getChapterData(kShop, 1)->at("req").asList().at(0).asMap().at("id").asInt(), 4416);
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
