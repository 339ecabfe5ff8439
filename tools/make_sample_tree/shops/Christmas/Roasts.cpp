#include <string>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"

namespace sample_tree {

namespace {

struct Stage {
    int id;
    const char* name;
    const char* chinese;
    int touch;  // "ct": 0 while it roasts, 2 once it can be taken out
    int wait;   // "wt"
    int next;   // "upid", -1 for the burnt end
};

// The turkey (1292) and the ham (1296) roast, get done and burn; the done stages are the plates' bases.
const Stage kStages[] = {
    {1293, "Roasting turkey", "烤火鸡中", 0, 10, 1294}, {1294, "Roast turkey", "烤火鸡", 2, 8, 1295},
    {1295, "Burnt turkey", "焦火鸡", 2, 0, -1},         {1297, "Roasting ham", "烤火腿中", 0, 10, 1298},
    {1298, "Roast ham", "烤火腿", 2, 8, 1299},          {1299, "Burnt ham", "焦火腿", 2, 0, -1},
};

}  // namespace

void describeChristmasRoasts(Shop& shop) {
    // The oven's row, which the roasts' stages name; its layout comes with the oven.
    shop.equipment({kChristmasOven,
                    "Roasting oven",
                    shop.textBlock() + 72,
                    "烤炉",
                    {{5, 2, 0, 0, 0}, {6, 3, 800, 3, 20}, {7, 4, 1600, 6, 40}}});
    int text = shop.textBlock() + 10;
    for (const Stage& stage : kStages) {
        const std::string picture = "chm" + std::to_string(stage.id) + ".png";
        Shop::Ingredient food{stage.id,
                              stage.name,
                              text++,
                              stage.chinese,
                              kChristmasOven,
                              stage.touch,
                              {picture, picture, picture},
                              {6, 7, 8},
                              90,
                              70};
        food.wait = stage.wait;
        food.next = stage.next;
        shop.ingredient(food);
    }
}

}  // namespace sample_tree
