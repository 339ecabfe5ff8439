#pragma once

namespace sample_tree {

class Shop;

// The sushi restaurant's parts, one file each.
void describeSushiShelves(Shop& shop);    // the ingredient shelf and the dessert shelf
void describeSushiStations(Shop& shop);   // the three making stations, their dishes and the failed dish
void describeSakeWarmer(Shop& shop);      // the sake warmer, its bottle tray and the sake
void describeSushiKeepHot(Shop& shop);    // the keep-warm tray
void describeSushiScene(Shop& shop);      // the scene's layout: its panels, machines' nodes, trash and book
void describeSushiChapters(Shop& shop);   // the levels, their waves, orders, unlocks and roles
void describeSushiTutorials(Shop& shop);  // the guide rows of chapters 1, 3 and 8 and their texts
void describeSushiDishes(Shop& shop);     // the recipe book's nine dishes: rows, compositions, pictures

}  // namespace sample_tree
