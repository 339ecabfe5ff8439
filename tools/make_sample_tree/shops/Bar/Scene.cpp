#include <string>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/7/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom with the mixer beside it; the plate, the beer taps and the ice machine
// stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine.
void describeBarScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("bar5.png"), 120, 60);
    shop.picture(gameshop("bar6.png"), 120, 40);
    LevelScene scene;
    scene.key = "Scene/BarScene/BarScene.csb";
    scene.rootName = "BarScene";
    scene.operation = {node("BarAccessories_Node").at(10, 10),
                       node("BarIceMachine_Node").at(1150, 190),
                       node("BarBeerMachine_Node").at(700, 190),
                       node("BarSlaver_Node").at(330, 190),
                       node("BarWineMachine_Node").at(950, 10),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("bar6.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
