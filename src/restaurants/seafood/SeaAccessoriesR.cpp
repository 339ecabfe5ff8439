/*
 * Describes a SupplyShelf of three picture foods and forwards the scene's touches and returns to
 * it; all that sets this shelf apart is the rules value given to the constructor.
 */
#include "restaurants/seafood/SeaAccessoriesR.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "restaurants/seafood/SeaShelfItems.h"

namespace {

ShelfRules rightRules() {
    ShelfRules rules;
    rules.layout = "Scene/SeaFood/SeaAccessoriesR/SeaAccessoriesR.csb";
    // The scene's pickGate names 1091, 1095 and 1099 in steps Gt5_1_2, Gt5_14_2 and Gt5_10_2, so
    // an id changed here has to change there too.
    rules.items = {seaPicture(1, 1091, 144, {0.6f, 0.6f, 0.6f}, "voice/Food_Click"),
                   seaPicture(2, 1095, 32, {0.55f, 0.55f, 0.55f}, "voice/Food_Click"),
                   seaPicture(3, 1099, 41, {0.6f, 0.6f, 0.6f}, "voice/Food_Click")};
    return rules;
}

}  // namespace

SeaAccessoriesR* SeaAccessoriesR::create(int shopId, int chapterId) {
    return engine::createAndInitWith<SeaAccessoriesR>(
        [=](SeaAccessoriesR& shelf) { return shelf.init(shopId, chapterId); });
}

SeaAccessoriesR::SeaAccessoriesR() : SupplyShelf(rightRules()) {}

bool SeaAccessoriesR::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

bool SeaAccessoriesR::touchMaterial(int item) {
    return pickItem(item);
}

void SeaAccessoriesR::fallingToSeaAccessoriesR(engine::ImageView* dragged, int item) {
    flyBackToItem(dragged, item);
}
