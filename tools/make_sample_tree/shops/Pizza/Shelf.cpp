#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/9/";
const char* const kGameshop = "AllRes/Picture/Gameshop/9/";

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "pizza<first>.png" at level 0, the next two at levels 1 and 2
    std::vector<int> prices;
};

// In the shelf's order: four toppings, three meats (one a pizza), two fried sides served as they are. The
// cheese costs nothing at level 0, so a pizza of the base and cheese alone is priced by the empty rule.
const Item kItems[] = {
    {1194, "Mushroom", "蘑菇", 143, {2, 3, 4}}, {1195, "Pepper", "青椒", 126, {3, 4, 5}},
    {1192, "Cheese", "奶酪", 140, {0, 1, 2}},   {1193, "Tomato", "番茄", 152, {3, 4, 5}},
    {1197, "Sausage", "香肠", 137, {5, 6, 7}},  {1198, "Salami", "意式香肠", 129, {4, 5, 6}},
    {1196, "Ham", "火腿", 133, {6, 7, 8}},      {1199, "Chicken wings", "鸡翅", 146, {7, 8, 9}},
    {1200, "Fries", "薯条", 149, {3, 4, 5}},
};

}  // namespace

void describePizzaShelf(Shop& shop) {
    std::vector<LayoutNode> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const int n = static_cast<int>(index) + 1;
        std::string levelZero;
        for (int level = 0; level < 3; ++level) {
            const std::string picture = "pizza" + std::to_string(item.first + level) + ".png";
            shop.picture(kMaterial + picture, 90, 70);
            if (level == 0) levelZero = picture;
        }
        items.push_back(shelfItemImage(n, kMaterial + levelZero));
        const std::string dragged = "pizza" + std::to_string(item.id) + ".png";
        shop.ingredient({item.id,
                         item.name,
                         pizzaFoodText(shop, item.id),
                         item.chinese,
                         kPizzaPlates,
                         2,
                         {dragged, dragged, dragged},
                         item.prices,
                         70,
                         50});
    }
    const int count = static_cast<int>(std::size(kItems));
    Layout layout;
    layout.key = "Scene/Pizza/PizzaAccessories/PizzaAccessories.csb";
    layout.root = node("PizzaAccessories")
                      .size(kShelfColumn * count, kShelfHeight)
                      .children({shelfPanel("Material_Panel", count).children(items), shelfHitPanels(count),
                                 shelfLocks(count, count, std::string(kGameshop) + "ShelfLock.png")});
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ShelfLock.png", 60, 60);
    for (const char* sound : {"voice/In_Plate", "voice/Food_Drop", "voice/Fry_food"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
