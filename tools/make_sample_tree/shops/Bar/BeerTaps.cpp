/*
 * States the bar's beer taps: the machine's levels, one layout with three taps, and two foods, the
 * filling glass and the full one it turns into. Positions across derive from column(), so a tap's
 * lock, cup, particles and hit panel stay in line.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/7/";
const char* const kGameshop = "AllRes/Picture/Gameshop/7/";
const double kColumn = 100.0;

double column(int n) {
    // The centre of column n, counted from 1: 50, 150 and 250 in a layout 300 wide.
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// Three taps side by side, whatever the level; the level's "num" unlocks the first of them.
void describeBarBeerTaps(Shop& shop) {
    shop.equipment({kBeerTaps,
                    "Beer taps",
                    shop.textBlock() + kBarMachineTexts + 1,
                    "啤酒机",
                    {{0, 1, 0, 0, 0}, {1, 2, 900, 3, 20}, {2, 3, 1800, 6, 40}}});
    // Gives bar11.png, bar12.png and bar13.png the same size; the layout below names just
    // bar11.png.
    for (int level = 0; level < 3; ++level)
        shop.picture(kMaterial + std::string("bar") + std::to_string(11 + level) + ".png", 60, 90);
    Layout layout;
    layout.key = "Scene/BarScene/BarBeerMachine/BarBeerMachine.csb";
    std::vector<LayoutNode> taps;
    for (int n = 1; n <= 3; ++n) {
        taps.push_back(
            image(slotName("Lock_Image%d", n), std::string(kGameshop) + "TapLock.png").at(column(n), 60));
        taps.push_back(
            image(slotName("Cup_Image%d", n), std::string(kMaterial) + "bar11.png").at(column(n), 60));
        taps.push_back(
            particle(slotName("Foam_Particle%d", n), "Particle/BeerFoam.plist", -1).at(column(n), 100));
        taps.push_back(
            particle(slotName("Flow_Particle%d", n), "Particle/BeerFlow.plist", -1).at(column(n), 140));
        // 90 wide and set half of that left of the centre, at 5, 105 and 205, which leaves 10
        // between neighbours.
        taps.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 150).at(column(n) - 45, 5));
    }
    layout.root = node("BarBeerMachine").size(kColumn * 3, 200).children(taps);
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "TapLock.png", 60, 60);
    // The beer fills at its tap, then the full glass is dragged to the customers.
    Shop::Ingredient beer = {
        kBeer, "Beer", barFoodText(shop, kBeer), "啤酒", kBeerTaps, 1, {"bar1150.png"}, {3, 4, 5}, 60, 90};
    beer.wait = 2;
    // Writes "upid" 1151 on the filling glass; the full glass keeps next at -1 and so ends the
    // chain.
    beer.next = kFullBeer;
    shop.ingredient(beer);
    shop.ingredient({kFullBeer,
                     "Glass of beer",
                     barFoodText(shop, kFullBeer),
                     "一杯啤酒",
                     kBeerTaps,
                     2,
                     {"bar1151.png"},
                     {6, 7, 8},
                     60,
                     90});
    // The ice machine also states "voice/foodripe1" with this length; the map keeps one entry, so
    // the two must agree.
    for (const char* sound : {"voice/foodripe1", "voice/In_Plate", "voice/beer_pickup"})
        shop.sound(sound, 0.5);
    shop.sound("voice/Add_Cola", 1.6);
}

}  // namespace sample_tree
