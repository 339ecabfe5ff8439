#include <optional>
#include <string>

#include "Shop.h"
#include "shops/India/IndiaParts.h"

namespace sample_tree {

namespace {

struct Food {
    int id;
    const char* name;
    const char* chinese;
    int station;
    int touch;
    std::optional<int> wait;
    int next;
};

// The milk tea the taps pour and the cup a full tap carries; the curry pan's and the baking pan's stages
// from the raw food a shelf tap puts in to the burnt one; the chutney goes nowhere yet.
const Food kFoods[] = {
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

Shop::Equipment machine(const Shop& shop, int id, const char* name, const char* chinese, int text,
                        const int (&slots)[3]) {
    Shop::Equipment equipment;
    equipment.id = id;
    equipment.name = name;
    equipment.chinese = chinese;
    equipment.text = shop.textBlock() + kIndiaMachineTexts + text;
    for (int level = 0; level < 3; ++level)
        equipment.levels.push_back({level, slots[level], 800 * level, 3 * level, 20 * level});
    return equipment;
}

}  // namespace

void describeIndiaKitchen(Shop& shop) {
    for (const Food& food : kFoods) {
        const std::string picture = "indo" + std::to_string(food.id) + ".png";
        Shop::Ingredient row = {food.id,
                                food.name,
                                indiaFoodText(shop, food.id),
                                food.chinese,
                                food.station,
                                food.touch,
                                {picture},
                                {5, 6, 7},
                                70,
                                50};
        row.wait = food.wait;
        row.next = food.next;
        shop.ingredient(row);
    }
    shop.equipment(machine(shop, kMilkTea, "Milk-tea taps", "奶茶机", 0, {1, 2, 3}));
    shop.equipment(machine(shop, kCurryPan, "Curry pan", "咖喱锅", 2, {3, 3, 3}));
    shop.equipment(machine(shop, kBakingPan, "Baking pan", "烤盘", 3, {3, 3, 3}));
}

}  // namespace sample_tree
