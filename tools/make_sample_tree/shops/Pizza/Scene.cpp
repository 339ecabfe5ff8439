#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Pizza/PizzaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/9/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom; the keep-warm tray, the plates, the oven and the cola taps stand in a
// row above it, below the customers' drop areas (from y 435), the trash at the bottom right. Each anchor
// is the lower-left corner of its machine.
void describePizzaScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("pizza30.png"), 120, 40);
    shop.picture(gameshop("pizza30_0.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/Pizza/PizzaScene.csb";
    scene.rootName = "PizzaScene";
    scene.operation = {node("PizzaColaMachine_Node").at(1230, 190),
                       node("PizzaOven_Node").at(690, 190),
                       node("PizzaKeepHot_Node").at(10, 190),
                       node("PizzaAccessories_Node").at(10, 10),
                       node("PizzaSlaver_Node").at(350, 190),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("pizza30.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
