#include <string>
#include <vector>

#include "Shop.h"
#include "shops/ShelfLayout.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/13/";

struct Item {
    int id;
    const char* name;
    const char* chinese;
    std::vector<int> prices;
    int next;  // a tap puts this stage into its machine; -1: the item is dragged onto a plate
    int station;
};

// In the shelf's order. The prices at level 0 give the trash its round cases: 1 costs nothing, 7 costs 3,
// 8 costs 4.
const Item kItems[] = {
    {1207, "Corn", "玉米", {8, 9, 10}, 1208, kFrypan},
    {1211, "Cranberry sauce", "蔓越莓酱", {1, 2, 3}, -1, kPlates},
    {1212, "Mashed potato", "土豆泥", {7, 8, 9}, -1, kPlates},
    {1213, "Turkey", "火鸡", {5, 6, 7}, 1214, kOven},
};

}  // namespace

// Four foods always on offer, drawn as the layout has them: no locks, no pictures by level.
void describeThanksGivingShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const std::string picture = "ths" + std::to_string(item.id) + ".png";
        shop.picture(kMaterial + picture, 90, 70);
        items.push_back(shelfItemImage(static_cast<int>(index) + 1, kMaterial + picture));
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 thanksFoodText(shop, item.id),
                                 item.chinese,
                                 item.station,
                                 item.next < 0 ? 2 : 1,
                                 {picture},
                                 item.prices,
                                 90,
                                 70};
        if (item.next >= 0) food.wait = std::nullopt;
        food.next = item.next;
        shop.ingredient(food);
    }
    const int count = static_cast<int>(std::size(kItems));
    Layout layout;
    layout.key = "Scene/ThanksGiving/ThsAccessories/ThsAccessories.csb";
    layout.root = node("ThsAccessories")
                      .size(kShelfColumn * count, kShelfHeight)
                      .children({shelfPanel("Material_Panel", count).children(items), shelfHitPanels(count)});
    shop.layout(layout);
    for (const char* sound : {"voice/Food_Click", "voice/In_Plate"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
