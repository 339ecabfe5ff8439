/*
 * Describes the whole restaurant by passing one Shop through each part's function, and maps food
 * ids to text keys.
 */
#include "Shop.h"
#include "shops/Shops.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

int thanksFoodText(const Shop& shop, int foodId) {
    // Food 1216 gets block + 11; an id of 1265 would reach block + 60, where the machines' names
    // begin.
    return shop.textBlock() + foodId - 1205;
}

void describeThanksGiving(Shop& shop) {
    describeThanksGivingScene(shop);
    describeThanksGivingChapters(shop);
    shop.music(90.0, "thanksgiving");
    describeThanksGivingShelf(shop);
    describeThanksGivingPlates(shop);
    describeThanksGivingKitchen(shop);
    describeThanksGivingMachines(shop);
    describeThanksTargetPrompt(shop);
    describeThanksViews(shop);
    describeCornGame(shop);
}

}  // namespace sample_tree
