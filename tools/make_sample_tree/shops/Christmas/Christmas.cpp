/*
 * Fills one Shop with the Christmas restaurant by passing it through nine part functions in turn,
 * the music added between the chapters and the machines.
 */
#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"
#include "shops/Shops.h"

namespace sample_tree {

void describeChristmas(Shop& shop) {
    describeChristmasScene(shop);
    describeChristmasChapters(shop);
    shop.music(90.0, "christmas");
    describeChristmasShelf(shop);
    describeChristmasRoasts(shop);
    describeChristmasPlates(shop);
    describeCandyMachine(shop);
    describeChristmasOven(shop);
    describeChristmasRedWine(shop);
    describeChristmasViews(shop);
}

}  // namespace sample_tree
