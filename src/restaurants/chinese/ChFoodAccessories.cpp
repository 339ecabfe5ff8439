/*
 * Builds the table of nine supply items and leaves showing, picking and giving back to
 * SupplyShelf. Each row starts as a levelItem and is then adjusted by item(); init only forwards
 * to initShelf.
 */
#include "restaurants/chinese/ChFoodAccessories.h"

#include <string>

#include "engine/base/Ref.h"
#include "level/machines/LockedShelf.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/10/chmaterial";

// Item number from 1 with its pictures of levels 0, 1 and 2 ("chmaterial<first>.png" on); without a first
// picture the item is always offered in the layout's own picture.
ShelfItem item(int number, int foodId, int first) {
    ShelfItem item = levelItem(number, foodId, kPictures, first);
    item.layoutScale = true;
    // The pictures levelItem prepared are dropped here, since a first number of 0 names no real
    // picture. Only 1223 comes this way.
    if (first <= 0) {
        item.looks.clear();
        item.always = true;
    }
    item.pickSound = "voice/Food_Click";
    item.giveBackSound = "voice/Drop";
    return item;
}

ShelfRules chineseRules() {
    ShelfRules rules = lockedShelfRules("Scene/ChineseFood/ChFoodAccessories/ChFoodAccessories.csb", "");
    rules.answersImages = true;
    // The last number starts a run of three pictures, so 1227 uses 19 to 21. A new row needs a run
    // that overlaps none of these.
    rules.items = {item(1, 1227, 19), item(2, 1228, 29), item(3, 1229, 13),
                   item(4, 1224, 16), item(5, 1225, 32), item(6, 1226, 26),
                   item(7, 1230, 35), item(8, 1234, 22), item(9, 1223, 0)};
    return rules;
}

}  // namespace

ChFoodAccessories* ChFoodAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<ChFoodAccessories>(
        [=](ChFoodAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

ChFoodAccessories::ChFoodAccessories() : SupplyShelf(chineseRules()) {}

bool ChFoodAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
