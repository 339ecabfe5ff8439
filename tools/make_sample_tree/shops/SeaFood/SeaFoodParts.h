#pragma once

namespace sample_tree {

class Shop;

// The seafood restaurant's machines, one file each.
void describeSeaFoodShelves(Shop& shop);  // the left and right supply shelves
void describeSeaFoodPlates(Shop& shop);   // the assembly plates

}  // namespace sample_tree
