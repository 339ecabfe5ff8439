#pragma once

namespace sample_tree {

class Shop;

// The western restaurant's machines, one file each.
void describeWesternShelves(Shop& shop);  // the ingredient shelf and the raw chicken
void describeWesternPlates(Shop& shop);   // the assembly plates

}  // namespace sample_tree
