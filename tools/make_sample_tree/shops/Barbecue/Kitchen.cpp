#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/KitchenRows.h"

namespace sample_tree {

namespace {

// The wine the dispenser pours and the glass its full cup carries; the grill pan's and the skillet's
// stages from the raw meat a shelf tap puts in to the burnt one; a corn cob seared on the grill pan and
// handed on to the skillet, where it is buttered and burns.
const std::vector<KitchenFood> kFoods = {
    {1241, "Red wine", "红酒", kWineMachine, 0, 8, 1242},
    {1242, "Glass of red wine", "一杯红酒", kWineMachine, 2, std::nullopt, -1},
    {1251, "Raw skewer", "生肉串", kGrillPan, 0, 6, kGrilledMeat},
    {kGrilledMeat, "Grilled skewer", "烤肉串", kGrillPan, 2, 8, 1253},
    {1253, "Burnt skewer", "烤焦的肉串", kGrillPan, 2, std::nullopt, -1},
    {1255, "Raw sausage", "生香肠", kSkillet, 0, 6, kFriedMeat},
    {kFriedMeat, "Fried sausage", "煎香肠", kSkillet, 2, 8, 1257},
    {1257, "Burnt sausage", "煎焦的香肠", kSkillet, 2, std::nullopt, -1},
    {1258, "Raw corn cob", "生玉米棒", kGrillPan, 0, 4, 1259},
    {1259, "Seared corn cob", "烤过的玉米棒", kSkillet, 2, 6, 1260},
    {1260, "Buttered corn cob", "黄油玉米棒", kSkillet, 2, 8, 1261},
    {1261, "Burnt corn cob", "烤焦的玉米棒", kSkillet, 2, std::nullopt, -1},
};

}  // namespace

void describeBarbecueKitchen(Shop& shop) {
    kitchenFoods(shop, kFoods, "bbc", foodText, 80, 60);
    shop.equipment(
        kitchenMachine(shop, kWineMachine, "Wine dispenser", "红酒机", kMachineTexts + 2, {1, 2, 3}));
    shop.equipment(kitchenMachine(shop, kGrillPan, "Grill pan", "烤盘", kMachineTexts + 3, {2, 3, 4}));
    shop.equipment(kitchenMachine(shop, kSkillet, "Skillet", "平底锅", kMachineTexts + 4, {2, 3, 4}));
    // The tray keeps the pans' finished meat warm.
    shop.equipment(kitchenMachine(shop, kKeepHot, "Keep-warm tray", "保温盘", kMachineTexts + 5, {1, 2, 3}),
                   {kGrilledMeat, kFriedMeat});
}

}  // namespace sample_tree
