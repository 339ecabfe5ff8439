#include "restaurants/india/IndiaAccessories.h"

#include <string>

#include "engine/base/Ref.h"
#include "level/machines/LockedShelf.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/12/";

// Item number from 1 with its pictures of levels 0, 1 and 2 ("indo<first>.png" on); without a first
// picture the item is always offered in the layout's own picture.
ShelfItem item(int number, int foodId, int first) {
    ShelfItem item = levelItem(number, foodId, kPictures + std::string("indo"), first);
    if (first <= 0) {
        item.looks.clear();
        item.always = true;
    }
    item.pickSound = "voice/Food_Drop";
    item.giveBackSound = "voice/Drop";
    return item;
}

ShelfRules indianRules() {
    ShelfRules rules = lockedShelfRules("Scene/India/IndiaAccessories/IndiaAccessories.csb", "");
    rules.answersImages = true;
    rules.items = {item(1, 1263, 11), item(2, 1264, 1), item(3, 1265, 8),  item(4, 1266, 14),
                   item(5, 1269, 17), item(6, 1273, 4), item(7, 1277, 26), item(8, 1262, 0)};
    return rules;
}

}  // namespace

IndiaAccessories* IndiaAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<IndiaAccessories>(
        [=](IndiaAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

IndiaAccessories::IndiaAccessories() : SupplyShelf(indianRules()) {}

bool IndiaAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
