#pragma once

namespace sample_tree {

class Shop;

// The sushi restaurant's machines, one file each.
void describeSushiShelves(Shop& shop);   // the ingredient shelf and the dessert shelf
void describeSushiStations(Shop& shop);  // the three making stations, their dishes and the failed dish
void describeSakeWarmer(Shop& shop);     // the sake warmer, its bottle tray and the sake
void describeSushiKeepHot(Shop& shop);   // the keep-warm tray

}  // namespace sample_tree
