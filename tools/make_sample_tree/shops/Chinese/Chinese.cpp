/*
 * Describes the Chinese restaurant by handing one Shop to each part function in turn.
 */
#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/Shops.h"

namespace sample_tree {

int chineseFoodText(const Shop& shop, int foodId) {
    // Bun 1222 reads block + 2; an id of 1280 would land on the machines' texts.
    return shop.textBlock() + foodId - 1220;
}

void describeChinese(Shop& shop) {
    describeChineseScene(shop);
    describeChineseChapters(shop);
    shop.music(90.0, "chinesefood_bgm");
    describeChineseShelf(shop);
    describeChinesePlates(shop);
    describeChineseBuns(shop);
    describeChineseWok(shop);
    describeChineseTeaTable(shop);
}

}  // namespace sample_tree
