/*
 * Sells raw chicken to the level as a one-item supply shelf: chickenRules names the layout, nodes
 * and pictures, the constructor hands that record to SupplyShelf, and init has the base build the
 * shelf.
 */
#include "restaurants/western/ChickenOrigin.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

ShelfRules chickenRules() {
    ShelfItem chicken;
    chicken.node = "Material_Image";
    chicken.foodId = 1056;
    chicken.looks = {"AllRes/Picture/Material/3/wf9.png", "AllRes/Picture/Material/3/wf10.png",
                     "AllRes/Picture/Material/3/wf11.png"};
    // Scales stand in the order of the pictures above, three of each; the third is drawn slightly
    // smaller.
    chicken.scales = {0.6f, 0.6f, 0.55f};

    ShelfRules rules;
    rules.layout = "Scene/WesternFood/ChickenOrigin/ChickenOrigin.csb";
    rules.itemPanel.clear();
    rules.coverPanel.clear();
    rules.collision = "Collision_Panel";
    rules.cover = "Cover_Image";
    rules.keepsIdWhenUnowned = true;
    rules.items = {chicken};
    return rules;
}

}  // namespace

ChickenOrigin* ChickenOrigin::create(int shopId, int chapterId) {
    return engine::createAndInitWith<ChickenOrigin>(
        [=](ChickenOrigin& shelf) { return shelf.init(shopId, chapterId); });
}

ChickenOrigin::ChickenOrigin() : SupplyShelf(chickenRules()) {}

bool ChickenOrigin::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

// With a single item no index is needed to find the landing place.
void ChickenOrigin::fallingToChickenOrigin(engine::ImageView* dragged) {
    flyBackTo(dragged, getOperateImg());
}
