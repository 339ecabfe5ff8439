/*
 * Describes the red-wine dispenser: its equipment row, a layout of three cups and the two
 * ingredients it works with. The ingredients form a chain on the same station, the pouring wine
 * 1285 leading to the full glass 1286 through its next id.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"

namespace sample_tree {

namespace {

constexpr int kWine = 1285;
constexpr int kFullGlass = 1286;
constexpr int kCups = 3;

// The cups in a row, each under its flow; the cup skeleton is the western restaurant's first red-wine one.
Layout dispenserLayout() {
    const double column = 80.0;
    // The middle of cup n's column, 40, 120 and 200 for the three cups. Flow, cup and box share
    // it, which keeps each flow straight above its cup.
    auto x = [column](int n) { return column * (n - 1) + column / 2; };
    LayoutNode root = node("ChmRedWineMachine").size(column * kCups, 200);
    root.children(slots(kCups, [&](int n) { return node(slotName("Flow_Node%d", n)).at(x(n), 170); }));
    root.children(slots(kCups, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    root.children(slots(kCups, [&](int n) {
        return panel(slotName("Collision_Panel%d", n), column - 10, 130).at(x(n) - column / 2 + 5, 10);
    }));
    Layout layout;
    layout.key = "Scene/Christmas/ChmRedWineMachine/ChmRedWineMachine.csb";
    layout.root = root;
    return layout;
}

}  // namespace

void describeChristmasRedWine(Shop& shop) {
    shop.equipment({kChristmasRedWine,
                    "Red-wine dispenser",
                    shop.textBlock() + 73,
                    "红酒机",
                    {{2, 2, 0, 0, 0}, {3, 2, 800, 3, 20}, {4, 3, 1600, 6, 40}}});
    shop.layout(dispenserLayout());
    // The wine pours in the cup; the full glass is what customers take.
    const std::string pouring = "chm" + std::to_string(kWine) + ".png";
    // Touch is 0 while the wine pours, as with the roasts that are still in the oven; the full
    // glass below has 2, like a roast that is done.
    Shop::Ingredient wine{kWine,
                          "Pouring red wine",
                          shop.textBlock() + 21,
                          "倒红酒",
                          kChristmasRedWine,
                          0,
                          {pouring, pouring, pouring},
                          {0, 0, 0},
                          50,
                          90};
    wine.wait = 6;
    // This must stay the id of the glass registered below, or the pouring would lead to a food
    // this station does not describe.
    wine.next = kFullGlass;
    shop.ingredient(wine);
    const std::string full = "chm" + std::to_string(kFullGlass) + ".png";
    Shop::Ingredient glass{kFullGlass,
                           "Red wine",
                           shop.textBlock() + 22,
                           "红酒",
                           kChristmasRedWine,
                           2,
                           {full, full, full},
                           {6, 7, 8},
                           50,
                           90};
    // The glass has no wait and is given no next id here, so unlike a done roast it does not go on
    // to a spoilt stage.
    glass.wait = std::nullopt;
    shop.ingredient(glass);
    shop.sound("voice/Infused_red_wine", 1.6);
    shop.sound("voice/Pickup_wine", 0.5);
}

}  // namespace sample_tree
