#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/11/";
const char* const kGameshop = "AllRes/Picture/Gameshop/11/";

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "bbc<first>.png" at level 0, the next two at levels 1 and 2
    std::vector<int> prices;
    int next;  // a tap puts this stage into its pan; -1: the item is dragged onto a plate
    int station;
};

// In the shelf's order. The prices at level 0 give the trash its round cases: 1 costs nothing, 7 costs 3,
// 8 costs 4.
const Item kItems[] = {
    {1245, "Onion", "洋葱", 178, {1, 2, 3}, -1, kLeftPlates},
    {1246, "Pepper", "青椒", 199, {7, 8, 9}, -1, kLeftPlates},
    {1247, "Corn", "玉米", 189, {8, 9, 10}, -1, kRightPlates},
    {1248, "Mushroom", "蘑菇", 185, {3, 4, 5}, -1, kLeftPlates},
    {1249, "Potato", "土豆", 203, {4, 5, 6}, -1, kRightPlates},
    {1250, "Beef skewer", "牛肉串", 208, {5, 6, 7}, 1251, kGrillPan},
    {1254, "Sausage", "香肠", 194, {5, 6, 7}, 1255, kSkillet},
};

}  // namespace

void describeBarbecueShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        std::vector<std::string> pictures;
        for (int level = 0; level < 3; ++level) {
            pictures.push_back("bbc" + std::to_string(item.first + level) + ".png");
            shop.picture(kMaterial + pictures.back(), 90, 70);
        }
        items.push_back(shelfItemImage(static_cast<int>(index) + 1, kMaterial + pictures[0]));
        // Dragged onto a plate, or tapped: then its next stage goes to its pan.
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 foodText(shop, item.id),
                                 item.chinese,
                                 item.station,
                                 item.next < 0 ? 2 : 1,
                                 pictures,
                                 item.prices,
                                 90,
                                 70};
        if (item.next >= 0) food.wait = std::nullopt;
        food.next = item.next;
        food.pickScale = 1.1;
        shop.ingredient(food);
    }
    const int count = static_cast<int>(std::size(kItems));
    Layout layout;
    layout.key = "Scene/BbcScene/BbcAccessories/BbcAccessories.csb";
    layout.root =
        node("BbcAccessories")
            .size(kShelfColumn * count, kShelfHeight)
            .children({shelfPanel("OriginMaterial_Panel", count).children(items), shelfHitPanels(count),
                       shelfLocks(count, count, std::string(kGameshop) + "ShelfLock.png")});
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ShelfLock.png", 60, 60);
    for (const char* sound : {"voice/Food_Click", "voice/Food_Drop", "voice/Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
