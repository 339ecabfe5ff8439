#pragma once

namespace sample_tree {

class Shop;

// The Thanksgiving restaurant's scene, chapters, machines, start prompt, event views and the corn game, one
// file each.
void describeThanksGivingScene(Shop& shop);     // the level's layout, where each machine stands, the trash
void describeThanksGivingChapters(Shop& shop);  // the levels, their waves, orders and unlocks
void describeThanksGivingShelf(Shop& shop);     // the supply shelf and its four foods
void describeThanksGivingPlates(Shop& shop);    // the plates, the empty plate and the dishes
void describeThanksGivingKitchen(Shop& shop);   // the pan's, oven's, tray's and dispenser's rows and foods
void describeThanksTargetPrompt(Shop& shop);    // the event games' start prompt
void describeThanksGivingMachines(Shop& shop);  // the pan's, oven's, tray's and dispenser's layouts
void describeThanksViews(Shop& shop);           // the daily and corn prompts, the pack offer, the pause menus
void describeCornGame(Shop& shop);              // the corn game's screen, its grain burst, sounds and music

// The machines' equipment ids and the foods that travel between them.
constexpr int kJuiceMachine = 2070;
constexpr int kKeepHot = 2071;
constexpr int kFrypan = 2072;
constexpr int kPlates = 2073;
constexpr int kOven = 2074;
constexpr int kEmptyPlate = 1216;
constexpr int kFriedCorn = 1209;    // off the frying pan, onto the tray or to a customer
constexpr int kRoastTurkey = 1215;  // out of the oven, onto a plate or the tray

// Every food's name is text block + its id - 1205; the machines' names are block + 60 on.
int thanksFoodText(const Shop& shop, int foodId);
constexpr int kMachineTexts = 60;

}  // namespace sample_tree
