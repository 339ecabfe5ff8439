#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/Shops.h"
#include "shops/StandIn.h"

namespace sample_tree {

void describeIceCream(Shop& shop) {
    standInScene(shop, "Scene/IceCream/IceCreamScene.csb", "IceCreamScene");
    shop.music(90.0);
    describeIceCreamShelves(shop);
    describeIceCreamPlates(shop);
    describeIceCreamPourers(shop);
    describeIceCreamJamMachine(shop);
    describeIceCreamLevels(shop);
}

}  // namespace sample_tree
