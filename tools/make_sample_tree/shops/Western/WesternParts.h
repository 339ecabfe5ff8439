#pragma once

namespace sample_tree {

class Shop;

// The western restaurant's machines, one file each.
void describeWesternShelves(Shop& shop);  // the ingredient shelf and the raw chicken

}  // namespace sample_tree
