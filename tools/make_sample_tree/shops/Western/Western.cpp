#include "Shop.h"
#include "shops/Shops.h"
#include "shops/StandIn.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

void describeWestern(Shop& shop) {
    standInScene(shop, "Scene/WesternFood/WesternFoodScene.csb", "WesternFoodScene");
    standInRows(shop);
    shop.music(90.0);
    describeWesternShelves(shop);
    describeWesternPlates(shop);
    describeWesternRedWine(shop);
    describeSteakPan(shop);
    describeChickenOven(shop);
    describeSalad(shop);
}

}  // namespace sample_tree
