/*
 * Builds the JSON picture layout of a generic plate dish, one item per food with three identical
 * levels.
 */
#include "shops/GenericPlate.h"

namespace sample_tree {

Json genericPlate(int id, const std::vector<int>& foods, const std::function<bool(int food)>& isBase,
                  const std::function<std::string(int food)>& pictureOf) {
    Json items = Json::array();
    int y = 0;
    for (int food : foods) {
        const bool base = isBase(food);
        Json levels = Json::array();
        for (int level = 0; level < 3; ++level)
            levels.push(Json::object({{"pic", Json::array({Json::object({{"pn", pictureOf(food)},
                                                                         {"x", base ? 0 : 30},
                                                                         {"y", base ? 0 : y},
                                                                         {"w", base ? 120 : 60},
                                                                         {"h", base ? 60 : 30}})})}}));
        items.push(Json::object({{"itemid", food}, {"lv", levels}}));
        // Only toppings move the step on: y runs 0, 5, 10 up to 30, then returns to 5, since 30 %
        // 30 + 5 is 5. At 30 a topping 30 high still ends within the plate's 60.
        if (!base) y = y % 30 + 5;
    }
    return Json::object({{"mid", id}, {"mw", 120}, {"mh", 60}, {"items", items}});
}

}  // namespace sample_tree
