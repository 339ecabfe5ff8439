#pragma once

namespace sample_tree {

class Shop;

// The ice-cream restaurant's machines, one file each.
void describeIceCreamShelves(Shop& shop);     // the topping shelf and the cream pots
void describeIceCreamPlates(Shop& shop);      // the assembly plates
void describeIceCreamPourers(Shop& shop);     // the milk-tea and cone pourers
void describeIceCreamJamMachine(Shop& shop);  // the sauce machine

}  // namespace sample_tree
