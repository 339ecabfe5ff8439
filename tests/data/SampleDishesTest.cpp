/*
 * Checks that the sample data of restaurant 1 agrees with itself: its layouts, its dish table and
 * the level lists of its raw foods. The fixture loads the samples and then the restaurant's
 * layouts into a shared data pointer. A test that draws first registers a sprite frame for each
 * picture name found in the layouts and then sets the levels of the owned foods, both before it
 * asks for a picture. The price test needs just the owned levels.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <set>
#include <string>

#include "DishesFixture.h"
#include "data/DataManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

constexpr int kHamburger = 1;
constexpr int kGenericBurgerPlate = 4001;

class SampleDishesTest : public DishesTest {
protected:
    void SetUp() override {
        DishesTest::SetUp();
        data = loadSamples();
        data->readFromPsdFile(kHamburger);
    }

    // Every picture the restaurant's file names, as a sprite frame among the shared materials.
    void shipEveryPiece() {
        rapidjson::Document doc;
        doc.Parse(FileUtils::getInstance()->getStringFromFile("Data/1/1.json").c_str());
        // The fatal assertion returns from this helper alone; the calling test carries on, with no
        // frame registered.
        ASSERT_TRUE(doc.IsArray());
        std::set<std::string> names;
        collect(data->analypsdconfigData(doc), names);
        for (const std::string& name : names) frame("AllRes/Picture/Material/1/" + name + ".png", 10, 10);
    }

    // Recurses through lists and maps alike. It calls both asList and asMap on whatever it meets,
    // so it relies on the one that does not fit coming back empty, which also ends the recursion
    // at a string or number. The set reduces a picture named several times to one entry.
    static void collect(const Variant& value, std::set<std::string>& names) {
        for (const Variant& element : value.asList()) collect(element, names);
        for (const auto& [key, member] : value.asMap()) {
            if (key == "pn") names.insert(member.asString());
            collect(member, names);
        }
    }

    // Every raw food of the restaurant at one level.
    void ownEverythingAt(int level) {
        std::vector<std::pair<int, int>> levels;
        for (const Variant& id : *data->getShopFoodDataByid(kHamburger))
            levels.emplace_back(id.asInt(), level);
        own(kHamburger, levels);
    }

    std::vector<int> dishes() {
        std::vector<int> ids;
        for (const Variant& row : *data->getTableDatabyName("confihecheng")) {
            if (row.asMap().at("sid").asInt() == kHamburger) ids.push_back(row.asMap().at("psid").asInt());
        }
        return ids;
    }

    DataManager* data = nullptr;
};

}  // namespace

TEST_F(SampleDishesTest, EveryHamburgerDishIsDrawnAtEveryLevelOfItsFoods) {
    shipEveryPiece();
    ASSERT_FALSE(dishes().empty());
    for (int level : {0, 1, 2}) {
        ownEverythingAt(level);
        for (int dish : dishes()) {
            SCOPED_TRACE("dish " + std::to_string(dish) + " at level " + std::to_string(level));
            ImageView* picture = data->generateimgbyid(kHamburger, dish);
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->getChildren().empty());
        }
    }
}

TEST_F(SampleDishesTest, EachLayoutDrawsTheFoodsOfItsDishAndTheGenericPlateTakesThemAll) {
    shipEveryPiece();
    ownEverythingAt(0);
    rapidjson::Document doc;
    doc.Parse(FileUtils::getInstance()->getStringFromFile("Data/1/1.json").c_str());
    const Variant layouts = data->analypsdconfigData(doc);
    std::set<int> plateItems;
    for (const Variant& value : layouts.asList()) {
        const VariantMap& layout = value.asMap();
        const int mid = layout.at("mid").asInt();
        std::set<int> items;
        for (const Variant& item : layout.at("items").asList()) {
            const int food = item.asMap().at("itemid").asInt();
            items.insert(food);
            SCOPED_TRACE("layout " + std::to_string(mid) + " item " + std::to_string(food));
            // Levels are counted on the raw food, so the item's id is first traced back to its
            // origin material.
            const VariantMap* row =
                data->getFoodData(kHamburger, data->getOriginMaterialId(kHamburger, food));
            ASSERT_NE(row, nullptr);
            // One drawing per level the raw food can be owned at.
            EXPECT_EQ(item.asMap().at("lv").asList().size(), row->at("lv").asList().size());
        }
        // The generic plate is left out of the dish comparison below; its items are kept to show
        // after the loop that its layout was met.
        if (mid == kGenericBurgerPlate) {
            plateItems = items;
            continue;
        }
        const VariantMap* dish = data->getComposeData(kHamburger, mid);
        ASSERT_NE(dish, nullptr) << "layout " << mid << " draws no dish";
        // Both sides are sets, so order and repeated ids do not count, but a part missing on
        // either side does.
        std::set<int> pieces;
        for (const Variant& piece : dish->at("hecheng").asList()) pieces.insert(piece.asInt());
        EXPECT_EQ(items, pieces) << "layout " << mid;
    }
    ASSERT_FALSE(plateItems.empty());

    // A plate with a bun and cheese makes no dish yet: the generic plate shows just those two.
    VariantList bunAndCheese{1000, 1003};
    // The picture below shows an unfinished plate only while these two foods match no dish, for
    // which getComposeId gives -1.
    ASSERT_EQ(data->getComposeId(kHamburger, bunAndCheese), -1);
    ImageView* plate = data->generateimgbyIdVec(kHamburger, kGenericBurgerPlate, bunAndCheese, true);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getChildren().size(), 3u);  // the bun's two halves and the cheese
}

TEST_F(SampleDishesTest, TheTutorialsFirstOrderIsPricedFromItsRawFoods) {
    ownEverythingAt(0);
    // Burger 4002 is a bun and a half-cooked patty (raw patty 1002); the cola 1013 is poured from 1021.
    const int burger = data->getFoodData(1, 1000)->at("lv").asList()[0].asMap().at("sp").asInt() +
                       data->getFoodData(1, 1002)->at("lv").asList()[0].asMap().at("sp").asInt();
    EXPECT_EQ(data->getMaterialCost(kHamburger, 4002), burger);
    EXPECT_EQ(data->getMaterialCost(kHamburger, 1013),
              data->getFoodData(1, 1021)->at("lv").asList()[0].asMap().at("sp").asInt());
}
