#include <string>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom with the tea pots beside it; the plates, the wok and the meat-bun maker
// stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeChineseScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("chfequ6.png"), 120, 40);
    shop.picture(gameshop("chfequ7.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/ChineseFood/ChineseFoodScene.csb";
    scene.rootName = "ChineseFoodScene";
    scene.operation = {node("ChFoodAccessories_Node").at(10, 10),
                       node("ChSlaver_Node").at(330, 190),
                       node("ChFryingPan_Node").at(700, 180),
                       node("ChMeatClipBuns_Node").at(1000, 190),
                       node("ChTeaTable_Node").at(950, 10),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("chfequ6.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
