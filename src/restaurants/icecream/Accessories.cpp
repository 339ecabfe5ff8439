/*
 * Describes four toppings as ShelfItems and gives them to the SupplyShelf base, which does the
 * picking and the flight back; the methods here only pass on the slot.
 */
#include "restaurants/icecream/Accessories.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

ShelfItem topping(int slot, int foodId) {
    ShelfItem item;
    item.node = "Material_Image%d";
    item.foodId = foodId;
    // Each slot uses three consecutive pictures, starting at ic64: slot 0 gets ic64 to ic66 and
    // slot 3 gets ic73 to ic75. A fourth level would run into the next slot's pictures.
    for (int level = 0; level < 3; ++level)
        item.looks.push_back("AllRes/Picture/Material/2/ic" + std::to_string(64 + 3 * slot + level) + ".png");
    item.scales = {0.70f, 0.66f, 0.62f};
    return item;
}

ShelfRules toppingRules() {
    ShelfRules rules;
    rules.layout = "Scene/IceCream/Accessories/Accessories.csb";
    rules.keepsIdWhenUnowned = true;
    rules.items = {topping(0, 1034), topping(1, 1035), topping(2, 1036), topping(3, 1037)};
    return rules;
}

}  // namespace

Accessories* Accessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<Accessories>(
        [=](Accessories& shelf) { return shelf.init(shopId, chapterId); });
}

Accessories::Accessories() : SupplyShelf(toppingRules()) {}

bool Accessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

bool Accessories::touchMaterial(int slot) {
    return pickItem(slot);
}

void Accessories::fallingToAccessories(engine::ImageView* dragged, int slot) {
    flyBackToItem(dragged, slot);
}
