#include <string>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";

}  // namespace

// The shelf runs along the bottom with the tea pots beside it; the plates, the wok and the meat-bun maker
// stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeChineseScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/ChineseFood/ChineseFoodScene.csb";
    scene.rootName = "ChineseFoodScene";
    scene.operation = {node("ChFoodAccessories_Node").at(10, 10), node("ChSlaver_Node").at(330, 190),
                       node("ChFryingPan_Node").at(700, 180), node("ChMeatClipBuns_Node").at(1000, 190),
                       node("ChTeaTable_Node").at(950, 10)};
    bottomRightTrash(shop, scene, kGameshop, "chfequ7.png", "chfequ6.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
