#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/Shops.h"
#include "shops/StandIn.h"

namespace sample_tree {

int chineseFoodText(const Shop& shop, int foodId) {
    return shop.textBlock() + foodId - 1230;
}

// The scene and chapters are still the stand-in's, of its own foods and station.
void describeChinese(Shop& shop) {
    standInRows(shop);
    describeChineseWok(shop);
    describeChineseTeaTable(shop);
}

}  // namespace sample_tree
