/*
 * Fills one Shop with the seafood restaurant by running each part's describer on it in turn, from
 * scene to chapters.
 */
#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"
#include "shops/Shops.h"

namespace sample_tree {

void describeSeaFood(Shop& shop) {
    describeSeaFoodScene(shop);
    shop.music(90.0);
    describeSeaFoodShelves(shop);
    describeSeaFoodPlates(shop);
    describeCrabPots(shop);
    describeOilPans(shop);
    describePuddingMaker(shop);
    describeSeaFoodJuicer(shop);
    describeSeaFoodChapters(shop);
}

}  // namespace sample_tree
