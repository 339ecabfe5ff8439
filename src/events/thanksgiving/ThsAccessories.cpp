/*
 * Defines the supply shelf through rules alone: the constructor passes them to SupplyShelf, and
 * create then calls init, which hands the ids to initShelf.
 */
#include "events/thanksgiving/ThsAccessories.h"

#include <string>

#include "engine/base/Ref.h"

namespace {

// Item n of the shelf from 1 and its food.
ShelfItem item(int number, int foodId) {
    // Starts from the numbered defaults and changes only what this shelf's four items share.
    ShelfItem item = ShelfItem::numbered(number, foodId);
    item.pickSound = "voice/Food_Click";
    item.givenBackGone = true;
    item.covered = false;
    return item;
}

ShelfRules thanksgivingRules() {
    ShelfRules rules;
    rules.layout = "Scene/ThanksGiving/ThsAccessories/ThsAccessories.csb";
    rules.itemPanel = "Material_Panel";
    rules.collisionPanel = "Collision_Panel";
    rules.cover.clear();
    rules.alwaysOffered = true;
    rules.answersImages = true;
    rules.items = {item(1, 1207), item(2, 1211), item(3, 1212), item(4, 1213)};
    // Needs the list set just above, as front() on an empty list is undefined; only item 1, food
    // 1207, gets this sound.
    rules.items.front().giveBackSound = "voice/In_Plate";
    return rules;
}

}  // namespace

ThsAccessories* ThsAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<ThsAccessories>(
        [=](ThsAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

ThsAccessories::ThsAccessories() : SupplyShelf(thanksgivingRules()) {}

bool ThsAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
