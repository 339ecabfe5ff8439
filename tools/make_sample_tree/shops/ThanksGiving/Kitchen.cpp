#include <optional>
#include <string>

#include "Shop.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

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

// The juice the dispenser pours and the cup its full cup carries; the frying pan's stages from the corn a
// shelf tap puts in to the burnt one; the oven's from the raw turkey to the roast one.
const Food kFoods[] = {
    {1205, "Pumpkin juice", "南瓜汁", kJuiceMachine, 0, 8, 1206},
    {1206, "Cup of pumpkin juice", "一杯南瓜汁", kJuiceMachine, 2, std::nullopt, -1},
    {1208, "Corn in the pan", "锅里的玉米", kFrypan, 0, 6, kFriedCorn},
    {kFriedCorn, "Fried corn", "煎玉米", kFrypan, 2, 8, 1210},
    {1210, "Burnt corn", "煎焦的玉米", kFrypan, 2, std::nullopt, -1},
    {1214, "Raw turkey", "生火鸡", kOven, 0, 10, kRoastTurkey},
    {kRoastTurkey, "Roast turkey", "烤火鸡", kOven, 2, std::nullopt, -1},
};

Shop::Equipment machine(const Shop& shop, int id, const char* name, const char* chinese, int text,
                        const int (&slots)[3]) {
    Shop::Equipment equipment;
    equipment.id = id;
    equipment.name = name;
    equipment.chinese = chinese;
    equipment.text = shop.textBlock() + kMachineTexts + text;
    for (int level = 0; level < 3; ++level)
        equipment.levels.push_back({level, slots[level], 800 * level, 3 * level, 20 * level});
    return equipment;
}

}  // namespace

void describeThanksGivingKitchen(Shop& shop) {
    for (const Food& food : kFoods) {
        const std::string picture = "ths" + std::to_string(food.id) + ".png";
        Shop::Ingredient row = {food.id,
                                food.name,
                                thanksFoodText(shop, food.id),
                                food.chinese,
                                food.station,
                                food.touch,
                                {picture},
                                {5, 6, 7},
                                80,
                                60};
        row.wait = food.wait;
        row.next = food.next;
        shop.ingredient(row);
    }
    shop.equipment(machine(shop, kJuiceMachine, "Juice dispenser", "果汁机", 1, {1, 2, 3}));
    shop.equipment(machine(shop, kFrypan, "Frying pan", "煎锅", 2, {2, 3, 4}));
    shop.equipment(machine(shop, kOven, "Oven", "烤箱", 3, {1, 2, 3}));
    // The tray keeps the fried corn and the roast turkey warm.
    shop.equipment(machine(shop, kKeepHot, "Keep-warm tray", "保温盘", 4, {1, 2, 3}),
                   {kFriedCorn, kRoastTurkey});
}

}  // namespace sample_tree
