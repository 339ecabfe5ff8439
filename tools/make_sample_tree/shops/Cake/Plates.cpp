#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/8/";
const double kColumn = 110.0;
const double kHeight = 160.0;

struct Dish {
    int id;
    std::vector<int> foods;  // the base first, then the foods in an order they can land in
};

// Each cake grows from the one before it by one food; the tutorial of chapter 1 serves 4593, that of
// chapter 20 4626.
const Dish kDishes[] = {
    {4590, {kWhiteBase, 1168}},       {4591, {kWhiteBase, 1173}},       {4592, {kWhiteBase, 1167}},
    {4593, {kWhiteBase, 1168, 1173}}, {4594, {kWhiteBase, 1167, 1176}}, {4595, {kWhiteBase, 1176}},
    {4596, {kWhiteBase, 1176, 1174}}, {4626, {kDarkBase, 1172}},        {4627, {kDarkBase, 1175}},
    {4628, {kDarkBase, 1175, 1174}},  {4629, {kDarkBase, 1170}},        {4630, {kDarkBase, 1171, 1169}},
    {4631, {kDarkBase, 1171}},        {4632, {kDarkBase, 1177}},
};

}  // namespace

// Four plates side by side; the level's "num" opens the first of them, the others are not drawn.
void describeCakePlates(Shop& shop) {
    plateStation(shop, kCakePlates, "Cake plates", shop.textBlock() + kCakeMachineTexts, "蛋糕盘", {2, 3, 4});
    const double width = kColumn - 10;
    auto column = [](int n) { return kColumn * (n - 1) + kColumn / 2; };
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= 4; ++n) {
        nodes.push_back(image(slotName("PlateImage%d", n), std::string(kGameshop) + "CakePlate.png")
                            .at(column(n), 30)
                            .child(node(slotName("FoodNode%d", n)).at(width / 2, 14)));
        nodes.push_back(
            panel(slotName("Collision_Panel%d", n), width, kHeight - 10).at(column(n) - width / 2, 5));
    }
    Layout layout;
    layout.key = "Scene/CakeScene/CakeSlaver/CakeSlaver.csb";
    layout.root = node("CakeSlaver").size(kColumn * 4, kHeight).children(nodes);
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "CakePlate.png", 100, 30);
    // Each base is a plate's first food, baked in the oven or fried, where it burns when it stays.
    for (int base : {kWhiteBase, kDarkBase}) {
        Shop::Ingredient food = {base,
                                 base == kWhiteBase ? "Sponge base" : "Chocolate base",
                                 cakeFoodText(shop, base),
                                 base == kWhiteBase ? "海绵蛋糕胚" : "巧克力蛋糕胚",
                                 base == kWhiteBase ? kCakeOven : kCakeFryPot,
                                 2,
                                 {"cake" + std::to_string(base) + ".png"},
                                 {2, 3, 4},
                                 100,
                                 60};
        food.wait = 8;
        food.next = base == kWhiteBase ? kBurntWhiteBase : kBurntDarkBase;
        shop.ingredient(food);
    }
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kCakePlates);
    for (const char* sound : {"voice/Food_Drop", "voice/Food_Click"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
