#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/GenericPlate.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// What a plate can hold, in the order the generic plate draws it.
const std::vector<int> kOnPlate = {kPlateBase, kBunSkin, 1224, 1225,          1226,
                                   1227,       1228,     1229, kFriedNoodles, kFriedRice};

struct Dish {
    int id;
    std::vector<int> foods;  // the plate first
};

// A pancake under fried noodles or rice and its toppings; the tutorial serves 4723.
const Dish kDishes[] = {
    {kTutorialDish, {kPlateBase, kBunSkin, kFriedNoodles, 1227}},
    {4724, {kPlateBase, kBunSkin, kFriedRice, 1228}},
    {4725, {kPlateBase, kBunSkin, kFriedNoodles, 1224, 1225}},
    {4726, {kPlateBase, kBunSkin, kFriedRice, 1226, 1229}},
};

// A food's own picture on the plate: the shelf's "ch<id>", the wok's the first of its cooked pictures.
std::string onPlate(int food) {
    if (food == kFriedNoodles) return "chmaterial107";
    if (food == kFriedRice) return "chmaterial93";
    return "ch" + std::to_string(food);
}

}  // namespace

// Three plates in a row, each with the layout's plate picture (which the plates hide), the anchor of the
// plate's picture, its lock and its hit panel; a plate shows what it holds on the generic plate until it
// is served.
void describeChinesePlates(Shop& shop) {
    plateStation(shop, kChinesePlates, "Plates", shop.textBlock() + kChineseMachineTexts + 3, "盘子",
                 {1, 2, 3});
    Layout layout = plateLayoutSideBySide({"Scene/ChineseFood/ChSlaver/ChSlaver.csb", "ChSlaver", 3,
                                           gameshop("chplate.png"), gameshop("PlateLock.png"), 110.0,
                                           "Lock_Image%d", "PlateNode%d"});
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("chplate.png"), 100, 50);
    shop.picture(gameshop("PlateLock.png"), 90, 90);

    shop.ingredient({kPlateBase,
                     "Plate",
                     chineseFoodText(shop, kPlateBase),
                     "盘子",
                     kChinesePlates,
                     0,
                     {"ch1238.png"},
                     {0},
                     120,
                     60});
    shop.row("food",
             Json::object({{"sid", shop.id()}, {"ID", kGenericDish}, {"did", kChinesePlates}, {"ct", 2}}));
    shop.pictureLayout(genericPlate(
        kGenericDish, kOnPlate, [](int food) { return food == kPlateBase; }, onPlate));
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kChinesePlates);
    for (const char* sound : {"voice/TakeUp_Plate", "voice/Food_Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
