#include <string>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/11/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom with the wine dispenser beside it; the keep-warm tray, the plates, the
// grill pan and the skillet stand in a row above it, below the customers' drop areas (from y 435), the
// trash at the bottom right. Each anchor is the lower-left corner of its machine.
void describeBarbecueScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("bbc63.png"), 120, 40);
    shop.picture(gameshop("bbc64.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/BbcScene/BbcScene.csb";
    scene.rootName = "BbcScene";
    scene.operation = {node("BbcAccessories_Node").at(10, 10),
                       node("BbcFryingPan_Node").at(950, 180),
                       node("BbcKeepHot_Node").at(10, 190),
                       node("BbcSkillet_Node").at(1220, 180),
                       node("BbcSlaver_Node").at(330, 190),
                       node("BbcWineMachine_Node").at(1000, 10),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("bbc63.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
