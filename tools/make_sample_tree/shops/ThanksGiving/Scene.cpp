#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/13/";

}  // namespace

// The shelf runs along the bottom with the juice dispenser beside it; the keep-warm tray, the plates, the
// frying pan and the oven stand in a row above it, below the customers' drop areas (from y 435), the trash
// at the bottom right. Each anchor is the lower-left corner of its machine. The gold bar's stars are the
// event's own pictures.
void describeThanksGivingScene(Shop& shop) {
    shop.picture("AllRes/Picture/ThankGiving/Thg33.png", 40, 40);
    shop.picture("AllRes/Picture/ThankGiving/Thg34.png", 40, 40);
    LevelScene scene;
    scene.key = "Scene/ThanksGiving/ThanksGiving.csb";
    scene.rootName = "ThanksGiving";
    scene.operation = {node("ThsAccessories_Node").at(10, 10), node("ThsFrypan_Node").at(950, 180),
                       node("ThsJuice_Node").at(460, 10),      node("ThsKeepHot_Node").at(10, 190),
                       node("ThsOven_Node").at(1220, 180),     node("ThsSlaver_Node").at(330, 190)};
    bottomRightTrash(shop, scene, kGameshop, "ths6.png", "ths5.png");
    scene.codeSheets = {"AllRes/Picture/ThankGiving/13/ThankGiving13.plist"};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
}

}  // namespace sample_tree
