/*
 * Describes the station where dishes are put together: a row of four plates with their touch
 * boxes, and the dishes that can be made on them. The foods come from elsewhere, the bases from
 * the oven's done stages and the toppings from the shelf, and are tied to the dishes by id alone.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/14/";
constexpr int kPlates = 4;
constexpr double kColumn = 130.0;

struct Dish {
    int id;
    std::vector<int> foods;  // the base first
};

// A roast and its toppings; 5022 grows from either of its two-part dishes.
const Dish kDishes[] = {
    {5020, {1294, 1290}},
    {5021, {1294, 1291}},
    {5022, {1294, 1290, 1291}},
    {5023, {1298, 1288}},
};

}  // namespace

void describeChristmasPlates(Shop& shop) {
    plateStation(shop, kChristmasPlates, "Plates", shop.textBlock() + 70, "餐盘", {2, 3, 4});
    const std::string plate = std::string(kGameshop) + "ChmPlate.png";
    std::vector<LayoutNode> nodes;
    for (LayoutNode& picture : slots(kPlates, [&](int n) {
             return image(slotName("PlateImage%d", n), plate)
                 .at(kColumn * (n - 1) + kColumn / 2, 50)
                 .child(node(slotName("FoodNode%d", n)).at(60, 40));
         }))
        nodes.push_back(picture);
    // A second pass, so that all the boxes follow all the plate pictures in the root's child list.
    for (LayoutNode& box : slots(kPlates, [&](int n) {
             return panel(slotName("Collision_Panel%d", n), kColumn - 10, 110).at(kColumn * (n - 1) + 5, 5);
         }))
        nodes.push_back(box);
    Layout layout;
    layout.key = "Scene/Christmas/ChmSlaver/ChmSlaver.csb";
    layout.root = node("ChmSlaver").size(kColumn * kPlates, 120).children(nodes);
    shop.layout(layout);
    shop.picture(plate, 120, 80);
    // Dish 5023, for example, is 1298, the done ham, as its base with 1288, the cranberry, on top.
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kChristmasPlates);
    for (const char* sound : {"voice/Food_Click", "voice/Food_Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
