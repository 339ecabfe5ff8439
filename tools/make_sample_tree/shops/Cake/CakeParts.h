#pragma once

namespace sample_tree {

class Shop;

// The cake shop's scene, chapters and machines, one file each.
void describeCakeScene(Shop& shop);     // the level's layout, where each machine stands, the trash
void describeCakeChapters(Shop& shop);  // the levels, their waves, orders and unlocks
void describeCakeShelf(Shop& shop);     // the supply shelf, its thirteen foods, plates, locks and spoons
void describeCakePlates(Shop& shop);    // the four plates, the cake bases and the cakes made on them
void describeCakeKeepHot(Shop& shop);   // the keep-warm tray
void describeCakeTeaTable(Shop& shop);  // the tea maker and the tea it makes
void describeCakeOven(Shop& shop);      // the oven, its doors and the base it burns
void describeCakeFryPot(Shop& shop);    // the deep fryer, its oil and the base it burns

// The machines' equipment ids and the foods that travel between them.
constexpr int kTeaTable = 2058;
constexpr int kCakePlates = 2059;
constexpr int kCakeKeepHot = 2060;
constexpr int kCakeOven = 2061;
constexpr int kCakeFryPot = 2062;
constexpr int kBatter = 1178;      // tapped on the shelf, baked in the oven into the white base
constexpr int kDarkBatter = 1182;  // tapped on the shelf, fried into the dark base
constexpr int kBurntWhiteBase = 1181;
constexpr int kBurntDarkBase = 1185;
constexpr int kTea = 1165;     // made at the tea maker
constexpr int kTeaCup = 1166;  // the finished cup, dragged to the customers
constexpr int kWhiteBase = 1180;
constexpr int kDarkBase = 1184;

// Every food's name is text block + its id - 1160; the machines' names are block + 60 on.
int cakeFoodText(const Shop& shop, int foodId);
constexpr int kCakeMachineTexts = 60;

}  // namespace sample_tree
