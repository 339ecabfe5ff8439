#include <string>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/8/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom; the keep-warm tray, the plates, the fryer, the oven and the tea maker
// stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeCakeScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("cake79.png"), 120, 40);
    shop.picture(gameshop("cake80.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/CakeScene/CakeScene.csb";
    scene.rootName = "CakeScene";
    scene.operation = {node("CakeAccessories_Node").at(10, 10),
                       node("CakeKeepHot_Node").at(10, 190),
                       node("CakeSlaver_Node").at(330, 190),
                       node("CakeFryPot_Node").at(790, 190),
                       node("CakeOven_Node").at(1010, 190),
                       node("CakeTeaTable_Node").at(1230, 190),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("cake79.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
