#include <string>

#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/2/";

struct Base {
    int id;
    const char* name;
    const char* chinese;
};

// Plates 1 to 3 and again 4 to 6.
const Base kBases[] = {
    {1026, "Waffle cone", "华夫筒"}, {1027, "Paper cup", "纸杯"}, {1028, "Glass bowl", "玻璃碗"}};

}  // namespace

void describeIceCreamPlates(Shop& shop) {
    const int text = shop.textBlock() + 60;
    plateStation(shop, kIceCreamPlates, "Ice-cream plates", text, "冰淇淋盘", {3, 6, 6});
    // Six narrow plates: the row ends where the scene stands the sauce machine.
    shop.layout(
        plateLayout({"Scene/IceCream/IceSalver/IceSalver.csb", "IceSalver", 6,
                     std::string(kGameshop) + "IcePlate.png", std::string(kGameshop) + "PlateLock.png", 66}));
    shop.picture(std::string(kGameshop) + "IcePlate.png", 56, 30);
    shop.picture(std::string(kGameshop) + "PlateLock.png", 56, 56);
    for (int i = 0; i < 3; ++i) {
        const Base& base = kBases[i];
        shop.ingredient({base.id,
                         base.name,
                         text + 1 + i,
                         base.chinese,
                         kIceCreamPlates,
                         0,
                         {"ic" + std::to_string(base.id) + ".png"},
                         {1},
                         56,
                         40});
    }
    // Each base with an ice cream and a topping, and every plate on the way to it, whatever the order the
    // foods land in; the waffle cone takes the chocolate sauce too.
    const int chocolate = kFirstSauceCup;
    plateDish(shop, 4210, {1026, 1030}, kIceCreamPlates);
    plateDish(shop, 4211, {1026, 1030, 1034}, kIceCreamPlates);
    plateDish(shop, 4216, {1026, 1034}, kIceCreamPlates);
    plateDish(shop, 4217, {1026, chocolate}, kIceCreamPlates);
    plateDish(shop, 4218, {1026, 1030, chocolate}, kIceCreamPlates);
    plateDish(shop, 4219, {1026, 1034, chocolate}, kIceCreamPlates);
    plateDish(shop, kTutorialDish, {1026, 1030, 1034, chocolate}, kIceCreamPlates);
    plateDish(shop, 4212, {1027, 1031}, kIceCreamPlates);
    plateDish(shop, 4213, {1027, 1031, 1035}, kIceCreamPlates);
    plateDish(shop, 4220, {1027, 1035}, kIceCreamPlates);
    plateDish(shop, 4214, {1028, 1032}, kIceCreamPlates);
    plateDish(shop, 4215, {1028, 1032, 1036}, kIceCreamPlates);
    plateDish(shop, 4221, {1028, 1036}, kIceCreamPlates);
    shop.sound("voice/Ice_Cream", 0.5);
    shop.sound("voice/Fruits", 0.5);
}

}  // namespace sample_tree
