#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Shop.h"

namespace sample_tree {

// A food of a restaurant's kitchen as its food row states it: the station that shows it ("did"), its touch
// kind ("ct"), the seconds its station works on it ("wt"; none: no "wt") and the food it turns into ("upid").
struct KitchenFood {
    int id;
    const char* name;
    const char* chinese;
    int station;
    int touch;
    std::optional<int> wait;
    int next;
};

// The food rows of a kitchen: each food's picture is "<prefix><id>.png" at every level, its prices 5, 6 and
// 7, its name's text the number textOf gives, its picture width x height.
void kitchenFoods(Shop& shop, const std::vector<KitchenFood>& foods, const std::string& prefix,
                  int (*textOf)(const Shop& shop, int foodId), int width, int height);

// A kitchen machine upgradable over three levels: its slots ("num") by level, the level's number as its
// "time", and the gold, diamonds and experience each upgrade costs. text counts from the shop's text block.
Shop::Equipment kitchenMachine(const Shop& shop, int id, const char* name, const char* chinese, int text,
                               const int (&slots)[3]);

}  // namespace sample_tree
