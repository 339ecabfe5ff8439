/*
 * Describes a SupplyShelf of three foods and forwards the scene's touches and returns to it. The
 * first and last items come from seaPicture; clam is filled in by hand because its looks are
 * layouts and not pictures.
 */
#include "restaurants/seafood/SeaAccessoriesL.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "restaurants/seafood/SeaShelfItems.h"

namespace {

ShelfRules leftRules() {
    ShelfItem clam;
    clam.node = "Material_Node2";
    clam.foodId = 1085;
    clam.layoutLooks = true;
    // Levels 1 to 3 give 1085/1.csb, 1085/2.csb and 1085/3.csb; the scales list below has one
    // entry for each of these looks.
    for (int level = 1; level <= 3; ++level)
        clam.looks.push_back("GameScene/Scene/SeaFood/SeaAccessoriesL/1085/" + std::to_string(level) +
                             ".csb");
    clam.scales = {1.0f, 1.0f, 1.0f};
    clam.pickSound = "voice/bowl_pickUp";

    ShelfRules rules;
    rules.layout = "Scene/SeaFood/SeaAccessoriesL/SeaAccessoriesL.csb";
    // clam stands second, in line with its node, Material_Node2.
    rules.items = {seaPicture(1, 1086, 20, {0.65f, 0.6f, 0.65f}, "voice/asparagus_pickUp"), clam,
                   seaPicture(3, 1087, 14, {0.65f, 0.6f, 0.65f}, "voice/asparagus_pickUp")};
    return rules;
}

}  // namespace

SeaAccessoriesL* SeaAccessoriesL::create(int shopId, int chapterId) {
    return engine::createAndInitWith<SeaAccessoriesL>(
        [=](SeaAccessoriesL& shelf) { return shelf.init(shopId, chapterId); });
}

SeaAccessoriesL::SeaAccessoriesL() : SupplyShelf(leftRules()) {}

bool SeaAccessoriesL::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

bool SeaAccessoriesL::touchMaterial(int item) {
    return pickItem(item);
}

void SeaAccessoriesL::fallingToSeaAccessoriesL(engine::ImageView* dragged, int item) {
    flyBackToItem(dragged, item);
}
