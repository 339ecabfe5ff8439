#include <string>
#include <vector>

#include "Shop.h"
#include "shops/PlateLayout.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/13/";

struct Dish {
    int id;
    std::vector<int> foods;  // the empty plate first
};

// A plate takes the roast turkey, the mashed potato and the cranberry sauce, every dish on the way to the
// whole one whatever the order the foods land in; the tutorial lays the turkey, the potato and the sauce.
const Dish kDishes[] = {
    {5301, {kEmptyPlate, 1211}},
    {5302, {kEmptyPlate, 1212}},
    {5303, {kEmptyPlate, 1211, 1212}},
    {5304, {kEmptyPlate, kRoastTurkey}},
    {5305, {kEmptyPlate, kRoastTurkey, 1212}},
    {5306, {kEmptyPlate, kRoastTurkey, 1211}},
    // The whole dinner, which the tutorial's customer orders.
    {4713, {kEmptyPlate, kRoastTurkey, 1212, 1211}},
};

}  // namespace

// Four plates in a row, each with a plate picture the code hides, the dish's anchor and a hit panel; no
// locks: only the plates the level opens take part.
void describeThanksGivingPlates(Shop& shop) {
    plateStation(shop, kPlates, "Plates", shop.textBlock() + kMachineTexts, "盘子", {2, 3, 4});
    shop.layout(plateLayoutSideBySide({"Scene/ThanksGiving/ThsSlaver/ThsSlaver.csb", "ThsSlaver", 4,
                                       std::string(kGameshop) + "PlateBg.png", ""}));
    shop.picture(std::string(kGameshop) + "PlateBg.png", 100, 40);
    shop.ingredient({kEmptyPlate,
                     "Plate",
                     thanksFoodText(shop, kEmptyPlate),
                     "盘子",
                     kPlates,
                     0,
                     {"ths1216.png"},
                     {1},
                     100,
                     40});
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kPlates);
    for (const char* sound : {"voice/Food_Drop", "voice/TakeUp_Plate"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
