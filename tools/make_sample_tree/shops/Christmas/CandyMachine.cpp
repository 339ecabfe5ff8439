/*
 * Describes a machine that makes candy without any raw food: its equipment levels, a layout with
 * three slots, its animation and the candy itself. The machine's id ties the ingredient to the
 * equipment, and the slot count shapes the layout.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/14/";
// The Christmas chapters order and unlock this food by the plain number 1287, so both places
// change together.
constexpr int kCandy = 1287;
// The second number in the level rows below runs 2, 3, 3, so three slots cover the highest level.
constexpr int kSlots = 3;

}  // namespace

void describeCandyMachine(Shop& shop) {
    shop.equipment({kChristmasCandyMachine,
                    "Candy machine",
                    shop.textBlock() + 71,
                    "制糖机",
                    {{2, 2, 0, 0, 0}, {3, 3, 800, 3, 20}, {4, 3, 1600, 6, 40}}});
    const std::string candy = "chm" + std::to_string(kCandy) + ".png";
    std::vector<LayoutNode> nodes = {node("Animation_Node").at(150, 60)};
    for (int n = 1; n <= kSlots; ++n) {
        // Slot centres fall at 60, 150 and 240; the 80-wide hit panels start 40 to the left, which
        // leaves 10 between them.
        const double x = 60.0 + 90.0 * (n - 1);
        nodes.push_back(image(slotName("Material_Image%d", n), kGameshop + candy).at(x, 150).visible(false));
        nodes.push_back(panel(slotName("Collision_Panel%d", n), 80, 60).at(x - 40, 120));
        nodes.push_back(particle(slotName("Particle%d", n), "Particle/CandySparkle.plist", 0.5).at(x, 150));
    }
    Layout layout;
    layout.key = "Scene/Christmas/ChmCandyMachine/ChmCandyMachine.csb";
    layout.root = node("ChmCandyMachine").size(300, 190).children(nodes);
    shop.layout(layout);
    shop.skeleton(
        {"AllRes/Spine/zhitangji/zhitangji.json", {-80, 0, 160, 120}, {{"daiji", 1.0}, {"play", 1.5}}});
    // The machine makes it by itself; the player drags it to a customer.
    Shop::Ingredient food{kCandy,
                          "Candy",
                          shop.textBlock() + 20,
                          "糖果",
                          kChristmasCandyMachine,
                          2,
                          {candy, candy, candy},
                          {4, 5, 6},
                          60,
                          40};
    // No next food is set, so unlike fried noodles the candy has no burnt stage.
    food.wait = 8;
    shop.ingredient(food);
    shop.sound("voice/Make_Tea", 2.0);
    shop.sound("voice/foodripe1", 0.5);
    shop.sound("voice/Cup_pickUp", 0.5);
}

}  // namespace sample_tree
