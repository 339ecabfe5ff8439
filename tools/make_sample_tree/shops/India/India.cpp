/*
 * Runs the restaurant's describe functions one after another on the same shop, and numbers food
 * names by id: 1271 becomes text block + 11.
 */
#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/Shops.h"

namespace sample_tree {

int indiaFoodText(const Shop& shop, int foodId) {
    return shop.textBlock() + foodId - 1260;
}

void describeIndia(Shop& shop) {
    describeIndiaScene(shop);
    describeIndiaChapters(shop);
    shop.music(90.0);
    describeIndiaShelf(shop);
    describeIndiaPlates(shop);
    describeIndiaKitchen(shop);
    describeIndiaPans(shop);
    describeIndiaMilkTea(shop);
}

}  // namespace sample_tree
