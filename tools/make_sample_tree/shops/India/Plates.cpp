#include <string>
#include <vector>

#include "Shop.h"
#include "shops/GenericPlate.h"
#include "shops/India/IndiaParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/12/";

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// What a plate can hold, in the order its generic layouts draw it.
const std::vector<int> kOnPlate = {kEmptyPlate, kBread, 1262,          1263,        1264,
                                   1265,        1266,   kChickenCurry, kPotatoCurry};

struct Dish {
    int id;
    std::vector<int> foods;  // the base first
};

// Rice with a curry and its garnish on the empty plate, or a bread plate with two garnishes. The tutorials
// serve 4965 and 5007.
const Dish kDishes[] = {
    {4959, {kEmptyPlate, 1262}},
    {4960, {kEmptyPlate, 1262, kChickenCurry}},
    {4965, {kEmptyPlate, 1262, 1263, kChickenCurry}},
    {4961, {kEmptyPlate, 1262, kPotatoCurry}},
    {4962, {kEmptyPlate, 1262, 1264, kPotatoCurry}},
    {5007, {kBread, 1263, 1264}},
    {5008, {kBread, 1265, 1266}},
};

}  // namespace

// Four plates in a row, each with the picture a bread plate stands on, its anchor, its lock and its hit
// panel; a plate shows what it holds on the generic layouts until it is served.
void describeIndiaPlates(Shop& shop) {
    plateStation(shop, kIndiaPlates, "Plates", shop.textBlock() + kIndiaMachineTexts + 1, "盘子", {2, 3, 4});
    Layout layout = plateLayoutSideBySide({"Scene/India/IndiaSalver/IndiaSalver.csb", "IndiaSalver", 4,
                                           gameshop("indoplate.png"), gameshop("PlateLock.png"), 110.0,
                                           "Lock_Image%d", "PlateNode%d"});
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("indoplate.png"), 100, 50);
    shop.picture(gameshop("PlateLock.png"), 90, 90);

    shop.ingredient({kEmptyPlate,
                     "Plate",
                     indiaFoodText(shop, kEmptyPlate),
                     "盘子",
                     kIndiaPlates,
                     0,
                     {"indo1268.png"},
                     {0},
                     120,
                     60});
    for (int id : {kGenericPlate, kGenericBreadPlate}) {
        shop.row("food", Json::object({{"sid", shop.id()}, {"ID", id}, {"did", kIndiaPlates}, {"ct", 2}}));
        shop.pictureLayout(genericPlate(
            id, kOnPlate, [](int food) { return food == kEmptyPlate || food == kBread; },
            [](int food) { return "indo" + std::to_string(food); }));
    }
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kIndiaPlates);
    shop.sound("voice/TakeUp_Plate", 0.5);
}

}  // namespace sample_tree
