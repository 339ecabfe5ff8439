/*
 * Runs a limited stock of one food, whose portions are lifted, then either used up or returned,
 * all by index through the base shelf.
 */
#include "restaurants/sushi/Dessert.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

ShelfRules dessertRules() {
    ShelfRules rules;
    // The number is the owned level plus one, so level 2 loads Dessert3.csb and an unowned shelf
    // Dessert0.csb.
    rules.stock.layout = "Scene/SuShi/Dessert/Dessert%d.csb";
    rules.stock.item = "DessertImage%d";
    rules.stock.foodId = 1079;
    rules.stock.pickSound = "voice/Takeup_Cake";
    return rules;
}

}  // namespace

Dessert* Dessert::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<Dessert>(
        [=](Dessert& shelf) { return shelf.init(shopId, chapterId, equipmentId); });
}

Dessert::Dessert() : SupplyShelf(dessertRules()) {}

bool Dessert::init(int shopId, int chapterId, int equipmentId) {
    return initStock(shopId, chapterId, equipmentId);
}

void Dessert::touchMaterial(int index) {
    liftPortion(index);
}

// Final for the level: call it only once the dessert has been taken, otherwise use
// fallingToMachine.
void Dessert::removeMaterial(int index) {
    usePortion(index);
}

void Dessert::fallingToMachine(engine::ImageView* dragged, int index) {
    returnPortion(dragged, index);
}
