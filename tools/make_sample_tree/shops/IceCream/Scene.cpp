#include <string>

#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/LevelScene.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/2/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

}  // namespace

// The scene places its single machines itself (the topping shelf, the plates above it, the cream pots to
// its right and the sauce machine above them); its layout holds the pourers' two panels at the left, the
// milk teas rising to the upper right and the cones in a row beside them, and the trash at the bottom
// right. Everything stays below the customers' drop areas (from y 435) but the sauce machine's top.
void describeIceCreamScene(Shop& shop) {
    shop.picture(gameshop("Trash.png"), 110, 90);
    shop.picture(gameshop("ic62.png"), 120, 40);
    shop.picture(gameshop("ic63.png"), 120, 60);
    LevelScene scene;
    scene.key = "Scene/IceCream/IceCreamScene.csb";
    scene.rootName = "IceCreamScene";
    scene.operation = {image("Trash_Image", gameshop("Trash.png")).at(1590, 55),
                       // The lid keeps its size whichever picture it shows.
                       image("TrashCover_Image", gameshop("ic62.png")).size(120, 40).at(1590, 110),
                       panel("TrashClicked_Panel", 120, 140).at(1530, 10),
                       panel("MilkTea_Panel", 240, 300).at(20, 150),
                       panel("Cone_Panel", 330, 180).at(300, 100)};
    levelScene(shop, scene);
}

}  // namespace sample_tree
