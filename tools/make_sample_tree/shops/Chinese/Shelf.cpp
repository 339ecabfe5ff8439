#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/10/";
const char* const kGameshop = "AllRes/Picture/Gameshop/10/";
const double kScale = 0.8;

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "chmaterial<first>.png" at level 0, the next two at levels 1 and 2; 0: the
                // layout's
    int price;
    bool wok;  // tapped into the wok; else dragged onto a plate
};

// In the shelf's order. The prices at level 0 give the trash its round cases: the spring onion costs
// nothing, so a plate of it alone is thrown away for 2.
const Item kItems[] = {
    {1227, "Spring onion", "葱", 19, 0, false}, {1228, "Carrot", "胡萝卜", 29, 3, false},
    {1229, "Cucumber", "黄瓜", 13, 2, false},   {1224, "Egg", "鸡蛋", 16, 4, false},
    {1225, "Shrimp", "虾仁", 32, 6, false},     {1226, "Pepper", "青椒", 26, 3, false},
    {1230, "Noodles", "面条", 35, 1, true},     {1234, "Rice", "米饭", 22, 1, true},
    {kBunSkin, "Pancake", "薄饼", 0, 2, false},
};

}  // namespace

void describeChineseShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const int n = static_cast<int>(index) + 1;
        // The pancake keeps the layout's own picture, the one the table has no level of.
        const std::string own =
            item.first ? "chmaterial" + std::to_string(item.first) + ".png" : "chmaterial1.png";
        shop.picture(kMaterial + own, 90, 70);
        for (int level = 1; item.first && level < 3; ++level)
            shop.picture(kMaterial + ("chmaterial" + std::to_string(item.first + level) + ".png"), 90, 70);
        // The pictures are drawn at the layout's scale.
        items.push_back(shelfItemImage(n, kMaterial + own).scale(kScale));
        // Dragged onto a plate, or tapped into the wok by its own station.
        const std::string picture = "ch" + std::to_string(item.id) + ".png";
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 chineseFoodText(shop, item.id),
                                 item.chinese,
                                 item.wok ? kChineseWok : kChinesePlates,
                                 item.wok ? 1 : 2,
                                 {picture, picture, picture},
                                 {item.price, item.price + 1, item.price + 2},
                                 70,
                                 50};
        if (item.wok) {
            food.wait = 8;
            food.next = item.id + 2;
        }
        shop.ingredient(food);
    }
    const int count = static_cast<int>(std::size(kItems));
    Layout layout;
    layout.key = "Scene/ChineseFood/ChFoodAccessories/ChFoodAccessories.csb";
    std::vector<LayoutNode> children = items;
    children.push_back(shelfHitPanels(count));
    children.push_back(shelfLocks(count, count, std::string(kGameshop) + "ShelfLock.png"));
    layout.root = node("ChFoodAccessories").size(kShelfColumn * count, kShelfHeight).children(children);
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ShelfLock.png", 60, 60);
    for (const char* sound : {"voice/Food_Click", "voice/Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
