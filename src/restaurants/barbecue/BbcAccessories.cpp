/*
 * Turns a table of seven foods into a working shelf: item describes one food, barbecueRules
 * gathers them over the layout, and the constructor hands the result to SupplyShelf, whose
 * initShelf does the set-up.
 */
#include "restaurants/barbecue/BbcAccessories.h"

#include <string>

#include "engine/base/Ref.h"
#include "level/machines/LockedShelf.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/11/";

// Food n of the shelf from 1, with its pictures of levels 0, 1 and 2 ("bbc<first>.png" on).
ShelfItem item(int number, int foodId, int first) {
    // The std::string is needed here, since two plain character pointers can't be joined with +.
    ShelfItem item = levelItem(number, foodId, kPictures + std::string("bbc"), first);
    item.scales = {0.6f};
    item.pickSound = "voice/Food_Click";
    item.useSound = "voice/Drop";
    item.givenBackGone = true;
    item.giveBackSound = "voice/Food_Drop";
    return item;
}

ShelfRules barbecueRules() {
    ShelfRules rules =
        lockedShelfRules("Scene/BbcScene/BbcAccessories/BbcAccessories.csb", "OriginMaterial_Panel");
    rules.answersImages = true;
    // The last number starts a run of three pictures, so item(1, 1245, 178) covers bbc178 to
    // bbc180; keep the runs apart when adding a food.
    rules.items = {item(1, 1245, 178), item(2, 1246, 199), item(3, 1247, 189), item(4, 1248, 185),
                   item(5, 1249, 203), item(6, 1250, 208), item(7, 1254, 194)};
    return rules;
}

}  // namespace

BbcAccessories* BbcAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<BbcAccessories>(
        [=](BbcAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

BbcAccessories::BbcAccessories() : SupplyShelf(barbecueRules()) {}

bool BbcAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
