#include <string>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/8/";

}  // namespace

// The shelf runs along the bottom; the keep-warm tray, the plates, the fryer, the oven and the tea maker
// stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeCakeScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/CakeScene/CakeScene.csb";
    scene.rootName = "CakeScene";
    scene.operation = {node("CakeAccessories_Node").at(10, 10), node("CakeKeepHot_Node").at(10, 190),
                       node("CakeSlaver_Node").at(330, 190),    node("CakeFryPot_Node").at(790, 190),
                       node("CakeOven_Node").at(1010, 190),     node("CakeTeaTable_Node").at(1230, 190)};
    bottomRightTrash(shop, scene, kGameshop, "cake80.png", "cake79.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
