/*
 * Fills the shop with the barbecue restaurant's parts in turn and numbers its food texts from the
 * shop's text block: food 1241 gets offset 0, food 1252 offset 11.
 */
#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/Shops.h"

namespace sample_tree {

int foodText(const Shop& shop, int foodId) {
    return shop.textBlock() + foodId - 1241;
}

void describeBarbecue(Shop& shop) {
    describeBarbecueScene(shop);
    describeBarbecueChapters(shop);
    shop.music(90.0);
    describeBarbecueShelf(shop);
    describeBarbecuePlates(shop);
    describeBarbecueKitchen(shop);
    describeBarbecuePans(shop);
    describeBarbecueKeepHot(shop);
    describeBarbecueWineMachine(shop);
}

}  // namespace sample_tree
