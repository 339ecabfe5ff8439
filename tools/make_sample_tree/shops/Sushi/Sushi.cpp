/*
 * Runs the restaurant's eight describing functions in turn on one Shop, to which each adds its own
 * part.
 */
#include "Shop.h"
#include "shops/Shops.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

void describeSushi(Shop& shop) {
    describeSushiScene(shop);
    describeSushiShelves(shop);
    describeSushiStations(shop);
    describeSakeWarmer(shop);
    describeSushiKeepHot(shop);
    describeSushiChapters(shop);
    describeSushiTutorials(shop);
    describeSushiDishes(shop);
}

}  // namespace sample_tree
