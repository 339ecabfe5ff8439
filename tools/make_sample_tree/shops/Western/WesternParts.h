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

void describeWesternScene(Shop& shop);   // the scene's layout and the trash
void describeWesternLevels(Shop& shop);  // the chapters and the first chapter's tutorial

// The machines' equipment ids and the foods that travel between them.
constexpr int kRedWinePourer = 2017;
constexpr int kWesternPlates = 2019;
constexpr int kSteakPan = 2020;
constexpr int kChickenOven = 2021;  // where the raw chicken goes
constexpr int kSaladMachine = 2018;
constexpr int kSalad = 1049;      // what the salad machine makes
constexpr int kBowlSalad = 1058;  // the salad in a bowl, as a customer orders it (the salad tutorial's order)
constexpr int kRawSteak = 1061;   // what a tap on the shelf's steak puts into the pan
constexpr int kWineGlass = 1057;  // a full glass of red wine

}  // namespace sample_tree
