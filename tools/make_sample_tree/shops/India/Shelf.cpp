#include <string>
#include <vector>

#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/12/";
const char* const kGameshop = "AllRes/Picture/Gameshop/12/";

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "indo<first>.png" at level 0, the next two at levels 1 and 2; 0: the layout's
    int price;
    int next;  // a tap puts this stage into its pan; -1: the item is dragged onto a plate
    int station;
};

// In the shelf's order. The prices at level 0 give the trash its round cases: the rice costs 1 (nothing
// thrown away), the onion 7 (3), the coriander and the dough nothing.
const Item kItems[] = {
    {1263, "Onion", "洋葱", 11, 7, -1, kIndiaPlates},  {1264, "Tomato", "番茄", 1, 3, -1, kIndiaPlates},
    {1265, "Pepper", "辣椒", 8, 4, -1, kIndiaPlates},  {1266, "Coriander", "香菜", 14, 0, -1, kIndiaPlates},
    {1269, "Chicken", "鸡肉", 17, 5, 1270, kCurryPan}, {1273, "Potato", "土豆", 4, 5, 1274, kCurryPan},
    {1277, "Dough", "面团", 26, 0, 1278, kBakingPan},  {1262, "Rice", "米饭", 0, 1, -1, kIndiaPlates},
};

}  // namespace

void describeIndiaShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const int n = static_cast<int>(index) + 1;
        std::vector<std::string> pictures;
        // The rice keeps the layout's own picture, the one the table skips.
        const std::string own = item.first ? "indo" + std::to_string(item.first) + ".png" : "indo7.png";
        shop.picture(kMaterial + own, 90, 70);
        for (int level = 1; item.first && level < 3; ++level)
            shop.picture(kMaterial + ("indo" + std::to_string(item.first + level) + ".png"), 90, 70);
        items.push_back(shelfItemImage(n, kMaterial + own));
        // Dragged onto a plate, or tapped: then its next stage goes to its pan.
        const std::string picture = "indo" + std::to_string(item.id) + ".png";
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 indiaFoodText(shop, item.id),
                                 item.chinese,
                                 item.station,
                                 item.next < 0 ? 2 : 1,
                                 {picture, picture, picture},
                                 {item.price, item.price + 1, item.price + 2},
                                 70,
                                 50};
        if (item.next >= 0) food.wait = std::nullopt;
        food.next = item.next;
        shop.ingredient(food);
    }
    const int count = static_cast<int>(std::size(kItems));
    Layout layout;
    layout.key = "Scene/India/IndiaAccessories/IndiaAccessories.csb";
    std::vector<LayoutNode> children = items;
    children.push_back(shelfHitPanels(count));
    children.push_back(shelfLocks(count, count, std::string(kGameshop) + "ShelfLock.png"));
    layout.root = node("IndiaAccessories").size(kShelfColumn * count, kShelfHeight).children(children);
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ShelfLock.png", 60, 60);
    for (const char* sound : {"voice/Food_Drop", "voice/Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
