/*
 * Describes the western restaurant by handing one Shop to each part in turn, with scene and levels
 * before the machines.
 */
#include "Shop.h"
#include "shops/Shops.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

void describeWestern(Shop& shop) {
    describeWesternScene(shop);
    describeWesternLevels(shop);
    shop.music(90.0);
    describeWesternShelves(shop);
    describeWesternPlates(shop);
    describeWesternRedWine(shop);
    describeSteakPan(shop);
    describeChickenOven(shop);
    describeSalad(shop);
}

}  // namespace sample_tree
