#pragma once

namespace sample_tree {

class Shop;

// The western restaurant's machines, one file each.
void describeWesternShelves(Shop& shop);  // the ingredient shelf and the raw chicken
void describeWesternPlates(Shop& shop);   // the assembly plates
void describeWesternRedWine(Shop& shop);  // the red-wine pourer
void describeSteakPan(Shop& shop);        // the steak pan, its steaks and sounds
void describeChickenOven(Shop& shop);     // the oven and the roast chicken
void describeSalad(Shop& shop);           // the salad machine, the salad bowls and the salad

// The oven's equipment id, where the raw chicken goes.
constexpr int kChickenOven = 2021;

}  // namespace sample_tree
