#include <string>

#include "Shop.h"
#include "shops/LevelScene.h"
#include "shops/Sushi/SushiParts.h"
#include "shops/Sushi/SushiPlaces.h"

namespace sample_tree {

namespace {

using namespace sushi_places;

const char* const kGameshop = "AllRes/Picture/Gameshop/4/";

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

LayoutNode machineNode(const char* name, Point at) {
    return node(name).at(at.x, at.y);
}

}  // namespace

// The customers sit along y 435; the machines fill the rows below them: the shelf along the bottom with the
// bottle tray and the dessert shelf beside it, above it the stations, the keep-warm tray and the warmer; the
// trash and the recipe book's button on the left.
void describeSushiScene(Shop& shop) {
    LevelScene scene;
    scene.key = "Scene/SuShi/SuShiScene.csb";
    scene.rootName = "SuShiScene";
    scene.operation = {
        image("Trash_Image", gameshop("ssf56.png")).at(kTrashCentre.x, kTrashCentre.y - 10),
        image("TrashCover_Image", gameshop("ssf58.png")).at(kTrashCentre.x, kTrash.y + kTrashHeight),
        panel("TrashClicked_Panel", kTrashWidth, kTrashHeight).at(kTrash.x, kTrash.y),
        panel("MenuClicked_Panel", kMenuSize, kMenuSize)
            .at(kMenu.x, kMenu.y)
            .set("touchEnabled", true)
            .child(image("Book_Image", gameshop("ssf_book.png")).at(kMenuSize / 2, kMenuSize / 2)),
        machineNode("AlcoholMachine_Node", kWarmer),
        machineNode("AlcoholTray_Node", kBottleTray),
        machineNode("Dessert_Node", kDessert),
        machineNode("SuShiKeepHot_Node", kKeepHot),
        machineNode("SuShiSlaver_Node", kStations),
        machineNode("SuShiAccessories_Node", kShelf)};
    levelScene(shop, scene);
    shop.picture(gameshop("ssf56.png"), 110, 120);
    // The lid open while a food is over the trash, closed otherwise.
    shop.picture(gameshop("ssf57.png"), 120, 60);
    shop.picture(gameshop("ssf58.png"), 120, 40);
    shop.picture(gameshop("ssf_book.png"), 110, 110);
    shop.music(90.0);
    for (const char* sound : {"voice/Turn_Book", "voice/Trash"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
