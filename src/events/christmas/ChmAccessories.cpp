/*
 * Configures SupplyShelf as the Christmas shelf through a rules table and leaves the behaviour to
 * that base. The table is passed in by the constructor, so it is in place before create calls
 * init.
 */
#include "events/christmas/ChmAccessories.h"

#include <string>

#include "engine/base/Ref.h"

namespace {

// Food n of the shelf from 1: four toppings for the plates, then the two roasts a tap sends to the oven.
ShelfItem item(int number, int foodId) {
    ShelfItem item = ShelfItem::numbered(number, foodId);
    item.pickSound = "voice/Food_Click";
    item.useSound = "voice/Drop";
    item.givenBackGone = true;
    return item;
}

ShelfRules christmasRules() {
    ShelfRules rules;
    rules.layout = "Scene/Christmas/ChmAccessories/ChmAccessories.csb";
    rules.itemPanel = "Material_Panel";
    rules.collisionPanel = "Collision_Panel";
    rules.cover.clear();
    rules.alwaysOffered = true;
    rules.answersImages = true;
    // Each pair is the place on the shelf and the food id, and the ids have a gap: place 6 is
    // 1296, not 1293. Ids 1292 and 1296 are also the keys of ChmOven's picture table, so change
    // them together.
    rules.items = {item(1, 1288), item(2, 1289), item(3, 1290), item(4, 1291), item(5, 1292), item(6, 1296)};
    return rules;
}

}  // namespace

ChmAccessories* ChmAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<ChmAccessories>(
        [=](ChmAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

ChmAccessories::ChmAccessories() : SupplyShelf(christmasRules()) {}

bool ChmAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
