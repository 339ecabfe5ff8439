#include <string>

#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/12/";

}  // namespace

// The shelf runs along the bottom with the milk-tea taps beside it; the plates, the baking pan and the curry
// pan stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeIndiaScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/India/IndiaScene.csb";
    scene.rootName = "IndiaScene";
    scene.operation = {node("IndiaAccessories_Node").at(10, 10), node("IndiaBakingPan_Node").at(800, 180),
                       node("IndiaFryingPan_Node").at(1100, 180), node("IndiaMilkTea_Node").at(1000, 10),
                       node("IndiaSalver_Node").at(330, 190)};
    bottomRightTrash(shop, scene, kGameshop, "indoequi4.png", "indoequi3.png");
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
