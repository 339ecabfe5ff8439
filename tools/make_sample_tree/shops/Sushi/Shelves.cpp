/*
 * Describes two shelves that share nothing but the shop. The ingredient shelf is driven by one
 * table: a single pass over it registers pictures or layouts, adds each ingredient for the
 * stations and collects the entries from which the shelf's layout is then built. The dessert shelf
 * is a machine of its own, with one layout for the unowned state and one per level, and a list of
 * dessert counts feeds both those layouts and its equipment levels so that they agree.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/ShelfLayout.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/4/";
const char* const kGameshop = "AllRes/Picture/Gameshop/4/";
const int kStations = 2027;
const int kDessertShelf = 2029;
const int kDessert = 1079;

// The shelf's nine items in shelf order: the shelf pictures by owned level (none: a layout per level)
// and the pictures a station shows the laid ingredient with, by level.
struct Item {
    int id;
    const char* name;
    const char* chinese;
    // Empty for roe and seaweed, which makes ingredientShelf take its other branch; otherwise the
    // first picture is the one the layout shows.
    std::vector<const char*> shelf;
    std::vector<const char*> station;
};

// The order is load-bearing. The tutorial points at items by place (rice 1, salmon 2, tuna 4), so
// moving a row sends its drags to the wrong food. An item's text id is also its index past the
// block + 50: the nine take + 50 to + 58, and a tenth would collide with the dessert's + 59.
const Item kItems[] = {
    {1072,
     "Rice",
     "米饭",
     {"ssf17.png", "ssf18.png", "ssf18.png"},
     {"ssf171.png", "ssf171.png", "ssf171.png"}},
    {1077,
     "Salmon",
     "三文鱼",
     {"ssf24.png", "ssf25.png", "ssf26.png"},
     {"ssf179.png", "ssf180.png", "ssf181.png"}},
    {1078, "Roe", "鱼子", {}, {"ssf182.png", "ssf183.png", "ssf184.png"}},
    {1071,
     "Tuna",
     "金枪鱼",
     {"ssf20.png", "ssf21.png", "ssf22.png"},
     {"ssf176.png", "ssf177.png", "ssf178.png"}},
    {1075,
     "Cucumber",
     "黄瓜",
     {"ssf1.png", "ssf2.png", "ssf3.png"},
     {"ssf158.png", "ssf159.png", "ssf160.png"}},
    {1070, "Seaweed", "海苔", {}, {"ssf161.png", "ssf162.png", "ssf163.png"}},
    {1073, "Egg", "鸡蛋", {"ssf4.png", "ssf5.png", "ssf6.png"}, {"ssf173.png", "ssf174.png", "ssf175.png"}},
    {1074,
     "Shrimp",
     "虾",
     {"ssf14.png", "ssf15.png", "ssf16.png"},
     {"ssf167.png", "ssf168.png", "ssf169.png"}},
    {1076,
     "Avocado",
     "牛油果",
     {"ssf11.png", "ssf12.png", "ssf13.png"},
     {"ssf164.png", "ssf165.png", "ssf166.png"}},
};

void ingredientShelf(Shop& shop) {
    std::vector<ShelfItemLayout> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const std::string number = std::to_string(index + 1);
        if (item.shelf.empty()) {
            // The entry has no picture, only a node name; the item's looks are three separate
            // layouts. Roe, at index 2, becomes Material_Node3 with 1078/1.csb to 1078/3.csb,
            // drawn from ssf1078_1.png to ssf1078_3.png.
            items.push_back({"Material_Node" + number, ""});
            for (int level = 1; level <= 3; ++level)
                shop.layout(itemLayout("GameScene/Scene/SuShi/SuShiAccessories/" + std::to_string(item.id) +
                                           "/" + std::to_string(level) + ".csb",
                                       kMaterial + std::string("ssf") + std::to_string(item.id) + "_" +
                                           std::to_string(level) + ".png"));
        } else {
            for (const char* picture : item.shelf) shop.picture(kMaterial + std::string(picture), 90, 70);
            // Only the first level's picture goes into the layout, though the pictures of all
            // three levels are registered above.
            items.push_back({"Material_Image" + number, kMaterial + std::string(item.shelf[0])});
        }
        shop.ingredient({item.id,
                         item.name,
                         shop.textBlock() + 50 + static_cast<int>(index),
                         item.chinese,
                         kStations,
                         2,
                         std::vector<std::string>(item.station.begin(), item.station.end()),
                         {3, 4, 5},
                         70,
                         50});
    }
    // Has to follow the loop, since the layout needs the full list in shelf order.
    shop.layout(shelfLayout("Scene/SuShi/SuShiAccessories/SuShiAccessories.csb", "SuShiAccessories", items,
                            std::string(kGameshop) + "ShelfCover.png"));
    for (const char* sound : {"voice/Takeup", "voice/Food_Click"}) shop.sound(sound, 0.5);
}

// "Dessert<level + 1>.csb" with as many desserts as the level's "num", and "Dessert0.csb" without any
// for a shelf the player does not own; one hit panel over the whole shelf.
Layout dessertLayout(int number, int desserts) {
    Layout layout;
    layout.key = "Scene/SuShi/Dessert/Dessert" + std::to_string(number) + ".csb";
    // Fixed at four places of 80, the top level's count, so the shelf keeps its size as desserts
    // are added; their centres run 40, 120, 200, 280.
    const double width = 80.0 * 4;
    layout.root =
        node("Dessert")
            .size(width, 100)
            .child(image("Shelf_Image", std::string(kGameshop) + "DessertShelf.png").at(width / 2, 50));
    layout.root.children(slots(desserts, [](int n) {
        return image(slotName("DessertImage%d", n), std::string(kGameshop) + "ssf_dessert.png")
            .at(80.0 * (n - 1) + 40, 55);
    }));
    layout.root.child(panel("Collision_Panel", width - 10, 90).at(5, 5));
    return layout;
}

void dessertShelf(Shop& shop) {
    const std::vector<int> desserts = {2, 3, 4};
    shop.layout(dessertLayout(0, 0));
    // The level counts from 0 and file number 0 is already taken by the unowned shelf, hence the +
    // 1: level 0 with 2 desserts is Dessert1.csb.
    shop.layouts(variantsByLevel("Scene/SuShi/Dessert/Dessert%d.csb", desserts,
                                 [](int level, int count) { return dessertLayout(level + 1, count); }));
    shop.picture(std::string(kGameshop) + "DessertShelf.png", 320, 100);
    Shop::Equipment shelf{kDessertShelf, "Dessert shelf", shop.textBlock() + 68, "甜品架", {}};
    for (size_t level = 0; level < desserts.size(); ++level) {
        const int step = static_cast<int>(level);
        // Levels come out as {0, 2, 0, 0, 0}, {0, 3, 600, 3, 20} and {0, 4, 1200, 6, 40}. The
        // second number has to match the desserts drawn in that level's layout, which is why both
        // read the same list.
        shelf.levels.push_back({0, desserts[level], 600 * step, 3 * step, 20 * step});
    }
    shop.equipment(shelf);
    // The dessert looks the same at each level, so one picture is given three times. Its text id
    // fills the gap between the shelf items and the stations' texts, which start at + 60 and end
    // at + 67, right before this shelf's own + 68.
    shop.ingredient({kDessert,
                     "Dessert",
                     shop.textBlock() + 59,
                     "甜品",
                     kDessertShelf,
                     2,
                     {"ssf_dessert.png", "ssf_dessert.png", "ssf_dessert.png"},
                     {6, 7, 8},
                     70,
                     60});
    shop.sound("voice/Takeup_Cake", 0.5);
}

}  // namespace

void describeSushiShelves(Shop& shop) {
    ingredientShelf(shop);
    dessertShelf(shop);
}

}  // namespace sample_tree
