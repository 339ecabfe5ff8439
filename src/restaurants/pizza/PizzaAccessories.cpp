/*
 * Describes the pizza shop's supply shelf as data: a table of nine foods, each with its pictures
 * and one sound, that the generic shelf works from. The constructor hands the rules over first;
 * init then only passes the shop and chapter on.
 */
#include "restaurants/pizza/PizzaAccessories.h"

#include <string>

#include "engine/base/Ref.h"
#include "level/machines/LockedShelf.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/9/";

// Item number from 1, its food, its level-0 picture "pizza<first>.png" (the next two for levels 1 and 2)
// and the sound of its group.
ShelfItem item(int number, int foodId, int first, const char* sound) {
    // The first number stands for three pictures: item 1 starts at 143, so its levels 0, 1 and 2
    // show pizza143, pizza144 and pizza145.
    ShelfItem item = levelItem(number, foodId, kPictures + std::string("pizza"), first);
    item.scales = {1.0f};
    item.pickSound = sound;
    item.giveBackSound = sound;
    return item;
}

ShelfRules pizzaRules() {
    const char* const plate = "voice/In_Plate";
    const char* const drop = "voice/Food_Drop";
    const char* const fry = "voice/Fry_food";
    ShelfRules rules =
        lockedShelfRules("Scene/Pizza/PizzaAccessories/PizzaAccessories.csb", "Material_Panel");
    rules.answersImages = true;
    // First numbers must stay at least three apart, or two foods would share a picture: 126 to
    // 128, then 129 to 131.
    rules.items = {item(1, 1194, 143, plate), item(2, 1195, 126, plate), item(3, 1192, 140, plate),
                   item(4, 1193, 152, plate), item(5, 1197, 137, drop),  item(6, 1198, 129, drop),
                   item(7, 1196, 133, drop),  item(8, 1199, 146, fry),   item(9, 1200, 149, fry)};
    return rules;
}

}  // namespace

PizzaAccessories* PizzaAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<PizzaAccessories>(
        [=](PizzaAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

PizzaAccessories::PizzaAccessories() : SupplyShelf(pizzaRules()) {}

bool PizzaAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}
