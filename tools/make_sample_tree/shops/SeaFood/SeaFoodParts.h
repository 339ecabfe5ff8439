#pragma once

namespace sample_tree {

class Shop;

// The seafood restaurant's machines, one file each.
void describeSeaFoodShelves(Shop& shop);  // the left and right supply shelves

}  // namespace sample_tree
