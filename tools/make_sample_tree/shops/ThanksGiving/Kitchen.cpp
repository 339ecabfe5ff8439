#include <vector>

#include "Shop.h"
#include "shops/KitchenRows.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

// The juice the dispenser pours and the cup its full cup carries; the frying pan's stages from the corn a
// shelf tap puts in to the burnt one; the oven's from the raw turkey to the roast one.
const std::vector<KitchenFood> kFoods = {
    {1205, "Pumpkin juice", "南瓜汁", kJuiceMachine, 0, 8, 1206},
    {1206, "Cup of pumpkin juice", "一杯南瓜汁", kJuiceMachine, 2, std::nullopt, -1},
    {1208, "Corn in the pan", "锅里的玉米", kFrypan, 0, 6, kFriedCorn},
    {kFriedCorn, "Fried corn", "煎玉米", kFrypan, 2, 8, 1210},
    {1210, "Burnt corn", "煎焦的玉米", kFrypan, 2, std::nullopt, -1},
    {1214, "Raw turkey", "生火鸡", kOven, 0, 10, kRoastTurkey},
    {kRoastTurkey, "Roast turkey", "烤火鸡", kOven, 2, std::nullopt, -1},
};

}  // namespace

void describeThanksGivingKitchen(Shop& shop) {
    kitchenFoods(shop, kFoods, "ths", thanksFoodText, 80, 60);
    shop.equipment(
        kitchenMachine(shop, kJuiceMachine, "Juice dispenser", "果汁机", kMachineTexts + 1, {1, 2, 3}));
    shop.equipment(kitchenMachine(shop, kFrypan, "Frying pan", "煎锅", kMachineTexts + 2, {2, 3, 4}));
    shop.equipment(kitchenMachine(shop, kOven, "Oven", "烤箱", kMachineTexts + 3, {1, 2, 3}));
    // The tray keeps the fried corn and the roast turkey warm.
    shop.equipment(kitchenMachine(shop, kKeepHot, "Keep-warm tray", "保温盘", kMachineTexts + 4, {1, 2, 3}),
                   {kFriedCorn, kRoastTurkey});
}

}  // namespace sample_tree
