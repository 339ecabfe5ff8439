#pragma once

namespace sample_tree {

class Shop;

// The Chinese restaurant's machines, one file each.
void describeChineseWok(Shop& shop);       // the wok, its two chains of fried foods
void describeChineseTeaTable(Shop& shop);  // the tea pots, their cups and the tea they fill

constexpr int kChineseWok = 2080;

// Every food's name is text block + its id - 1230; the machines' names are block + 60 on.
int chineseFoodText(const Shop& shop, int foodId);
constexpr int kChineseMachineTexts = 60;

}  // namespace sample_tree
