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
    plateStation(shop, kWesternPlates, "Western plates", text, "西餐盘", {1, 2, 3, 4});
    shop.layout(plateLayout({"Scene/WesternFood/WesternSlaver/WesternSlaver.csb", "WesternSlaver", 4, "",
                             std::string(kGameshop) + "PlateLock.png"}));
    shop.picture(std::string(kGameshop) + "PlateLock.png", 100, 100);
    shop.ingredient(
        {1065, "Dinner plate", text + 1, "餐盘", kWesternPlates, 0, {"wf1065.png"}, {1}, 100, 40});
    // A dinner of a steak or a roast chicken with asparagus and corn soup, and every plate on the way to it,
    // whatever the order the foods land in.
    plateDish(shop, 4310, {1065, 1050}, kWesternPlates);
    plateDish(shop, 4311, {1065, 1050, 1052}, kWesternPlates);
    plateDish(shop, 4315, {1065, 1052}, kWesternPlates);
    plateDish(shop, 4312, {1065, 1059}, kWesternPlates);
    plateDish(shop, 4313, {1065, 1059, 1050}, kWesternPlates);
    plateDish(shop, 4314, {1065, 1059, 1052}, kWesternPlates);
    plateDish(shop, 4325, {1065, 1059, 1050, 1052}, kWesternPlates);
    plateDish(shop, 4316, {1065, 1063}, kWesternPlates);
    plateDish(shop, 4317, {1065, 1063, 1050}, kWesternPlates);
    plateDish(shop, 4318, {1065, 1063, 1052}, kWesternPlates);
    plateDish(shop, 4331, {1065, 1063, 1050, 1052}, kWesternPlates);
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/TakeUp_Plate", 0.5);
}

}  // namespace sample_tree
