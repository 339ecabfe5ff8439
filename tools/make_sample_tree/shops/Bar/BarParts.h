#pragma once

namespace sample_tree {

class Shop;

// The bar's scene, chapters and machines, one file each.
void describeBarScene(Shop& shop);       // the level's layout, where each machine stands, the trash
void describeBarChapters(Shop& shop);    // the levels, their waves, orders and unlocks
void describeBarShelf(Shop& shop);       // the supply shelf, its nine foods, their locks and shadows
void describeBarPlate(Shop& shop);       // the serving plate, its empty plate and the dishes made on it
void describeBarBeerTaps(Shop& shop);    // the three beer taps and the beer they fill
void describeBarIceMachine(Shop& shop);  // the ice machine and its ice
void describeBarMixer(Shop& shop);       // the cocktail mixer, its cups and the drinks mixed in them
void describeBarColaTaps(Shop& shop);    // the multi-cup cola pourer's layouts, which no scene stands

// The machines' equipment ids and the foods that travel between them.
constexpr int kBeerTaps = 2053;
constexpr int kBarPlates = 2054;
constexpr int kMixer = 2055;
constexpr int kIceMachine = 2056;
constexpr int kBeer = 1150;        // a glass filling at a tap
constexpr int kFullBeer = 1151;    // the full glass, dragged to the customers
constexpr int kIce = 1161;         // a portion of the ice machine, dropped into a mix cup
constexpr int kEmptyCup = 1163;    // a mix cup holding nothing yet
constexpr int kCocktail = 4555;    // a mix cup carried away unfinished
constexpr int kEmptyPlate = 1162;  // the plate's state while nothing stands on it

// Every food's name is text block + its id - 1150; the machines' names are block + 60 on.
int barFoodText(const Shop& shop, int foodId);
constexpr int kBarMachineTexts = 60;

}  // namespace sample_tree
