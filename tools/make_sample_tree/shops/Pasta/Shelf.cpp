#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pasta/PastaParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/6/";
const int kSpaghetti = 1134;

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "pa<first>.png" at level 0, the next two at levels 1 and 2; 0: a layout per
                // level
};

// In the shelf's order: seven pictures, four layouts, three bottles.
const Item kItems[] = {
    {1130, "Tomato", "番茄", 19},    {1131, "Basil", "罗勒", 16},          {1132, "Cheese", "奶酪", 10},
    {1133, "Ham", "火腿", 13},       {1134, "Spaghetti", "意面", 52},      {1138, "Penne", "通心粉", 49},
    {1142, "Fusilli", "螺旋面", 46}, {1126, "Meat sauce", "肉酱", 0},      {1127, "Cream sauce", "奶油酱", 0},
    {1128, "Pesto", "青酱", 0},      {1129, "Seafood", "海鲜", 0},         {1123, "Olive oil", "橄榄油", 34},
    {1124, "Vinegar", "醋", 37},     {1125, "Black pepper", "黑胡椒", 40},
};

}  // namespace

void describePastaShelf(Shop& shop) {
    std::vector<ShelfItemLayout> nodes;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        std::vector<std::string> pictures;
        nodes.push_back(shelfItemLooks(shop, {kMaterial, "pa", "GameScene/Scene/Pasta/PaAccessories/"},
                                       static_cast<int>(index) + 1, item.id, item.first, pictures));
        // Every shelf food is dragged onto a plate but the spaghetti, which a tap puts into the pot.
        Shop::Ingredient food{item.id,
                              item.name,
                              shop.textBlock() + static_cast<int>(index),
                              item.chinese,
                              kPastaPlates,
                              2,
                              pictures,
                              {3, 4, 5},
                              90,
                              70};
        if (item.id == kSpaghetti) {
            food.station = kNoodlePot;
            food.touch = 1;
            food.wait = 10;
            food.next = 1136;
        }
        shop.ingredient(food);
    }
    shop.layout(machineShelfLayout("Scene/Pasta/PaAccessories/PaAccessories.csb", "PaAccessories", nodes));
    for (const char* sound : {"voice/Food_Click", "voice/pickup_bottle", "voice/Drop"})
        shop.sound(sound, 0.5);
}

}  // namespace sample_tree
