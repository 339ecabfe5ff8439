#pragma once

namespace sample_tree {

class Shop;

// The seafood restaurant's scene and chapters, and its machines, one file each.
void describeSeaFoodScene(Shop& shop);     // the level's layout, where each machine stands
void describeSeaFoodChapters(Shop& shop);  // the levels, their waves and orders, the first tutorial
void describeSeaFoodShelves(Shop& shop);  // the left and right supply shelves
void describeSeaFoodPlates(Shop& shop);   // the assembly plates
void describeCrabPots(Shop& shop);        // the crab pots, their crabs, skeletons and sounds
void describeOilPans(Shop& shop);         // the shrimp and corn pans, their foods and sounds
void describePuddingMaker(Shop& shop);    // the pudding maker and the pudding
void describeSeaFoodJuicer(Shop& shop);   // the juice machine

}  // namespace sample_tree
