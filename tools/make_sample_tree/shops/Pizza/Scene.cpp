#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Pizza/PizzaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/9/";

}  // namespace

// The shelf runs along the bottom; the keep-warm tray, the plates, the oven and the cola taps stand in a
// row above it, below the customers' drop areas (from y 435), the trash at the bottom right. Each anchor
// is the lower-left corner of its machine.
void describePizzaScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/Pizza/PizzaScene.csb";
    scene.rootName = "PizzaScene";
    scene.operation = {node("PizzaColaMachine_Node").at(1230, 190), node("PizzaOven_Node").at(690, 190),
                       node("PizzaKeepHot_Node").at(10, 190), node("PizzaAccessories_Node").at(10, 10),
                       node("PizzaSlaver_Node").at(350, 190)};
    bottomRightTrash(shop, scene, kGameshop, "pizza30_0.png", "pizza30.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
