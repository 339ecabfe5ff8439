#pragma once

namespace sample_tree {

class Shop;

// The pasta restaurant's ids its parts share.
constexpr int kPastaPlates = 2047;  // where the shelf's foods go
constexpr int kPastaSodaMachine = 2045;
constexpr int kPastaCakeMaker = 2046;
constexpr int kNoodlePot = 2048;  // where the tapped noodle boils

// The pasta restaurant's scene and chapters, and its machines, one file each.
void describePastaScene(Shop& shop);        // the level's layout, where each machine stands
void describePastaChapters(Shop& shop);     // the levels, their waves and orders
void describePastaShelf(Shop& shop);        // the supply shelf and its foods
void describePastaCakeMachine(Shop& shop);  // the cake maker and its cake
void describePastaSodaMachine(Shop& shop);  // the soda machine, its soda and skeleton
void describeNoodlePot(Shop& shop);         // the noodle pot, what heats it and the noodle's stages
void describePastaPlates(Shop& shop);       // the plates, the generic plates and the dishes made on them
void describePastaDrainTray(Shop& shop);    // the drain tray
void describeCookedPastas(Shop& shop);      // the penne and fusilli, which the plates and the tray take

}  // namespace sample_tree
