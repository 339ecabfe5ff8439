/*
 * Fills in the whole cake shop by passing one Shop through its parts in turn, and gives those
 * parts a shared rule for food text ids.
 */
#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/Shops.h"

namespace sample_tree {

int cakeFoodText(const Shop& shop, int foodId) {
    // Tea, id 1165, gets block + 5. Food ids must stay below 1220, because block + 60 starts the
    // machines' names.
    return shop.textBlock() + foodId - 1160;
}

void describeCake(Shop& shop) {
    describeCakeScene(shop);
    describeCakeChapters(shop);
    shop.music(90.0);
    describeCakeShelf(shop);
    describeCakePlates(shop);
    describeCakeKeepHot(shop);
    describeCakeTeaTable(shop);
    describeCakeOven(shop);
    describeCakeFryPot(shop);
}

}  // namespace sample_tree
