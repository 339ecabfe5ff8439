#include <string>

#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/5/";
const char* const kGameshop = "AllRes/Picture/Gameshop/5/";
const int kCrabPlates = 2037;
const int kCrabPots = 2039;
const int kShrimpPan = 2040;
const int kCornPan = 2041;
const int kRawCrab = 1092;
const int kRawShrimp = 1096;
const int kRawCorn = 1100;

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "sf<first>.png" at level 0, the next two at levels 1 and 2; 0: a layout per
                // level
    int station;
    int next = -1;  // a tapped food's raw stage in its pan; -1: the food is dragged onto a plate
};

void shelf(Shop& shop, const std::string& side, const std::vector<Item>& items, int firstText) {
    std::vector<ShelfItemLayout> nodes;
    for (size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        std::vector<std::string> pictures;
        nodes.push_back(shelfItemLooks(shop, {kMaterial, "sf", "GameScene/Scene/SeaFood/" + side + "/"},
                                       static_cast<int>(index) + 1, item.id, item.first, pictures));
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 firstText + static_cast<int>(index),
                                 item.chinese,
                                 item.station,
                                 2,
                                 pictures,
                                 {4, 5, 6},
                                 90,
                                 70};
        if (item.next >= 0) {
            // A tap without a wait hands the raw stage to its pan at once.
            food.touch = 1;
            food.wait = std::nullopt;
            food.next = item.next;
        }
        shop.ingredient(food);
    }
    shop.layout(shelfLayout("Scene/SeaFood/" + side + "/" + side + ".csb", side, nodes,
                            std::string(kGameshop) + "ShelfCover.png"));
}

}  // namespace

void describeSeaFoodShelves(Shop& shop) {
    // The left shelf's garnishes go onto the plates; the right shelf's seafood and corn into their pans.
    shelf(shop, "SeaAccessoriesL",
          {{1086, "Lemon", "柠檬", 20, kCrabPlates},
           {1085, "Dipping sauce", "蘸酱", 0, kCrabPlates},
           {1087, "Asparagus", "芦笋", 14, kCrabPlates}},
          shop.textBlock());
    shelf(shop, "SeaAccessoriesR",
          {{1091, "Crab", "螃蟹", 144, kCrabPots, kRawCrab},
           {1095, "Shrimp", "虾", 32, kShrimpPan, kRawShrimp},
           {1099, "Corn", "玉米", 41, kCornPan, kRawCorn}},
          shop.textBlock() + 3);
    for (const char* sound : {"voice/bowl_pickUp", "voice/asparagus_pickUp", "voice/Food_Click"})
        shop.sound(sound, 0.5);
}

}  // namespace sample_tree
