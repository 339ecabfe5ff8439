#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/6/";

}  // namespace

// The shelf runs along the bottom; the drain tray, the plates, the noodle pot, the cake maker and the soda
// machine stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom
// right. Each anchor is the lower-left corner of its machine.
void describePastaScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/Pasta/PastaScene.csb";
    scene.rootName = "PastaScene";
    scene.operation = {node("PaAccessories").at(10, 10),    node("PaWaterTrap").at(10, 190),
                       node("PaSlaver").at(330, 190),       node("PaFryingPan").at(760, 180),
                       node("PaCakeMachine").at(1080, 190), node("PaSodaMachine").at(1300, 190)};
    bottomRightTrash(shop, scene, kGameshop, "pa129.png", "pa128.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
