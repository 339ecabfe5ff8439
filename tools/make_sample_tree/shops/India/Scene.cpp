#include <string>

#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/12/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom with the milk-tea taps beside it; the plates, the baking pan and the curry
// pan stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeIndiaScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("indoequi3.png"), 120, 40);
    shop.picture(gameshop("indoequi4.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/India/IndiaScene.csb";
    scene.rootName = "IndiaScene";
    scene.operation = {node("IndiaAccessories_Node").at(10, 10),
                       node("IndiaBakingPan_Node").at(800, 180),
                       node("IndiaFryingPan_Node").at(1100, 180),
                       node("IndiaMilkTea_Node").at(1000, 10),
                       node("IndiaSalver_Node").at(330, 190),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("indoequi3.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
