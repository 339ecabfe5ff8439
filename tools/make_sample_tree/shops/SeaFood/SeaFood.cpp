#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"
#include "shops/Shops.h"
#include "shops/StandIn.h"

namespace sample_tree {

void describeSeaFood(Shop& shop) {
    standInScene(shop, "Scene/SeaFood/SeaFoodScene.csb", "SeaFoodScene");
    standInRows(shop);
    shop.music(90.0);
    describeSeaFoodShelves(shop);
    describeSeaFoodPlates(shop);
    describeCrabPots(shop);
    describeOilPans(shop);
    describePuddingMaker(shop);
    describeSeaFoodJuicer(shop);
}

}  // namespace sample_tree
