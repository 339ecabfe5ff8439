/*
 * Fills one Shop with the ice-cream restaurant through six part functions in turn, the music added
 * after the scene.
 */
#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/Shops.h"

namespace sample_tree {

void describeIceCream(Shop& shop) {
    describeIceCreamScene(shop);
    shop.music(90.0);
    describeIceCreamShelves(shop);
    describeIceCreamPlates(shop);
    describeIceCreamPourers(shop);
    describeIceCreamJamMachine(shop);
    describeIceCreamLevels(shop);
}

}  // namespace sample_tree
