#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/6/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The shelf runs along the bottom; the drain tray, the plates, the noodle pot, the cake maker and the soda
// machine stand in a row above it, below the customers' drop areas (from y 435), the trash at the bottom
// right. Each anchor is the lower-left corner of its machine.
void describePastaScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("pa128.png"), 120, 40);
    shop.picture(gameshop("pa129.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/Pasta/PastaScene.csb";
    scene.rootName = "PastaScene";
    scene.operation = {node("PaAccessories").at(10, 10),
                       node("PaWaterTrap").at(10, 190),
                       node("PaSlaver").at(330, 190),
                       node("PaFryingPan").at(760, 180),
                       node("PaCakeMachine").at(1080, 190),
                       node("PaSodaMachine").at(1300, 190),
                       image("Trash_Image", gameshop("Trash.png")).at(1580, 55),
                       image("TrashCover_Image", gameshop("pa128.png")).at(1580, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1520, 10)};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
