#include <string>

#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"
#include "shops/ShelfLayout.h"
#include "shops/StandIn.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/5/";
const char* const kGameshop = "AllRes/Picture/Gameshop/5/";

struct Item {
    int id;
    const char* name;
    const char* chinese;
    int first;  // the picture "sf<first>.png" at level 0, the next two at levels 1 and 2; 0: a layout per
                // level
};

void shelf(Shop& shop, const std::string& side, const std::vector<Item>& items, int firstText) {
    std::vector<ShelfItemLayout> nodes;
    for (size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        const std::string number = std::to_string(index + 1);
        const std::string id = std::to_string(item.id);
        std::vector<std::string> pictures;
        for (int level = 0; level < 3; ++level)
            pictures.push_back(item.first ? "sf" + std::to_string(item.first + level) + ".png"
                                          : "sf" + id + "_" + std::to_string(level + 1) + ".png");
        if (item.first) {
            for (const std::string& picture : pictures) shop.picture(kMaterial + picture, 90, 70);
            nodes.push_back({"Material_Image" + number, kMaterial + pictures[0]});
        } else {
            for (int level = 1; level <= 3; ++level)
                shop.layout(itemLayout(
                    "GameScene/Scene/SeaFood/" + side + "/" + id + "/" + std::to_string(level) + ".csb",
                    kMaterial + pictures[static_cast<size_t>(level - 1)]));
            nodes.push_back({"Material_Node" + number, ""});
        }
        shop.ingredient({item.id,
                         item.name,
                         firstText + static_cast<int>(index),
                         item.chinese,
                         standInStation(shop),
                         2,
                         pictures,
                         {4, 5, 6},
                         90,
                         70});
    }
    shop.layout(shelfLayout("Scene/SeaFood/" + side + "/" + side + ".csb", side, nodes,
                            std::string(kGameshop) + "ShelfCover.png"));
}

}  // namespace

void describeSeaFoodShelves(Shop& shop) {
    shelf(shop, "SeaAccessoriesL",
          {{1086, "Crab", "螃蟹", 20}, {1085, "Clam", "蛤蜊", 0}, {1087, "Lobster", "龙虾", 14}},
          shop.textBlock());
    shelf(shop, "SeaAccessoriesR",
          {{1091, "Shrimp", "虾", 144}, {1095, "Corn", "玉米", 32}, {1099, "Lemon", "柠檬", 41}},
          shop.textBlock() + 3);
    for (const char* sound : {"voice/bowl_pickUp", "voice/asparagus_pickUp", "voice/Food_Click"})
        shop.sound(sound, 0.5);
}

}  // namespace sample_tree
