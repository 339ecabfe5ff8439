#pragma once

namespace sample_tree {

class Shop;

// The ice-cream restaurant's machines, one file each.
void describeIceCreamShelves(Shop& shop);  // the topping shelf and the cream pots
void describeIceCreamPlates(Shop& shop);   // the assembly plates
void describeIceCreamPourers(Shop& shop);  // the milk-tea and cone pourers

}  // namespace sample_tree
