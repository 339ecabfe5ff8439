#pragma once

namespace sample_tree {

class Shop;

// The ice-cream restaurant's machines, one file each.
void describeIceCreamShelves(Shop& shop);     // the topping shelf and the cream pots
void describeIceCreamPlates(Shop& shop);      // the assembly plates
void describeIceCreamPourers(Shop& shop);     // the milk-tea and cone pourers
void describeIceCreamJamMachine(Shop& shop);  // the sauce machine
void describeIceCreamScene(Shop& shop);       // the scene's layout: the pourers' panels and the trash
void describeIceCreamLevels(Shop& shop);      // the chapters and the first chapter's tutorial

// The machines' equipment ids, and the full cups their drinks and sauces become.
constexpr int kIceCreamPlates = 2012;
constexpr int kSauceMachine = 2013;
constexpr int kMilkTeaPourer = 2014;
constexpr int kConePourer = 2015;
constexpr int kMilkTeaCup = 1038;
constexpr int kConeCup = 1039;
constexpr int kFirstSauceCup = 1040;  // one a sauce, 1040 to 1043
// The first chapter's dish: a waffle cone, vanilla, a strawberry and chocolate sauce.
constexpr int kTutorialDish = 4133;

}  // namespace sample_tree
