#pragma once

namespace sample_tree {

class Shop;

// Each restaurant's description (shops/<Restaurant>/<Restaurant>.cpp); its machines' parts are in files of
// their own beside it.
void describeIceCream(Shop& shop);
void describeWestern(Shop& shop);
void describeSushi(Shop& shop);
void describeSeaFood(Shop& shop);
void describePasta(Shop& shop);
void describeBar(Shop& shop);
void describeCake(Shop& shop);
void describePizza(Shop& shop);
void describeChinese(Shop& shop);
void describeBarbecue(Shop& shop);
void describeIndia(Shop& shop);
void describeThanksGiving(Shop& shop);
void describeChristmas(Shop& shop);

}  // namespace sample_tree
