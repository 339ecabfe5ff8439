#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/7/";
const char* const kGameshop = "AllRes/Picture/Gameshop/7/";

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

}  // namespace

// One layout for every level: the machine's picture (by level, from code), five portions in a row and the
// cover with its eight lights, which slides aside when a batch is ready; one hit panel over all portions.
void describeBarIceMachine(Shop& shop) {
    shop.equipment({kIceMachine,
                    "Ice machine",
                    shop.textBlock() + kBarMachineTexts + 2,
                    "制冰机",
                    {{0, 5, 0, 0, 0}, {1, 5, 900, 3, 20}, {2, 5, 1800, 6, 40}, {3, 5, 2700, 9, 60}}});
    for (int level = 0; level < 4; ++level)
        shop.picture(kMaterial + std::string("bar") + std::to_string(61 + level) + ".png", 200, 180);
    Layout layout;
    layout.key = "Scene/BarScene/BarIceMachine/BarIceMachine.csb";
    std::vector<LayoutNode> portions = slots(5, [](int n) {
        return image(slotName("Ice_Image%d", n), gameshop("bar1161.png")).at(20 + 32 * (n - 1), 40);
    });
    std::vector<LayoutNode> lights = slots(8, [](int n) {
        return image(slotName("Light_Image%d", n), gameshop("IceLight.png")).at(10 + 12 * (n - 1), 90);
    });
    layout.root =
        node("BarIceMachine")
            .size(200, 200)
            .children({image("MachineImage", kMaterial + std::string("bar61.png")).at(100, 100),
                       panel("Ice_Panel", 170, 80).at(15, 10).children(portions),
                       image("Cover_Image", gameshop("IceCover.png")).at(80.15, 45.03).children(lights),
                       panel("Collision_Panel", 180, 120).at(10, 5)});
    shop.layout(layout);
    shop.picture(gameshop("IceLight.png"), 10, 10);
    shop.picture(gameshop("IceCover.png"), 110, 100);
    // A batch of five portions takes the ice's "wt" less the level's "time"; the mixer takes them.
    Shop::Ingredient ice = {
        kIce, "Ice", barFoodText(shop, kIce), "冰块", kIceMachine, 2, {"bar1161.png"}, {1, 1, 1}, 30, 30};
    ice.wait = 6;
    shop.ingredient(ice);
    for (const char* sound : {"voice/foodripe1", "voice/Ice_pickup"}) shop.sound(sound, 0.5);
    shop.sound("voice/Roast_Turkey", 2.0);
}

}  // namespace sample_tree
