#include "Shop.h"
#include "shops/Shops.h"
#include "shops/StandIn.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

void describeSushi(Shop& shop) {
    standInScene(shop, "Scene/SuShi/SuShiScene.csb", "SuShiScene");
    standInRows(shop);
    shop.music(90.0);
    describeSushiShelves(shop);
    describeSushiStations(shop);
    describeSakeWarmer(shop);
    describeSushiKeepHot(shop);
}

}  // namespace sample_tree
