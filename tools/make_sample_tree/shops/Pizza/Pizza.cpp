/*
 * Describes the pizza restaurant by passing one Shop through each of its parts, and numbers its
 * foods' name texts from the shop's text block.
 */
#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"
#include "shops/Shops.h"

namespace sample_tree {

int pizzaFoodText(const Shop& shop, int foodId) {
    // Food 1190 lands on the block's first text, the dough base 1201 on block + 11.
    return shop.textBlock() + foodId - 1190;
}

void describePizza(Shop& shop) {
    describePizzaScene(shop);
    describePizzaChapters(shop);
    shop.music(90.0);
    describePizzaShelf(shop);
    describePizzaPlates(shop);
    describePizzaKeepHot(shop);
    describePizzaOven(shop);
    describePizzaColaTaps(shop);
}

}  // namespace sample_tree
