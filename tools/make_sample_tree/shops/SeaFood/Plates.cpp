#include <string>
#include <vector>

#include "Shop.h"
#include "shops/PlateLayout.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/5/";

// A dish on a plate and what it is made of: the base plate first.
struct Dish {
    int id;
    std::vector<int> foods;
};

// One row of plates: its machine, layout and empty base plate, and the partial and whole dishes made on it.
// A row whose locked plates show the common empty picture has the common sheet with its layout.
void plates(Shop& shop, int station, const std::string& name, int text, const char* chinese, int base,
            const std::vector<Dish>& dishes, bool commonLockedPicture) {
    plateStation(shop, station, name + " plates", text, std::string(chinese) + "盘", {1, 2, 3});
    Layout layout = plateLayout({"Scene/SeaFood/" + name + "Slaver/" + name + "Slaver.csb", name + "Slaver",
                                 3, "", std::string(kGameshop) + "PlateLock.png"});
    if (commonLockedPicture) layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.ingredient({base,
                     "Empty " + name + " plate",
                     text + 1,
                     std::string("空") + chinese + "盘",
                     station,
                     0,
                     {"sf" + std::to_string(base) + ".png"},
                     {1},
                     100,
                     40});
    for (const Dish& dish : dishes) plateDish(shop, dish.id, dish.foods, station);
}

}  // namespace

void describeSeaFoodPlates(Shop& shop) {
    shop.picture(std::string(kGameshop) + "PlateLock.png", 100, 100);
    // A cooked crab with one of the left shelf's garnishes; the crab or the garnish alone on the way.
    plates(shop, 2037, "Crab", shop.textBlock() + 60, "蟹", 1090,
           {{4510, {1090, 1093}},
            {4511, {1090, 1087}},
            {4434, {1090, 1093, 1087}},
            {4512, {1090, 1086}},
            {4513, {1090, 1093, 1086}},
            {4514, {1090, 1085}},
            {4515, {1090, 1093, 1085}}},
           false);
    plates(shop, 2038, "Shrimp", shop.textBlock() + 62, "虾", 1089,
           {{4516, {1089, 1097}}, {4517, {1089, 1087}}, {4445, {1089, 1097, 1087}}}, true);
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/TakeUp_Plate", 0.5);
}

}  // namespace sample_tree
