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
    shop.layout(
        plateLayout({"Scene/IceCream/IceSalver/IceSalver.csb", "IceSalver", 6,
                     std::string(kGameshop) + "IcePlate.png", std::string(kGameshop) + "PlateLock.png"}));
    shop.picture(std::string(kGameshop) + "IcePlate.png", 100, 40);
    shop.picture(std::string(kGameshop) + "PlateLock.png", 100, 100);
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
                         90,
                         60});
    }
    // Each base with an ice cream and a topping, and every plate on the way to it, whatever the order the
    // foods land in; the waffle cone takes the chocolate sauce too.
    const int chocolate = kFirstSauceCup;
    plateDish(shop, 4210, {1026, 1030});
    plateDish(shop, 4211, {1026, 1030, 1034});
    plateDish(shop, 4216, {1026, 1034});
    plateDish(shop, 4217, {1026, chocolate});
    plateDish(shop, 4218, {1026, 1030, chocolate});
    plateDish(shop, 4219, {1026, 1034, chocolate});
    plateDish(shop, kTutorialDish, {1026, 1030, 1034, chocolate});
    plateDish(shop, 4212, {1027, 1031});
    plateDish(shop, 4213, {1027, 1031, 1035});
    plateDish(shop, 4220, {1027, 1035});
    plateDish(shop, 4214, {1028, 1032});
    plateDish(shop, 4215, {1028, 1032, 1036});
    plateDish(shop, 4221, {1028, 1036});
    shop.sound("voice/Ice_Cream", 0.5);
    shop.sound("voice/Fruits", 0.5);
}

}  // namespace sample_tree
