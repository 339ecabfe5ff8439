/*
 * Registers the supply shelf from one table, kItems, whose order is also the order on the shelf.
 * One pass over the table registers each item's pictures and its ingredient, and collects a shelf
 * node for it; the layout is then put together from those nodes with plates, hit panels and locks.
 * An item is drawn either from three numbered pictures or, for the spoon foods, from a bowl and a
 * spoon with a small layout per level. The batters alone lead on to another food.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/8/";
const char* const kGameshop = "AllRes/Picture/Gameshop/8/";
const char* const kSpoonLayouts = "GameScene/Scene/CakeScene/CakeAccessories/";
// Counts from the front of kItems, so the five toppings must stay first; an item moved in among
// them would get a plate.
constexpr int kPlated = 5;  // the first items stand on plates
// Covers the five toppings and the two batters, again by position in kItems.
constexpr int kLocked = 7;  // the first items have locks

// Rows that stop after the prices take the defaults below: they go to the plates and have no next
// stage. Only the batters give all seven values.
struct Item {
    int id;
    const char* name;
    const char* chinese;
    // Strawberry's 109 stands for cake109.png, cake110.png and cake111.png. 0 is a marker and
    // never becomes a picture number.
    int first;  // the picture "cake<first>.png" at level 0, the next two at levels 1 and 2; 0: a spoon layout
    std::vector<int> prices;
    // Where a tap or drag takes it; a batter is tapped into its machine and turns into a base there.
    int station = kCakePlates;
    // Also decides how the food is registered: -1 passes 2 and leaves wait alone, a food id passes
    // 1 and sets wait and next.
    int next = -1;
};

// In the shelf's order: five toppings on plates, two batters, three spoon foods, three bottles.
const Item kItems[] = {
    {1173, "Strawberry", "草莓", 109, {4, 5, 6}},
    {1176, "Blueberry", "蓝莓", 121, {3, 4, 5}},
    {1174, "Cherry", "樱桃", 100, {5, 6, 7}},
    {1175, "Kiwi", "猕猴桃", 124, {3, 4, 5}},
    {1177, "Peach", "桃子", 89, {2, 3, 4}},
    {kBatter, "Batter", "蛋糕糊", 67, {1, 2, 3}, kCakeOven, kWhiteBase},
    {kDarkBatter, "Chocolate batter", "巧克力蛋糕糊", 71, {2, 3, 4}, kCakeFryPot, kDarkBase},
    {1167, "Sprinkles", "糖粒", 0, {1, 2, 3}},
    {1169, "Nuts", "坚果", 0, {2, 3, 4}},
    {1168, "Jam", "果酱", 0, {0, 1, 2}},
    {1170, "Syrup", "糖浆", 86, {3, 4, 5}},
    {1171, "Honey", "蜂蜜", 106, {4, 5, 6}},
    {1172, "Chocolate sauce", "巧克力酱", 103, {5, 6, 7}},
};

// The layout a spoon item carries at one level: the bowl and the spoon that leaves it while dragged.
Layout spoonLayout(const std::string& key, const std::string& bowl, const std::string& spoon) {
    Layout layout;
    layout.key = key;
    layout.root = node("Item").children({image("Bowl_Image", bowl), image("Spoon_Image", spoon).at(20, 30)});
    return layout;
}

}  // namespace

void describeCakeShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        // Node names and shelf columns count from 1, the table from 0.
        const int n = static_cast<int>(index) + 1;
        const std::string id = std::to_string(item.id);
        std::vector<std::string> pictures;
        if (item.first == 0) {
            // Spoon files carry the level itself, 1 to 3, not an offset. Jam at level 1 uses
            // cake1168_1.png and cake1168_spoon1.png, and its layout key ends in 1168/1.csb.
            for (int level = 1; level <= 3; ++level) {
                pictures.push_back("cake" + id + "_" + std::to_string(level) + ".png");
                const std::string spoon = "cake" + id + "_spoon" + std::to_string(level) + ".png";
                shop.picture(kMaterial + pictures.back(), 90, 70);
                shop.picture(kMaterial + spoon, 40, 60);
                shop.layout(spoonLayout(kSpoonLayouts + id + "/" + std::to_string(level) + ".csb",
                                        kMaterial + pictures.back(), kMaterial + spoon));
            }
            // No picture is given here, only a node name, such as Material_Node10 for the jam in
            // tenth place.
            items.push_back(shelfItem(n, {slotName("Material_Node%d", n), ""}));
        } else {
            for (int level = 0; level < 3; ++level) {
                pictures.push_back("cake" + std::to_string(item.first + level) + ".png");
                shop.picture(kMaterial + pictures.back(), 90, 70);
            }
            // The shelf layout starts with the level 0 picture; the other two reach the shop
            // through the ingredient's picture list.
            items.push_back(shelfItemImage(n, kMaterial + pictures[0]));
        }
        // Every other shelf food is dragged onto a plate.
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 cakeFoodText(shop, item.id),
                                 item.chinese,
                                 item.station,
                                 item.next < 0 ? 2 : 1,
                                 pictures,
                                 item.prices,
                                 90,
                                 70};
        // True for the two batters alone. The next id must be a food registered elsewhere in the
        // shop, as kWhiteBase and kDarkBase are with the plates.
        if (item.next >= 0) {
            food.wait = 5;
            food.next = item.next;
        }
        shop.ingredient(food);
    }
    // Taken from the table, so a new row widens the shelf and adds its hit panel; kPlated and
    // kLocked do not follow.
    const int count = static_cast<int>(std::size(kItems));
    Layout layout;
    layout.key = "Scene/CakeScene/CakeAccessories/CakeAccessories.csb";
    layout.root = node("CakeAccessories")
                      .size(kShelfColumn * count, kShelfHeight)
                      .children({shelfPanel("Plate_Panel", count)
                                     .children(slots(kPlated,
                                                     [](int n) {
                                                         // Uses the shelf's own column positions, so that
                                                         // plate n lies at the place of item n.
                                                         return image(slotName("Plate_Image%d", n),
                                                                      std::string(kGameshop) + "Dish.png")
                                                             .at(shelfColumn(n), 25);
                                                     })),
                                 shelfPanel("Material_Panel", count).children(items), shelfHitPanels(count),
                                 shelfLocks(count, kLocked, std::string(kGameshop) + "ShelfLock.png")});
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ShelfLock.png", 60, 60);
    shop.picture(std::string(kGameshop) + "Dish.png", 90, 30);
    for (const char* sound : {"voice/Food_Click", "voice/Drop"}) shop.sound(sound, 0.5);
    shop.sound("voice/pickup_bottle", 0.5);
}

}  // namespace sample_tree
