#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/5/";

}  // namespace

// The customers sit along y 435; the machines fill the two rows below them. The bottom row holds the
// shelves, the two rows of plates and the pudding maker; the row above it the crab pots, the shrimp and corn
// pans, the juice machine and the trash.
void describeSeaFoodScene(Shop& shop) {
    const std::string gameshop = kGameshop;
    for (const char* picture : {"sf100.png", "sf101.png", "sf102.png"})
        shop.picture(gameshop + picture, 80, 100);
    LevelScene scene;
    scene.key = "Scene/SeaFood/SeaFoodScene.csb";
    scene.rootName = "SeaFoodScene";
    scene.operateBg = {node("SeaAccessoriesL_Node").at(0, 10), node("SeaAccessoriesR_Node").at(300, 10)};
    scene.operation = {node("CrabSlaver_Node").at(600, 0),
                       node("ShrimpSlaver_Node").at(930, 0),
                       node("CakesMachine_Node").at(1264, 0),
                       node("CrabFryingPan_Node").at(0, 190),
                       node("ShrimpFryingPan_Node").at(380, 190),
                       node("CornFryingPan_Node").at(740, 190),
                       node("Juicer_Node").at(1100, 190),
                       image("Trash_Image", gameshop + "sf100.png").at(1624, 250),
                       image("TrashCover_Image", gameshop + "sf101.png").at(1624, 300),
                       panel("TrashClicked_Panel", 80, 140).at(1584, 190)};
    levelScene(shop, scene);
}

}  // namespace sample_tree
