#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/9/";

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// The toppings a plate takes, in the order the raw pizza's layout draws them over the base.
const int kToppings[] = {1192, 1193, 1194, 1195, 1196, 1197, 1198};

struct Pizza {
    int id;
    const char* name;
    std::vector<int> foods;  // the base first
};

// What the oven bakes of a plate; the tutorials bake and keep warm the salami pizza.
const Pizza kPizzas[] = {
    {4646, "Salami pizza", {kDoughBase, 1198}},
    {4647, "Sausage pizza", {kDoughBase, 1192, 1193, 1197}},
    {4648, "Ham pizza", {kDoughBase, 1194, 1195, 1196}},
};

Json drawn(const std::string& piece, int x, int y, int width, int height) {
    Json levels = Json::array();
    for (int level = 0; level < 3; ++level)
        levels.push(
            Json::object({{"pic", Json::array({Json::object(
                                      {{"pn", piece}, {"x", x}, {"y", y}, {"w", width}, {"h", height}})})}}));
    return levels;
}

// The raw pizza: the dough base and every topping, each where it lies on the base, the same at every level.
Json rawPizza() {
    Json items = Json::array();
    items.push(Json::object({{"itemid", kDoughBase}, {"lv", drawn("pizzabase", 0, 0, 120, 60)}}));
    int y = 5;
    for (int topping : kToppings) {
        items.push(Json::object(
            {{"itemid", topping}, {"lv", drawn("pizzatop" + std::to_string(topping), 30, y, 60, 30)}}));
        y = y % 25 + 5;
    }
    return Json::object({{"mid", kRawPizza}, {"mw", 120}, {"mh", 60}, {"items", items}});
}

}  // namespace

// Two plates in a row, each with its lock, its anchor and its hit panel; a plate shows the raw pizza's
// layout with what it holds until the oven takes it.
void describePizzaPlates(Shop& shop) {
    const int text = shop.textBlock() + kPizzaMachineTexts;
    plateStation(shop, kPizzaPlates, "Plates", text + 1, "盘子", {1, 2, 2});
    Layout layout = plateLayout(
        {"Scene/Pizza/PizzaSlaver/PizzaSlaver.csb", "PizzaSlaver", 2, "", gameshop("PlateLock.png"), 150.0});
    // A picture that cannot be drawn shows the common sheet's empty one.
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("PlateLock.png"), 90, 90);
    shop.picture(gameshop("pizzabase.png"), 120, 60);
    for (int topping : kToppings)
        shop.picture(gameshop("pizzatop" + std::to_string(topping) + ".png"), 60, 30);

    shop.ingredient({kDoughBase,
                     "Dough base",
                     pizzaFoodText(shop, kDoughBase),
                     "饼底",
                     kPizzaPlates,
                     0,
                     {"pizza1201.png", "pizza1201.png", "pizza1201.png"},
                     {0, 0, 0},
                     120,
                     60});
    // The raw pizza bakes in the oven ("wt" less the oven's "time"); each dish then burns if it stays.
    shop.row(
        "food",
        Json::object({{"sid", shop.id()}, {"ID", kRawPizza}, {"did", kPizzaOven}, {"ct", 2}, {"wt", 16}}));
    shop.pictureLayout(rawPizza());
    // Burnt in the oven: thrown away, it is priced by what it was made of.
    shop.ingredient({kBurntPizza,
                     "Burnt pizza",
                     shop.textBlock() + kPizzaDishTexts,
                     "烤焦的披萨",
                     kPizzaOven,
                     2,
                     {"pizza4704.png", "pizza4704.png", "pizza4704.png"},
                     {0, 0, 0},
                     120,
                     100});
    for (const Pizza& pizza : kPizzas) {
        shop.row(
            "food",
            Json::object({{"sid", shop.id()}, {"ID", pizza.id}, {"did", kPizzaOven}, {"ct", 2}, {"wt", 20}}));
        plateDish(shop, pizza.id, pizza.foods, 0);
    }
    for (const char* sound : {"voice/Food_Drop", "voice/Pick_up"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
