#include <string>

#include "Shop.h"
#include "shops/PlateLayout.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/3/";

}  // namespace

void describeWesternPlates(Shop& shop) {
    const int text = shop.textBlock() + 60;
    plateStation(shop, 2019, "Western plates", text, "西餐盘", {1, 2, 3, 4});
    shop.layout(plateLayout({"Scene/WesternFood/WesternSlaver/WesternSlaver.csb", "WesternSlaver", 4, "",
                             std::string(kGameshop) + "PlateLock.png"}));
    shop.picture(std::string(kGameshop) + "PlateLock.png", 100, 100);
    shop.ingredient({1065, "Dinner plate", text + 1, "餐盘", 2019, 0, {"wf1065.png"}, {1}, 100, 40});
    plateDish(shop, 4310, {1065, 1050});
    plateDish(shop, 4311, {1065, 1050, 1052});
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/TakeUp_Plate", 0.5);
}

}  // namespace sample_tree
