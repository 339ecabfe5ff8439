#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/3/";

}  // namespace

// The counter holds the ingredient shelf, the raw chicken and the salad machine at the bottom; the
// machines stand in a row above it, below the customers' drop areas (from y 435), with the red-wine
// pourer and the trash in front at the bottom right. Each node is the lower-left corner of its machine.
void describeWesternScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/WesternFood/WesternFoodScene.csb";
    scene.rootName = "WesternFoodScene";
    scene.operateBg = {node("Accessories_Node").at(20, 10), node("ChickenOrigin_Node").at(640, 10),
                       node("SaladMachine_Node").at(800, 10)};
    bottomRightTrash(shop, scene, kGameshop, "wf124.png", "wf123.png");
    scene.operation.insert(scene.operation.end(),
                           {node("RedWineMachine_Node").at(1000, 10), node("SaladSlaver_Node").at(10, 190),
                            node("WesternSlaver_Node").at(410, 190), node("WestFryingPan_Node").at(860, 180),
                            node("ChickenOven_Node").at(1130, 190)});
    levelScene(shop, scene);
}

}  // namespace sample_tree
