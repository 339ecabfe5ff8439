/*
 * Turns a table of foods into the rules that drive the bar's shelf. The item builders fill in
 * sounds and flags, barRules gathers the results with the layout's names, and the constructor
 * passes them to SupplyShelf; init adds just the shop and chapter.
 */
#include "restaurants/bar/BarAccessories.h"

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "level/machines/LockedShelf.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/7/";

ShelfItem item(int number, int foodId, int firstPicture, float scale) {
    ShelfItem item = levelItem(number, foodId, kPictures + std::string("bar"), firstPicture);
    item.scales = {scale};
    item.pickSound = "voice/Food_Click";
    item.givenBackGone = true;
    item.giveBackSound = "voice/Drop";
    return item;
}

ShelfItem bottle(int number, int foodId, int firstPicture, int shadow) {
    // Builds on item and then overwrites parts of it, so the lines below must follow this call;
    // the give-back sound is kept as item set it.
    ShelfItem bottle = item(number, foodId, firstPicture, 1.0f);
    bottle.pickSound = "voice/Click_Bottle";
    bottle.leaves = true;
    bottle.useSound = "voice/Drop";
    bottle.givenBackGone = false;
    // A shadow of 2 gives "Shadow_Image2", which belongs to bottle 8.
    bottle.shadow = "Shadow_Image" + std::to_string(shadow);
    return bottle;
}

ShelfRules barRules() {
    ShelfRules rules = lockedShelfRules("Scene/BarScene/BarAccessories/BarAccessories.csb", "Material_Panel");
    rules.shadowPanel = "Shadow_Panel";
    rules.answersImages = true;
    rules.items = {
        item(1, 1154, 24, 0.6f), item(2, 1157, 37, 0.6f), item(3, 1155, 31, 0.6f),
        item(4, 1153, 27, 0.6f), item(5, 1156, 34, 0.6f), item(6, 1152, 21, 0.6f),
        bottle(7, 1159, 91, 1),  bottle(8, 1158, 97, 2),  bottle(9, 1160, 94, 3),
    };
    return rules;
}

}  // namespace

BarAccessories* BarAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<BarAccessories>(
        [=](BarAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

BarAccessories::BarAccessories() : SupplyShelf(barRules()) {}

bool BarAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
