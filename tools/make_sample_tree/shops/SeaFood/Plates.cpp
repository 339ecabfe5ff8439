#include <string>

#include "Shop.h"
#include "shops/PlateLayout.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/5/";

// One row of plates: its machine, layout and empty base plate, and two dishes on it. A row whose locked
// plates show the common empty picture has the common sheet with its layout.
void plates(Shop& shop, int station, const std::string& name, int text, const char* chinese, int base,
            int firstDish, bool commonLockedPicture) {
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
    plateDish(shop, firstDish, {base, 1087});
    plateDish(shop, firstDish + 1, {base, 1087, 1099});
}

}  // namespace

void describeSeaFoodPlates(Shop& shop) {
    shop.picture(std::string(kGameshop) + "PlateLock.png", 100, 100);
    plates(shop, 2037, "Crab", shop.textBlock() + 60, "蟹", 1090, 4510, false);
    plates(shop, 2038, "Shrimp", shop.textBlock() + 62, "虾", 1089, 4512, true);
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/TakeUp_Plate", 0.5);
}

}  // namespace sample_tree
