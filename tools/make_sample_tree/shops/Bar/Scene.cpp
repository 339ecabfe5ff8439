#include <string>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/7/";

}  // namespace

// The shelf runs along the bottom with the mixer beside it; the plate, the beer taps and the ice machine
// stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeBarScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/BarScene/BarScene.csb";
    scene.rootName = "BarScene";
    scene.operation = {node("BarAccessories_Node").at(10, 10), node("BarIceMachine_Node").at(1150, 190),
                       node("BarBeerMachine_Node").at(700, 190), node("BarSlaver_Node").at(330, 190),
                       node("BarWineMachine_Node").at(950, 10)};
    bottomRightTrash(shop, scene, kGameshop, "bar5.png", "bar6.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
