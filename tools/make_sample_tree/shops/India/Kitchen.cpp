#include <vector>

#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/KitchenRows.h"

namespace sample_tree {

namespace {

// The milk tea the taps pour and the cup a full tap carries; the curry pan's and the baking pan's stages
// from the raw food a shelf tap puts in to the burnt one; the chutney goes nowhere yet.
const std::vector<KitchenFood> kFoods = {
    {1260, "Milk tea", "奶茶", kMilkTea, 0, 8, 1261},
    {1261, "Cup of milk tea", "一杯奶茶", kMilkTea, 2, std::nullopt, -1},
    {1267, "Chutney", "酸辣酱", kIndiaPlates, 2, 0, -1},
    {1270, "Raw chicken", "生鸡肉", kCurryPan, 0, 6, kChickenCurry},
    {kChickenCurry, "Chicken curry", "咖喱鸡", kCurryPan, 2, 8, 1272},
    {1272, "Burnt chicken curry", "烧焦的咖喱鸡", kCurryPan, 2, std::nullopt, -1},
    {1274, "Raw potato", "生土豆", kCurryPan, 0, 6, kPotatoCurry},
    {kPotatoCurry, "Potato curry", "咖喱土豆", kCurryPan, 2, 8, 1276},
    {1276, "Burnt potato curry", "烧焦的咖喱土豆", kCurryPan, 2, std::nullopt, -1},
    {1278, "Raw bread", "生面饼", kBakingPan, 0, 6, kBread},
    {kBread, "Bread", "烤饼", kBakingPan, 2, 8, 1280},
    {1280, "Burnt bread", "烤焦的饼", kBakingPan, 2, std::nullopt, -1},
};

}  // namespace

void describeIndiaKitchen(Shop& shop) {
    kitchenFoods(shop, kFoods, "indo", indiaFoodText, 70, 50);
    shop.equipment(kitchenMachine(shop, kMilkTea, "Milk-tea taps", "奶茶机", kIndiaMachineTexts, {1, 2, 3}));
    shop.equipment(kitchenMachine(shop, kCurryPan, "Curry pan", "咖喱锅", kIndiaMachineTexts + 2, {3, 3, 3}));
    shop.equipment(kitchenMachine(shop, kBakingPan, "Baking pan", "烤盘", kIndiaMachineTexts + 3, {3, 3, 3}));
}

}  // namespace sample_tree
