/*
 * Describes the pudding maker and the one food it makes. timedMachine receives the equipment, a
 * key pattern and two builders, both of which start from makerLayout; the second widens the
 * machine to its slots and adds a node for each. The pudding names kMaker as its station, which
 * links it to the equipment.
 */
#include <string>

#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"
#include "shops/TimedMachine.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/5/";
const int kMaker = 2036;
const double kSlotWidth = 100.0;

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

// The maker's body, its one bar and its one hit panel, over width points; every layout has them.
Layout makerLayout(const std::string& rootName, double width) {
    // The key stays unset here and in both builders; timedMachine is given the pattern for it.
    Layout layout;
    // Everything follows from width: at 300 the picture and bar stand at 150, and the hit panel is
    // 290 wide with a margin of 5 on either side.
    layout.root = node(rootName)
                      .size(width, 170)
                      .children({image("Machine_Image", gameshop("PuddingMaker.png")).at(width / 2, 80),
                                 LayoutNode("LoadingBar", "Make_LoadingBar")
                                     .image(gameshop("PuddingBar.png"))
                                     .set("percent", 0)
                                     .at(width / 2, 150),
                                 panel("Collision_Panel", width - 10, 120).at(5, 10)});
    return layout;
}

}  // namespace

void describePuddingMaker(Shop& shop) {
    const Shop::Equipment maker = {kMaker,
                                   "Pudding maker",
                                   shop.textBlock() + 90,
                                   "布丁机",
                                   {{2, 2, 0, 0, 0}, {3, 3, 800, 3, 20}, {4, 4, 1600, 6, 40}}};
    shop.picture(gameshop("PuddingMaker.png"), 200, 140);
    shop.picture(gameshop("PuddingBar.png"), 160, 16);
    timedMachine(
        shop, maker, "Scene/SeaFood/CakesMachine/CakesMachine%d.csb",
        [] { return makerLayout("CakesMachine0", 200); },
        [](int level, int slots) {
            // The level counts from 0 but the names from 1, as "CakesMachine0" is taken by the
            // builder above.
            Layout layout = makerLayout("CakesMachine" + std::to_string(level + 1), kSlotWidth * slots);
            // The parameter slots hides the function of that name, hence the qualified call. Zero
            // slots adds no nodes.
            layout.root.children(
                slots == 0 ? std::vector<LayoutNode>{} : sample_tree::slots(slots, [](int n) {
                    // Slot middles: 50, 150 and 250 for three slots.
                    return node(slotName("Material_Node%d", n)).at(kSlotWidth * (n - 1) + kSlotWidth / 2, 70);
                }));
            return layout;
        });
    // The maker makes it by itself; the player drags it to a customer.
    Shop::Ingredient pudding = {1088,
                                "Pudding",
                                shop.textBlock() + 91,
                                "布丁",
                                kMaker,
                                2,
                                {"sf1088_1.png", "sf1088_2.png", "sf1088_3.png"},
                                {6, 7, 8},
                                70,
                                60};
    // The wait is set by name because the braced list above stops before it.
    pudding.wait = 8;
    shop.ingredient(pudding);
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/foodripe1", 0.5);
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/Pudding_PickUp", 0.4);
}

}  // namespace sample_tree
