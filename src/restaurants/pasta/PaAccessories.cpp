/*
 * Builds the rule table for a shelf of fourteen numbered foods and hands it to the SupplyShelf
 * base at construction. Three builders stack on each other: item() sets what every entry shares,
 * while layoutItem() and bottle() start from its result and change what differs. A change in
 * item() therefore reaches all fourteen entries unless a later builder overrides it. After
 * construction, init only forwards the shop and chapter to the base.
 */
#include "restaurants/pasta/PaAccessories.h"

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/6/";
const char* const kLayouts = "GameScene/Scene/Pasta/PaAccessories/";

ShelfItem item(int number, int foodId, std::vector<std::string> looks, float scale) {
    ShelfItem item = ShelfItem::numbered(number, foodId);
    // Looks arrive as bare file names and get the picture folder put in front: "pa19.png" becomes
    // "AllRes/Picture/Material/6/pa19.png". A full path must not come through here.
    for (const std::string& look : looks) item.looks.push_back(kPictures + look);
    item.scales = {scale};
    item.pickSound = "voice/Food_Click";
    item.givenBackGone = true;
    item.giveBackSound = "voice/Drop";
    return item;
}

// An endless item that carries a layout of its own per level.
ShelfItem layoutItem(int number, int foodId) {
    // Passes no looks, because item() would put the picture folder before them; the layout paths
    // are appended afterwards instead.
    ShelfItem carried = item(number, foodId, {}, 1.0f);
    carried.node = "Material_Node" + std::to_string(number);
    carried.layoutLooks = true;
    // Food 1126 gets the paths ending in "1126/1.csb", "1126/2.csb" and "1126/3.csb", in level
    // order.
    for (int level = 1; level <= 3; ++level)
        carried.looks.push_back(kLayouts + std::to_string(foodId) + "/" + std::to_string(level) + ".csb");
    return carried;
}

ShelfItem bottle(int number, int foodId, std::vector<std::string> looks) {
    ShelfItem bottle = item(number, foodId, std::move(looks), 0.54f);
    bottle.pickSound = "voice/pickup_bottle";
    bottle.leaves = true;
    bottle.useSound = "voice/Drop";
    // Overrides the true that item() set; the give-back sound from item() stays.
    bottle.givenBackGone = false;
    return bottle;
}

ShelfRules pastaRules() {
    ShelfRules rules;
    rules.layout = "Scene/Pasta/PaAccessories/PaAccessories.csb";
    rules.itemPanel = "OriginalMaterial_Panel";
    rules.collisionPanel = "Collision_Panel";
    rules.cover.clear();
    rules.unownedWithoutSaveRow = true;
    rules.items = {
        item(1, 1130, {"pa19.png", "pa20.png", "pa21.png"}, 0.8f),
        item(2, 1131, {"pa16.png", "pa17.png", "pa18.png"}, 0.8f),
        item(3, 1132, {"pa10.png", "pa11.png", "pa12.png"}, 0.8f),
        item(4, 1133, {"pa13.png", "pa14.png", "pa15.png"}, 0.8f),
        item(5, 1134, {"pa52.png", "pa53.png", "pa54.png"}, 0.6f),
        item(6, 1138, {"pa49.png", "pa50.png", "pa51.png"}, 0.6f),
        item(7, 1142, {"pa46.png", "pa47.png", "pa48.png"}, 0.6f),
        layoutItem(8, 1126),
        layoutItem(9, 1127),
        layoutItem(10, 1128),
        layoutItem(11, 1129),
        bottle(12, 1123, {"pa34.png", "pa35.png", "pa36.png"}),
        bottle(13, 1124, {"pa37.png", "pa38.png", "pa39.png"}),
        bottle(14, 1125, {"pa40.png", "pa41.png", "pa42.png"}),
    };
    return rules;
}

}  // namespace

PaAccessories* PaAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<PaAccessories>(
        [=](PaAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

PaAccessories::PaAccessories() : SupplyShelf(pastaRules()) {}

bool PaAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
