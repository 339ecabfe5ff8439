/*
 * Describes the whole bar by passing one Shop through its part describers.
 */
#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/Shops.h"

namespace sample_tree {

int barFoodText(const Shop& shop, int foodId) {
    // For shop 7 the block is 1600, so food 1161 gets text 1611.
    return shop.textBlock() + foodId - 1150;
}

void describeBar(Shop& shop) {
    describeBarScene(shop);
    describeBarChapters(shop);
    shop.music(90.0);
    describeBarShelf(shop);
    describeBarPlate(shop);
    describeBarBeerTaps(shop);
    describeBarIceMachine(shop);
    describeBarMixer(shop);
    describeBarColaTaps(shop);
}

}  // namespace sample_tree
