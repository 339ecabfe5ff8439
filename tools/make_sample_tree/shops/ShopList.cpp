/*
 * Holds the table that ties each shop's number to its name and describe function.
 */
#include "Shop.h"
#include "shops/Shops.h"

namespace sample_tree {

// One line a restaurant, in shop order; its description lives in shops/<Restaurant>/.
const std::vector<ShopEntry>& registeredShops() {
    // Built once, on the first call; later calls return the same vector, so a reference to it
    // stays valid until the program ends.
    static const std::vector<ShopEntry> shops = {
        {2, "ice cream", describeIceCream},
        {3, "western", describeWestern},
        {4, "sushi", describeSushi},
        {5, "seafood", describeSeaFood},
        {6, "pasta", describePasta},
        {7, "bar", describeBar},
        {8, "cake shop", describeCake},
        {9, "pizza", describePizza},
        {10, "Chinese", describeChinese},
        {11, "barbecue", describeBarbecue},
        {12, "Indian", describeIndia},
        {13, "thanksgiving", describeThanksGiving},
        {14, "christmas", describeChristmas},
    };
    return shops;
}

}  // namespace sample_tree
