#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/4/";
const int kStations = 2027;

// A dish of the recipe book: its picture and the ingredients it is made of (two to five).
struct Dish {
    int id;
    const char* name;
    const char* chinese;
    const char* picture;
    std::vector<int> ingredients;
};

// Rice 1072, seaweed 1070, tuna 1071, egg 1073, shrimp 1074, cucumber 1075, avocado 1076, salmon 1077,
// roe 1078. None of these lists is one a station already knows, so laying them still makes what it made.
const Dish kDishes[] = {
    {4380, "Rice ball", "饭团", "ssf34.png", {1070, 1072}},
    {4381, "Roe boat", "鱼子军舰", "ssf37.png", {1070, 1072, 1078}},
    {4382, "Tuna maki", "金枪鱼细卷", "ssf35.png", {1070, 1072, 1071}},
    {4383, "Egg nigiri", "玉子寿司", "ssf33.png", {1070, 1072, 1073}},
    {4384, "Shrimp roll", "虾卷", "ssf38.png", {1070, 1072, 1074, 1076}},
    {4385, "Rainbow roll", "彩虹卷", "ssf30.png", {1070, 1072, 1077, 1071, 1076}},
    {4386, "California roll", "加州卷", "ssf31.png", {1070, 1072, 1075, 1076, 1078}},
    {4387, "Salmon avocado roll", "三文鱼牛油果卷", "ssf36.png", {1070, 1072, 1077, 1076}},
    {4388, "Egg shrimp roll", "玉子虾卷", "ssf32.png", {1072, 1073, 1074}},
};

}  // namespace

void describeSushiDishes(Shop& shop) {
    int text = shop.textBlock() + 80;
    for (const Dish& dish : kDishes) {
        // Not sold or upgraded: the menus leave it out.
        shop.row("food", Json::object({{"sid", shop.id()},
                                       {"ID", dish.id},
                                       {"name", dish.name},
                                       {"key", "text" + std::to_string(text)},
                                       {"plv", 1},
                                       {"did", kStations},
                                       {"sflag", 0}}));
        shop.text(text, dish.chinese, dish.name);
        shop.row("confihecheng",
                 Json::object(
                     {{"sid", shop.id()}, {"psid", dish.id}, {"hecheng", Json::numbers(dish.ingredients)}}));
        shop.picture(kGameshop + std::string(dish.picture), 120, 90);
        ++text;
    }
}

}  // namespace sample_tree
