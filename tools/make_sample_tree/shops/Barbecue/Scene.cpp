#include <string>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/11/";

}  // namespace

// The shelf runs along the bottom with the wine dispenser beside it; the keep-warm tray, the plates, the
// grill pan and the skillet stand in a row above it, below the customers' drop areas (from y 435), the
// trash at the bottom right. Each anchor is the lower-left corner of its machine.
void describeBarbecueScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/BbcScene/BbcScene.csb";
    scene.rootName = "BbcScene";
    scene.operation = {node("BbcAccessories_Node").at(10, 10), node("BbcFryingPan_Node").at(950, 180),
                       node("BbcKeepHot_Node").at(10, 190),    node("BbcSkillet_Node").at(1220, 180),
                       node("BbcSlaver_Node").at(330, 190),    node("BbcWineMachine_Node").at(1000, 10)};
    bottomRightTrash(shop, scene, kGameshop, "bbc64.png", "bbc63.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
