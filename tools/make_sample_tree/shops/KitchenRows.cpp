/*
 * Turns a compact table of foods into a shop's ingredient rows and builds the record of a machine
 * with three levels. kitchenFoods registers its rows with the shop itself, while kitchenMachine
 * only reads the shop and returns the record, so the caller has to register it.
 */
#include "shops/KitchenRows.h"

namespace sample_tree {

void kitchenFoods(Shop& shop, const std::vector<KitchenFood>& foods, const std::string& prefix,
                  int (*textOf)(const Shop& shop, int foodId), int width, int height) {
    for (const KitchenFood& food : foods) {
        const std::string picture = prefix + std::to_string(food.id) + ".png";
        Shop::Ingredient row = {food.id,      food.name,    textOf(shop, food.id),
                                food.chinese, food.station, food.touch,
                                {picture},    {5, 6, 7},    width,
                                height};
        row.wait = food.wait;
        row.next = food.next;
        shop.ingredient(row);
    }
}

Shop::Equipment kitchenMachine(const Shop& shop, int id, const char* name, const char* chinese, int text,
                               const int (&slots)[3]) {
    Shop::Equipment equipment;
    equipment.id = id;
    equipment.name = name;
    equipment.chinese = chinese;
    equipment.text = shop.textBlock() + text;
    // Level 0 costs nothing; level 1 costs 800, 3 and 20, level 2 costs 1600, 6 and 40.
    for (int level = 0; level < 3; ++level)
        equipment.levels.push_back({level, slots[level], 800 * level, 3 * level, 20 * level});
    return equipment;
}

}  // namespace sample_tree
