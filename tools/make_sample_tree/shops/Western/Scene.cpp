#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/3/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The counter holds the ingredient shelf, the raw chicken and the salad machine at the bottom; the
// machines stand in a row above it, below the customers' drop areas (from y 435), with the red-wine
// pourer and the trash in front at the bottom right. Each node is the lower-left corner of its machine.
void describeWesternScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("wf123.png"), 120, 40);
    shop.picture(gameshop("wf124.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/WesternFood/WesternFoodScene.csb";
    scene.rootName = "WesternFoodScene";
    scene.operateBg = {node("Accessories_Node").at(20, 10), node("ChickenOrigin_Node").at(640, 10),
                       node("SaladMachine_Node").at(800, 10)};
    scene.operation = {image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("wf123.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10),
                       node("RedWineMachine_Node").at(1000, 10),
                       node("SaladSlaver_Node").at(10, 190),
                       node("WesternSlaver_Node").at(410, 190),
                       node("WestFryingPan_Node").at(860, 180),
                       node("ChickenOven_Node").at(1130, 190)};
    levelScene(shop, scene);
}

}  // namespace sample_tree
