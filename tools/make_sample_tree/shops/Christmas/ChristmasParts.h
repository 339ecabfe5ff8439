#pragma once

namespace sample_tree {

class Shop;

// The Christmas restaurant's ids its parts share.
constexpr int kChristmasRedWine = 2101;
constexpr int kChristmasCandyMachine = 2102;
constexpr int kChristmasPlates = 2103;  // where the toppings and the roasts go
constexpr int kChristmasOven = 2104;    // where the shelf's roasts go by a tap

// The Christmas restaurant's scene, chapters and machines, one file each.
void describeChristmasScene(Shop& shop);     // the level's layout, where each machine stands, the trash
void describeChristmasChapters(Shop& shop);  // the levels the event draws from, the first one's tutorial
void describeChristmasShelf(Shop& shop);     // the supply shelf and its six foods
void describeChristmasRoasts(Shop& shop);   // the oven's food chains, whose done stages are the plates' bases
void describeChristmasPlates(Shop& shop);   // the plates and the dishes made on them
void describeCandyMachine(Shop& shop);      // the candy machine, its candy and skeleton
void describeChristmasOven(Shop& shop);     // the roasting oven's layout, pictures and sounds
void describeChristmasRedWine(Shop& shop);  // the red-wine dispenser, its wine and layout
void describeChristmasViews(Shop& shop);    // the prompt, the pack offer, the pause menu, the results

}  // namespace sample_tree
