/*
 * Builds the table of the shelf's items and hands it to the shared SupplyShelf. Every item starts
 * from one common form, which the plate, spoon and bottle forms then adjust, so a change to the
 * common form reaches them all. The table is complete before the base is constructed; init only
 * passes the shop and chapter on.
 */
#include "restaurants/cake/CakeAccessories.h"

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "level/machines/LockedShelf.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/8/";
const char* const kLayouts = "GameScene/Scene/CakeScene/CakeAccessories/";

// The number counts from 1, as the layout's node names do, while the header counts items from 0:
// number 8 here is item 7 there.
ShelfItem item(int number, int foodId, int firstPicture, float scale) {
    ShelfItem item = levelItem(number, foodId, kPictures + std::string("cake"), firstPicture);
    item.scales = {scale};
    item.pickSound = "voice/Food_Click";
    item.givenBackGone = true;
    item.covered = number <= 7;
    return item;
}

ShelfItem plated(int number, int foodId, int firstPicture) {
    ShelfItem onPlate = item(number, foodId, firstPicture, 0.6f);
    onPlate.shadow = "Plate_Image" + std::to_string(number);
    return onPlate;
}

// An item whose layout holds a spoon: the spoon leaves, the rest of the item stays.
ShelfItem spoon(int number, int foodId) {
    // The 0 is only a filler, since the picture looks made from it are cleared below and layouts
    // take their place.
    ShelfItem carried = item(number, foodId, 0, 0.51f);
    carried.node = "Material_Node" + std::to_string(number);
    carried.looks.clear();
    // Looks go in level order: food 1167 gets "1167/1.csb", "1167/2.csb" and "1167/3.csb" under
    // the layout folder.
    for (int level = 1; level <= 3; ++level)
        carried.looks.push_back(kLayouts + std::to_string(foodId) + "/" + std::to_string(level) + ".csb");
    carried.layoutLooks = true;
    // Undoes the common form's true: the item stays on the shelf and is where a food given back
    // flies.
    carried.givenBackGone = false;
    carried.leavingPart = "Spoon_Image";
    return carried;
}

ShelfItem bottle(int number, int foodId, int firstPicture) {
    ShelfItem bottle = item(number, foodId, firstPicture, 0.5f);
    bottle.pickSound = "voice/pickup_bottle";
    // The whole bottle leaves, so it names no leaving part as a spoon item does.
    bottle.leaves = true;
    bottle.useSound = "voice/Drop";
    bottle.givenBackGone = false;
    return bottle;
}

ShelfRules cakeRules() {
    ShelfRules rules =
        lockedShelfRules("Scene/CakeScene/CakeAccessories/CakeAccessories.csb", "Material_Panel");
    rules.shadowPanel = "Plate_Panel";
    rules.lockedLooksBuilt = true;
    rules.items = {
        plated(1, 1173, 109),  plated(2, 1176, 121),    plated(3, 1174, 100),    plated(4, 1175, 124),
        plated(5, 1177, 89),   item(6, 1178, 67, 1.2f), item(7, 1182, 71, 1.2f), spoon(8, 1167),
        spoon(9, 1169),        spoon(10, 1168),         bottle(11, 1170, 86),    bottle(12, 1171, 106),
        bottle(13, 1172, 103),
    };
    return rules;
}

}  // namespace

CakeAccessories* CakeAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<CakeAccessories>(
        [=](CakeAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

CakeAccessories::CakeAccessories() : SupplyShelf(cakeRules()) {}

bool CakeAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
