#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "DishesFixture.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

// Restaurant 7: foods 3 to 7 go into dishes; 20 -> 21 -> 22 is one food's raw, half and done stages; 40 and
// 41 turn into each other and 50 into itself, which the data never does.
const char* kFoods = R"([
    {"sid": 7, "ID": 3, "lv": [{"sp": 2}, {"sp": 3}]},
    {"sid": 7, "ID": 4, "lv": [{"sp": 4}, {"sp": 6}]},
    {"sid": 7, "ID": 5, "lv": [{"sp": 1}]},
    {"sid": 7, "ID": 20, "upid": 21, "lv": [{"sp": 5}, {"sp": 7}, {"sp": 9}]},
    {"sid": 7, "ID": 21, "upid": 22},
    {"sid": 7, "ID": 22},
    {"sid": 7, "ID": 30, "lv": [{"sp": 8}]},
    {"sid": 7, "ID": 40, "upid": 41},
    {"sid": 7, "ID": 41, "upid": 40},
    {"sid": 7, "ID": 50, "upid": 50},
    {"sid": 9, "ID": 1, "lv": [{"sp": 1}]}
])";

const char* kDishes = R"([
    {"sid": 7, "psid": 10, "hecheng": [3, 4]},
    {"sid": 7, "psid": 11, "hecheng": [4, 3, 3]},
    {"sid": 7, "psid": 12, "hecheng": [6, 7]},
    {"sid": 7, "psid": 13, "hecheng": [6, 7]},
    {"sid": 7, "psid": 14, "hecheng": []},
    {"sid": 7, "psid": 15, "hecheng": [1, 1, 2]},
    {"sid": 7, "psid": 16, "hecheng": [22]},
    {"sid": 7, "psid": 17, "hecheng": [22, 3]},
    {"sid": 7, "psid": 30, "hecheng": [30]},
    {"sid": 7, "psid": 60, "hecheng": [61]},
    {"sid": 7, "psid": 61, "hecheng": [60]},
    {"sid": 9, "psid": 2, "hecheng": [1]}
])";

// Dish 10 draws food 3 per level (a piece without "pn" is no piece) and food 4; 16 draws the done stage
// 22 at the level of its raw food 20; 11 names a picture nobody ships; 40 is a generic plate of 3, 4 and 5.
const char* kLayouts = R"([
    {"mid": 10, "mw": 200, "mh": 100, "items": [
        {"itemid": 3, "lv": [
            {"pic": [{"pn": "A1", "x": 10, "y": 20, "w": 50, "h": 30}, {"x": 1, "y": 1}]},
            {"pic": [{"pn": "A2", "y": 5}]}]},
        {"itemid": 4, "lv": [{"pic": [{"pn": "B1", "x": 100}]}, {"pic": [{"pn": "B1", "x": 100}]}]}]},
    {"mid": 10, "mw": 999, "mh": 999},
    {"mid": 11, "mw": 50, "mh": 50, "items": [{"itemid": 3, "lv": [{"pic": [{"pn": "Ghost"}]}]}]},
    {"mid": 16, "mw": 80, "mh": 80, "items": [{"itemid": 22, "lv": [{"pic": [{"pn": "C1"}]}, {"pic": [{"pn": "C2"}]}]}]},
    {"mid": 40, "mw": 120, "mh": 60, "items": [
        {"itemid": 3, "lv": [{"pic": [{"pn": "A1"}]}, {"pic": [{"pn": "A2"}]}]},
        {"itemid": 4, "lv": [{"pic": [{"pn": "B1"}]}, {"pic": [{"pn": "B1"}]}]},
        {"itemid": 5, "lv": [{"pic": [{"pn": "E1"}]}]}]}
])";

const std::string kShop = "AllRes/Picture/Gameshop/7/";
const std::string kMaterial = "AllRes/Picture/Material/7/";

class DishPicturesTest : public DishesTest {
protected:
    void SetUp() override {
        DishesTest::SetUp();
        writeTable("food", kFoods);
        writeTable("confihecheng", kDishes);
        writeShopFile(7, kLayouts);
        // A1 and B1 exist in the restaurant's own sheet, A2 only among the shared materials.
        frame(kShop + "A1.png", 80, 40);
        frame(kMaterial + "A1.png", 1, 1);
        frame(kMaterial + "A2.png", 60, 40);
        frame(kShop + "B1.png", 40, 40);
        frame(kShop + "C1.png", 10, 10);
        frame(kShop + "C2.png", 20, 20);
        frame(kShop + "E1.png", 30, 30);
        data = load();
        data->readFromPsdFile(7);
        own(7, {{3, 0}, {4, 0}, {5, 0}, {20, 0}});
    }

    DataManager* data = nullptr;
};

VariantList foods(std::initializer_list<int> ids) {
    VariantList list;
    for (int id : ids) list.emplace_back(id);
    return list;
}

}  // namespace

TEST_F(DishPicturesTest, AListMakesTheFirstDishWhosePiecesItHoldsWhateverTheOrder) {
    struct Case {
        std::vector<int> foods;
        int dish;
    };
    const Case cases[] = {
        {{4, 3}, 10},    {{3, 4}, 10}, {{3, 4, 4}, 11},  // same length, every piece of the row present
        {{3, 4, 5}, 11},                                 // only the row's pieces are looked for
        {{3, 5, 5}, -1},                                 // no 4
        {{3}, -1},                                       // no dish of one piece 3
        {{7, 6}, 12},                                    // two equal rows: the earlier one
        {{1, 2, 2}, 15},                                 // repeats are not counted
        {{}, 14},                                        // two empty lists
        {{22}, 16},      {{30}, 30},
    };
    for (const auto& c : cases) {
        VariantList list(c.foods.begin(), c.foods.end());
        SCOPED_TRACE(Variant(list).describe());
        EXPECT_EQ(data->getComposeId(7, list), c.dish);
    }
    EXPECT_EQ(data->getComposeData(7, 13)->at("psid").asInt(), 13);
    EXPECT_EQ(data->getComposeData(7, 99), nullptr);
    EXPECT_EQ(data->getComposeData(8, 10), nullptr);
    // A restaurant without dishes is a missing required key.
    EXPECT_THROW(data->getComposeId(8, foods({3, 4})), KeyNotFound);
}

TEST_F(DishPicturesTest, ACookedFoodComesFromTheStartOfItsChainAndALoopEnds) {
    const std::pair<int, int> cases[] = {{22, 20}, {21, 20}, {20, 20}, {30, 30}, {3, 3}, {999, 999}};
    for (const auto& [food, origin] : cases) {
        SCOPED_TRACE(food);
        EXPECT_EQ(data->getOriginMaterialId(7, food), origin);
        EXPECT_EQ(data->getOriginMaterialInner(7, food), origin);
    }
    // Loops in "upid" stop where they close; which member answers does not matter, only that it ends.
    for (int food : {40, 41}) {
        const int origin = data->getOriginMaterialInner(7, food);
        EXPECT_TRUE(origin == 40 || origin == 41) << origin;
        const int indexed = data->getOriginMaterialId(7, food);
        EXPECT_TRUE(indexed == 40 || indexed == 41) << indexed;
    }
    EXPECT_EQ(data->getOriginMaterialInner(7, 50), 50);
    EXPECT_EQ(data->getOriginMaterialId(7, 50), 50);
}

TEST_F(DishPicturesTest, ADishPictureLaysEachPieceByItsBottomLeftCornerAtTheOwnedLevel) {
    ImageView* picture = data->generateimgbyid(7, 10);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(picture->getPictureName(), "AllRes/Picture/Common/null.png");
    // The first layout of a "mid" stays.
    EXPECT_EQ(picture->getContentSize(), Size(200, 100));
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(pieceNames(picture), (std::vector<std::string>{kShop + "A1.png", kShop + "B1.png"}));

    struct Placed {
        Size size;
        Vec2 position;
    };
    // A1 takes its given size; B1 keeps its frame's, with "y" absent as 0.
    const Placed placed[] = {{Size(50, 30), Vec2(35, 35)}, {Size(40, 40), Vec2(120, 20)}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Node* piece = picture->getChildren().at(i);
        EXPECT_EQ(piece->getContentSize(), placed[i].size);
        EXPECT_EQ(piece->getPosition(), placed[i].position);
        EXPECT_EQ(piece->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }

    // One level up food 3 is drawn from the shared materials, with "x" absent as 0.
    own(7, {{3, 1}, {4, 0}});
    picture = data->generateimgbyid(7, 10);
    ASSERT_EQ(pieceNames(picture), (std::vector<std::string>{kMaterial + "A2.png", kShop + "B1.png"}));
    EXPECT_EQ(picture->getChildren().at(0)->getPosition(), Vec2(30, 25));
    // Owned past its last drawing: the last drawing.
    own(7, {{3, 5}, {4, 0}});
    EXPECT_EQ(pieceNames(data->generateimgbyid(7, 10)),
              (std::vector<std::string>{kMaterial + "A2.png", kShop + "B1.png"}));
    // No save row: level 0.
    own(7, {});
    EXPECT_EQ(pieceNames(data->generateimgbyid(7, 10)),
              (std::vector<std::string>{kShop + "A1.png", kShop + "B1.png"}));
    // A cooked stage is drawn at the level of its raw food.
    own(7, {{20, 1}});
    EXPECT_EQ(pieceNames(data->generateimgbyid(7, 16)), (std::vector<std::string>{kShop + "C2.png"}));
}

TEST_F(DishPicturesTest, WhatCannotBeDrawnGivesNoPictureAndSaysWhy) {
    struct Case {
        const char* what;
        int shop, dish;
        const char* logged;
    };
    const Case cases[] = {
        {"a dish the table does not know", 7, 99, "no dish 99"},
        {"a dish without a layout", 7, 12, "no layout of dish 12"},
        {"a piece whose picture nobody ships", 7, 11, "Ghost.png"},
        {"a restaurant whose data file is missing", 9, 2, "Data/9/9.json"},
    };
    data->readFromPsdFile(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log::startCapture();
        EXPECT_EQ(data->generateimgbyid(c.shop, c.dish), nullptr);
        const std::vector<std::string> lines = Log::stopCapture();
        bool said = false;
        for (const std::string& line : lines) said = said || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(said) << "nothing logged about " << c.logged;
    }
    // A food the player does not own makes no picture at all.
    own(7, {{3, 0}, {4, -1}});
    Log::startCapture();
    EXPECT_EQ(data->generateimgbyid(7, 10), nullptr);
    EXPECT_TRUE(Log::capturedContains("shopid =7,submaterialid = 4,noriginid = 4,nmateriallv -1 is lock"));
    Log::stopCapture();
}

TEST_F(DishPicturesTest, APlateShowsItsDishOrJustTheItemsItHolds) {
    struct Case {
        std::vector<int> foods;
        bool partial;
        std::vector<std::string> pieces;
        Size size;
    };
    const Case cases[] = {
        // A made dish shows its own layout, whatever layout was asked for.
        {{4, 3}, false, {kShop + "A1.png", kShop + "B1.png"}, Size(200, 100)},
        // Partial: the asked layout with only the listed items.
        {{4, 3}, true, {kShop + "A1.png", kShop + "B1.png"}, Size(120, 60)},
        {{3}, true, {kShop + "A1.png"}, Size(120, 60)},
        {{3, 5, 5}, false, {kShop + "A1.png", kShop + "E1.png"}, Size(120, 60)},
        // Items are matched by their own id, not by raw material.
        {{22}, true, {}, Size(120, 60)},
    };
    for (const auto& c : cases) {
        VariantList list(c.foods.begin(), c.foods.end());
        SCOPED_TRACE(Variant(list).describe() + (c.partial ? " partial" : ""));
        ImageView* picture = data->generateimgbyIdVec(7, 40, list, c.partial);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(pieceNames(picture), c.pieces);
        EXPECT_EQ(picture->getContentSize(), c.size);
    }
    EXPECT_EQ(data->generateimgbyIdVec(7, 41, foods({3}), true), nullptr);
}

TEST_F(DishPicturesTest, TheDataFileIsReadOnceAndKeepsOnlyItsTwelveKeys) {
    // Entering the restaurant again reads nothing: a changed file makes no difference.
    writeShopFile(7, "[]");
    data->readFromPsdFile(7);
    ASSERT_NE(data->generateimgbyid(7, 10), nullptr);

    rapidjson::Document doc;
    doc.Parse(R"([{"mid": 5, "name": "dropped", "mw": 1.5, "items": [{"itemid": 3, "tag": 1,
                  "lv": [{"pic": [{"pn": "A", "x": 2, "alpha": 9, "w": 3.5}], "time": 2}]}]}])");
    ASSERT_FALSE(doc.HasParseError());
    const Variant converted = data->analypsdconfigData(doc);
    const Variant expected(VariantList{VariantMap{
        {"mid", 5},
        {"mw", 1.5},
        {"items", VariantList{VariantMap{
                      {"itemid", 3},
                      {"lv", VariantList{VariantMap{
                                 {"pic", VariantList{VariantMap{{"pn", "A"}, {"x", 2}, {"w", 3.5}}}}}}}}}}}});
    EXPECT_EQ(converted, expected) << converted.describe();
}

TEST_F(DishPicturesTest, ABrokenDataFileLeavesTheRestaurantWithoutPicturesForTheRun) {
    writeShopFile(9, R"([{"mid": 2, "mw": 10, "mh": 10, )");
    data->readFromPsdFile(9);
    EXPECT_EQ(data->generateimgbyid(9, 2), nullptr);
    // Mended on disk, but not read again until the next start.
    writeShopFile(9, R"([{"mid": 2, "mw": 10, "mh": 10}])");
    data->readFromPsdFile(9);
    EXPECT_EQ(data->generateimgbyid(9, 2), nullptr);
}

TEST_F(DishPicturesTest, PricesComeFromTheRawFoodAtTheOwnedLevel) {
    own(7, {{3, 1}, {4, 0}, {20, 1}, {30, -1}});
    struct Case {
        const char* what;
        int id, owned, first;
    };
    const Case cases[] = {
        {"a dish of foods owned at levels 1 and 0", 10, 3 + 4, 2 + 4},
        {"a cooked stage", 22, 7, 5},
        {"a dish naming a cooked stage", 17, 7 + 3, 5 + 2},
        {"a dish of one food carrying its id, not owned", 30, 0, 8},
        {"a half-cooked stage", 21, 7, 5},
        {"a food without a price list", 50, 0, 0},
        {"an unknown id", 999, 0, 0},
        {"an empty dish", 14, 0, 0},
        {"two dishes made of each other", 60, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(data->getMaterialCost(7, c.id), c.owned);
        EXPECT_EQ(data->getMaterialOriginCost(7, c.id), c.first);
    }

    // Owned past the end of its price list: the top price.
    own(7, {{3, 9}});
    EXPECT_EQ(data->getMaterialCost(7, 3), 3);

    own(7, {{3, 1}, {4, 0}, {20, 2}});
    const VariantList none;
    EXPECT_EQ(data->getMaterialCostWithVec(7, &none), 0);
    const VariantList plate = foods({3, 4, 22});
    EXPECT_EQ(data->getMaterialCostWithVec(7, &plate), 3 + 4 + 9);
    // Dish ids on a plate are not opened up.
    const VariantList dish = foods({10});
    EXPECT_EQ(data->getMaterialCostWithVec(7, &dish), 0);
}
