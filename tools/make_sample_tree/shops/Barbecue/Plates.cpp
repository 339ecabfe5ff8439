#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/11/";

struct Dish {
    int id;
    std::vector<int> foods;  // the base first
};

// A left plate takes the grilled meat, onion and pepper, a right one the fried sausage, pepper and corn;
// every dish on the way to the whole one, whatever the order the foods land in. The tutorials serve 4919
// and 4906.
const Dish kDishes[] = {
    {4902, {kPlate, 1245}},
    {4903, {kPlate, 1246}},
    {4904, {kPlate, kGrilledMeat}},
    {4905, {kPlate, 1245, 1246}},
    {4907, {kPlate, kGrilledMeat, 1245}},
    {4919, {kPlate, kGrilledMeat, 1246}},
    {4908, {kPlate, kGrilledMeat, 1245, 1246}},
    {4909, {kPlate, 1248}},
    {4910, {kBowl, 1246}},
    {4911, {kBowl, 1247}},
    {4912, {kBowl, kFriedMeat}},
    {4913, {kBowl, 1246, 1247}},
    {4914, {kBowl, kFriedMeat, 1247}},
    {4906, {kBowl, kFriedMeat, 1246}},
    {4915, {kBowl, kFriedMeat, 1246, 1247}},
    {4916, {kBowl, 1249}},
};

}  // namespace

void describeBarbecuePlates(Shop& shop) {
    const int text = shop.textBlock() + kMachineTexts;
    plateStation(shop, kLeftPlates, "Plates", text, "盘子", {1, 2, 3});
    plateStation(shop, kRightPlates, "Bowls", text + 1, "碗", {1, 2, 3});
    // Six plates in one row, three of each kind; the right kind's empty base is the common empty picture.
    PlateRow row{"Scene/BbcScene/BbcSlaver/BbcSlaver.csb", "BbcSlaver", 6, "",
                 std::string(kGameshop) + "PlateLock.png", 100};
    row.lockName = "Lock%d";
    Layout layout = plateLayout(row);
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "PlateLock.png", 90, 90);
    shop.ingredient(
        {kPlate, "Plate", foodText(shop, kPlate), "盘子", kLeftPlates, 0, {"bbc1243.png"}, {1}, 100, 40});
    shop.ingredient(
        {kBowl, "Bowl", foodText(shop, kBowl), "碗", kRightPlates, 0, {"bbc1244.png"}, {1}, 100, 40});
    for (const Dish& dish : kDishes)
        plateDish(shop, dish.id, dish.foods, dish.foods.front() == kPlate ? kLeftPlates : kRightPlates);
    for (const char* sound : {"voice/Food_Drop", "voice/TakeUp_Plate", "voice/pickup_bottle"})
        shop.sound(sound, 0.5);
}

}  // namespace sample_tree
