/*
 * Describes the cake maker of the pasta restaurant: its equipment levels, pictures, layouts,
 * sounds and the cake it makes. makerLayout supplies the parts common to the layouts, and
 * timedMachine receives two builders that start from it, one for the bare machine and one that
 * adds the cakes lying in its slots. The cake is registered separately and tied to the maker by
 * its station.
 */
#include <string>

#include "Shop.h"
#include "shops/Pasta/PastaParts.h"
#include "shops/TimedMachine.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/6/";
// The body, the bar and the hit panel are all placed from this width, which equals that of the
// machine's picture registered below.
const double kWidth = 210.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// The maker's body, its one bar and its one hit panel; every layout has them.
Layout makerLayout(const std::string& rootName) {
    // The root name differs between the layouts, so it is the one thing passed in. The hit panel
    // is 10 narrower than the root and starts at 5, which leaves an equal margin on both sides.
    Layout layout;
    layout.root = node(rootName)
                      .size(kWidth, 170)
                      .children({image("Machine_Image", gameshop("CakeMachine.png")).at(kWidth / 2, 80),
                                 LayoutNode("LoadingBar", "Make_LoadingBar")
                                     .image(gameshop("CakeBar.png"))
                                     .set("percent", 0)
                                     .at(kWidth / 2, 155),
                                 panel("Collision_Panel", kWidth - 10, 130).at(5, 10)});
    return layout;
}

}  // namespace

void describePastaCakeMachine(Shop& shop) {
    // Each level lists its time, slots, gold, diamonds and experience. Level 0 costs nothing; the
    // slots grow from 3 to 6 at level 1 and stay at 6 at level 2, where only the time still rises.
    const Shop::Equipment maker = {kPastaCakeMaker,
                                   "Cake maker",
                                   shop.textBlock() + 75,
                                   "蛋糕机",
                                   {{2, 3, 0, 0, 0}, {3, 6, 800, 3, 20}, {4, 6, 1600, 6, 40}}};
    shop.picture(gameshop("CakeMachine.png"), 210, 150);
    shop.picture(gameshop("CakeBar.png"), 160, 16);
    // The finished cakes by the maker's level, the cake's level and the slot.
    for (int n = 58; n <= 63; ++n) shop.picture(gameshop("pa" + std::to_string(n) + ".png"), 60, 45);
    timedMachine(
        shop, maker, "Scene/Pasta/PaCakeMachine/PaCakeMachine%d.csb",
        [] { return makerLayout("PaCakeMachine0"); },
        [](int level, int slots) {
            // Number 0 belongs to the bare layout, so level 0 uses "PaCakeMachine1" and level 2
            // "PaCakeMachine3".
            Layout layout = makerLayout("PaCakeMachine" + std::to_string(level + 1));
            // Two rows of three.
            layout.root.children(sample_tree::slots(slots, [](int n) {
                // Slots fill the lower row first: slot 1 stands at (40, 45), slot 3 at (170, 45)
                // and slot 4 at (40, 100). With three slots the upper row stays empty. Each cake
                // starts hidden, as a new maker holds none.
                return image(slotName("Material_Image%d", n), gameshop("pa59.png"))
                    .at(40 + 65 * ((n - 1) % 3), 45 + 55 * ((n - 1) / 3))
                    .visible(false);
            }));
            return layout;
        });
    // The maker makes it by itself; the player drags it to a customer.
    Shop::Ingredient cake = {1122,
                             "Cake",
                             shop.textBlock() + 76,
                             "蛋糕",
                             kPastaCakeMaker,
                             2,
                             {"pa1122_1.png", "pa1122_2.png", "pa1122_3.png"},
                             {6, 7, 8},
                             60,
                             45};
    // The wait has to be set before the ingredient is handed to the shop.
    cake.wait = 12;
    shop.ingredient(cake);
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/foodripe1", 0.5);
    shop.sound("voice/Takeup_Cake", 0.5);
}

}  // namespace sample_tree
