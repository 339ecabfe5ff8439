#pragma once

namespace sample_tree {

class Shop;

// The Indian restaurant's scene, chapters and machines, one file each.
void describeIndiaScene(Shop& shop);     // the level's layout, where each machine stands, the trash
void describeIndiaChapters(Shop& shop);  // the levels, their waves, orders and unlocks
void describeIndiaShelf(Shop& shop);     // the supply shelf and its eight foods
void describeIndiaPlates(Shop& shop);    // the plates, the empty plate, the generic plates and the dishes
void describeIndiaKitchen(Shop& shop);   // the pans' and taps' rows and the foods they make
void describeIndiaPans(Shop& shop);      // the baking pan's and the curry pan's layouts, pictures, sounds
void describeIndiaMilkTea(Shop& shop);   // the milk-tea taps' layout, cup skeletons and sounds

// The machines' equipment ids and the foods that travel between them.
constexpr int kMilkTea = 2095;
constexpr int kIndiaPlates = 2096;
constexpr int kCurryPan = 2097;
constexpr int kBakingPan = 2098;
constexpr int kEmptyPlate = 1268;
constexpr int kChickenCurry = 1271;  // off the curry pan, onto a plate
constexpr int kPotatoCurry = 1275;
constexpr int kBread = 1279;  // off the baking pan, the base of a bread plate
constexpr int kGenericPlate = 4958;
constexpr int kGenericBreadPlate = 5017;

// Every food's name is text block + its id - 1260; the machines' names are block + 60 on.
int indiaFoodText(const Shop& shop, int foodId);
constexpr int kIndiaMachineTexts = 60;

}  // namespace sample_tree
