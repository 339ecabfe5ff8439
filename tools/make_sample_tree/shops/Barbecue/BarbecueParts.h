#pragma once

namespace sample_tree {

class Shop;

// The barbecue restaurant's scene, chapters and machines, one file each.
void describeBarbecueScene(Shop& shop);        // the level's layout, where each machine stands, the trash
void describeBarbecueChapters(Shop& shop);     // the levels, their waves, orders and unlocks
void describeBarbecueShelf(Shop& shop);        // the supply shelf and its seven foods
void describeBarbecuePlates(Shop& shop);       // the two kinds of plates, their bases and dishes
void describeBarbecueKitchen(Shop& shop);      // the pans', tray's and dispenser's rows and foods
void describeBarbecuePans(Shop& shop);         // the grill pan's and the skillet's layouts, pictures, sounds
void describeBarbecueKeepHot(Shop& shop);      // the keep-warm tray's layout, slot pictures, sounds
void describeBarbecueWineMachine(Shop& shop);  // the wine dispenser's layouts, cup skeletons, sounds

// The machines' equipment ids and the foods that travel between them.
constexpr int kWineMachine = 2085;
constexpr int kLeftPlates = 2086;
constexpr int kRightPlates = 2087;
constexpr int kGrillPan = 2088;
constexpr int kSkillet = 2089;
constexpr int kKeepHot = 2090;
constexpr int kPlate = 1243;        // the left plates' base
constexpr int kBowl = 1244;         // the right plates' base, shown as an empty picture
constexpr int kGrilledMeat = 1252;  // off the grill pan, onto a left plate or the tray
constexpr int kFriedMeat = 1256;    // off the skillet, onto a right plate or the tray

// Every food's name is text block + its id - 1241; the machines' names are block + 60 on.
int foodText(const Shop& shop, int foodId);
constexpr int kMachineTexts = 60;

}  // namespace sample_tree
