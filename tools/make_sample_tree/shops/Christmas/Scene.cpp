#include <string>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/14/";

}  // namespace

// The shelf runs along the bottom with the red-wine cups and the candy machine beside it; the plates and
// the oven stand above it, below the customers' drop areas (from y 435), the trash at the bottom right.
// Each anchor is the lower-left corner of its machine. The gold bar's stars are the event's own pictures.
void describeChristmasScene(Shop& shop) {
    shop.picture("AllRes/Picture/Christmas/Chm102.png", 40, 40);
    shop.picture("AllRes/Picture/Christmas/Chm103.png", 40, 40);
    LevelScene scene;
    scene.key = "Scene/Christmas/Christmas.csb";
    scene.rootName = "Christmas";
    scene.operation = {node("ChmAccessories_Node").at(10, 10), node("ChmRedWineMachine_Node").at(580, 10),
                       node("ChmCandyMachine_Node").at(850, 10), node("ChmSlaver_Node").at(10, 190),
                       node("ChmOven_Node").at(1150, 200)};
    bottomRightTrash(shop, scene, kGameshop, "Chm1.png", "Chm3.png");
    scene.codeSheets = {"AllRes/Picture/Christmas/14/Christmas14.plist"};
    levelScene(shop, scene);
    shop.sound("voice/Trash", 0.5);
    shop.sound("voice/Time_Over", 0.5);
}

}  // namespace sample_tree
