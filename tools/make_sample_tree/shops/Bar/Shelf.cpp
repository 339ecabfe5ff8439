/*
 * Builds the bar's supply shelf from a single table of foods. One pass over the table registers
 * each food's three level pictures, places its image on the shelf and records it as an ingredient;
 * the number of entries then sets the shelf's width, panels and locks. The position in the table
 * is also the position on the shelf, so reordering entries moves the foods.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/7/";
const char* const kGameshop = "AllRes/Picture/Gameshop/7/";
// One-based shelf position of the first bottle. It has to follow the order of kItems, since
// picture sizes and shadows depend on the position alone.
constexpr int kFirstBottle = 7;

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "bar<first>.png" at level 0, the next two at levels 1 and 2
    std::vector<int> prices;
};

// In the shelf's order: six garnishes, three bottles. The prices at level 0 give the trash its round cases.
const Item kItems[] = {
    {1154, "Lemon", "柠檬", 24, {4, 5, 6}},     {1157, "Mint", "薄荷", 37, {2, 3, 4}},
    {1155, "Cherry", "樱桃", 31, {6, 7, 8}},    {1153, "Orange", "橙子", 27, {3, 4, 5}},
    {1156, "Olive", "橄榄", 34, {1, 2, 3}},     {1152, "Lime", "青柠", 21, {5, 6, 7}},
    {1159, "Rum", "朗姆酒", 91, {8, 9, 10}},    {1158, "Gin", "金酒", 97, {7, 8, 9}},
    {1160, "Vodka", "伏特加", 94, {9, 10, 11}},
};

}  // namespace

void describeBarShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const int n = static_cast<int>(index) + 1;
        std::vector<std::string> pictures;
        for (int level = 0; level < 3; ++level) {
            pictures.push_back("bar" + std::to_string(item.first + level) + ".png");
            // Positions 7 to 9 register tall bottle pictures of 50 by 110, positions 1 to 6
            // garnishes of 90 by 70.
            shop.picture(kMaterial + pictures.back(), n >= kFirstBottle ? 50 : 90,
                         n >= kFirstBottle ? 110 : 70);
        }
        items.push_back(shelfItemImage(n, kMaterial + pictures[0]));
        // Every shelf food is dragged onto the plate.
        shop.ingredient({item.id, item.name, barFoodText(shop, item.id), item.chinese, kBarPlates, 2,
                         pictures, item.prices, 90, 70});
    }
    const int count = static_cast<int>(std::size(kItems));
    // Both ends count: nine items with the first bottle at 7 give 9 - 7 + 1 = 3 bottles.
    const int bottles = count - kFirstBottle + 1;
    Layout layout;
    layout.key = "Scene/BarScene/BarAccessories/BarAccessories.csb";
    layout.root =
        node("BarAccessories")
            .size(kShelfColumn * count, kShelfHeight)
            .children({shelfPanel("Shadow_Panel", count)
                           .children(slots(bottles,
                                           [](int n) {
                                               // Shadows are numbered from 1 but stand under the
                                               // bottles: shadow 1 goes to column 7, shadow 3 to
                                               // column 9.
                                               return image(slotName("Shadow_Image%d", n),
                                                            std::string(kGameshop) + "BottleShadow.png")
                                                   .at(shelfColumn(kFirstBottle + n - 1), 15);
                                           })),
                       shelfPanel("Material_Panel", count).children(items), shelfHitPanels(count),
                       shelfLocks(count, count, std::string(kGameshop) + "ShelfLock.png")});
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ShelfLock.png", 60, 60);
    shop.picture(std::string(kGameshop) + "BottleShadow.png", 70, 20);
    for (const char* sound : {"voice/Food_Click", "voice/Drop"}) shop.sound(sound, 0.5);
    shop.sound("voice/Click_Bottle", 0.3);
}

}  // namespace sample_tree
