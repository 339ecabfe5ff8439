#pragma once

namespace sample_tree {

class Shop;

// The Chinese restaurant's scene, chapters and machines, one file each.
void describeChineseScene(Shop& shop);     // the level's layout, where each machine stands, the trash
void describeChineseChapters(Shop& shop);  // the levels, their orders, unlocks and the first tutorial
void describeChineseShelf(Shop& shop);     // the supply shelf and its nine foods
void describeChinesePlates(Shop& shop);    // the plates, their base, the generic plate and the dishes
void describeChineseBuns(Shop& shop);      // the meat-bun maker and its buns
void describeChineseWok(Shop& shop);       // the wok, its two chains of fried foods
void describeChineseTeaTable(Shop& shop);  // the tea pots, their cups and the tea they fill

constexpr int kChineseWok = 2080;
constexpr int kChineseBunMaker = 2079;
constexpr int kChinesePlates = 2081;
constexpr int kChineseTeaTable = 2078;
constexpr int kPlateBase = 1238;
constexpr int kBunSkin = 1223;
constexpr int kFriedNoodles = 1232;  // off the wok, onto a plate
constexpr int kFriedRice = 1236;
constexpr int kGenericDish = 4846;
constexpr int kTutorialDish = 4723;
constexpr int kCupOfTea = 1221;

// Every food's name is text block + its id - 1220; the machines' names are block + 60 on.
int chineseFoodText(const Shop& shop, int foodId);
constexpr int kChineseMachineTexts = 60;

}  // namespace sample_tree
