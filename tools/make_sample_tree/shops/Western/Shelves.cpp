/*
 * Describes the raw foods the player starts from: a shelf built from the kItems table, and the raw
 * chicken on a stand of its own. For each table row ingredientShelf registers the pictures or
 * per-level layouts, collects a shelf entry and registers the ingredient; the shelf's layout comes
 * last, since it needs the collected entries. Foods either are dragged to the plates or go by a
 * tap to a machine, and next decides which.
 */
#include <string>

#include "Shop.h"
#include "shops/ShelfLayout.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/3/";
const char* const kGameshop = "AllRes/Picture/Gameshop/3/";

struct Item {
    int id;
    const char* name;
    const char* chinese;
    std::vector<const char*> pictures;  // by owned level; none: the item carries a layout per level
    int next;                           // a tap puts this stage into its machine; -1: the item is dragged
};

// A row's position matters: it gives the number in the node's name and the text offset. Steak, at
// index 4, is "Material_Image5" with text 4. The six rows use texts 0 to 5 and the raw chicken has
// 6, so a seventh row would clash with it.
const Item kItems[] = {
    {1050, "Asparagus", "芦笋", {"wf43.png", "wf44.png", "wf45.png"}, -1},
    {1051, "Broccoli", "西兰花", {"wf49.png", "wf50.png", "wf51.png"}, -1},
    {1052, "Corn soup", "玉米浓汤", {}, -1},
    {1053, "Potato", "土豆", {"dp53.png", "dp49.png", "dp52.png"}, -1},
    {1054, "Steak", "牛排", {"wf34.png", "wf35.png", "wf36.png"}, kRawSteak},
    {1055, "Mushroom", "蘑菇", {"wf22.png", "wf23.png", "wf24.png"}, -1},
};

void ingredientShelf(Shop& shop) {
    std::vector<ShelfItemLayout> items;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        const std::string number = std::to_string(index + 1);
        std::vector<std::string> pictures;
        // Corn soup takes this branch: its node is "Material_Node3", and its layouts 1052/1.csb to
        // 1052/3.csb show wf1052_1.png to wf1052_3.png.
        if (item.pictures.empty()) {
            items.push_back({"Material_Node" + number, ""});
            for (int level = 1; level <= 3; ++level) {
                const std::string picture =
                    "wf" + std::to_string(item.id) + "_" + std::to_string(level) + ".png";
                shop.layout(itemLayout("GameScene/Scene/WesternFood/WestAccessories/" +
                                           std::to_string(item.id) + "/" + std::to_string(level) + ".csb",
                                       kMaterial + picture));
                pictures.push_back(picture);
            }
        } else {
            for (const char* picture : item.pictures) {
                shop.picture(kMaterial + std::string(picture), 90, 70);
                pictures.emplace_back(picture);
            }
            // pictures[0] exists because this branch runs only for a list that is not empty. The
            // shelf shows the first level's picture.
            items.push_back({"Material_Image" + number, kMaterial + pictures[0]});
        }
        // Dragged onto a plate, or tapped: then its next stage goes to that stage's machine.
        Shop::Ingredient food = {item.id,
                                 item.name,
                                 shop.textBlock() + static_cast<int>(index),
                                 item.chinese,
                                 item.next < 0 ? kWesternPlates : kSteakPan,
                                 item.next < 0 ? 2 : 1,
                                 pictures,
                                 {3, 4, 5},
                                 90,
                                 70};
        // Only tapped foods have their wait cleared; dragged ones keep the default of Ingredient.
        if (item.next >= 0) food.wait = std::nullopt;
        food.next = item.next;
        shop.ingredient(food);
    }
    shop.layout(shelfLayout("Scene/WesternFood/WestAccessories/WestAccessories.csb", "WestAccessories", items,
                            std::string(kGameshop) + "ShelfCover.png"));
}

void chickenOrigin(Shop& shop) {
    const std::vector<std::string> pictures = {"wf9.png", "wf10.png", "wf11.png"};
    for (const std::string& picture : pictures) shop.picture(kMaterial + picture, 110, 80);
    Layout layout;
    layout.key = "Scene/WesternFood/ChickenOrigin/ChickenOrigin.csb";
    layout.root =
        node("ChickenOrigin")
            .size(140, 120)
            .children({image("Material_Image", kMaterial + pictures[0]).at(70, 60),
                       panel("Collision_Panel", 130, 100).at(5, 10),
                       image("Cover_Image", std::string(kGameshop) + "ChickenCover.png").at(70, 60)});
    shop.layout(layout);
    // A tap puts it into the oven, where it roasts into the roast chicken.
    Shop::Ingredient chicken = {
        1056, "Raw chicken", shop.textBlock() + 6, "生鸡肉", kChickenOven, 1, pictures, {6, 7, 8}, 110, 80};
    // Unlike the tapped steak, the chicken carries a wait of its own. 1063 is the roast chicken
    // that ChickenOven.cpp registers.
    chicken.wait = 12;
    chicken.next = 1063;
    shop.ingredient(chicken);
}

}  // namespace

void describeWesternShelves(Shop& shop) {
    ingredientShelf(shop);
    chickenOrigin(shop);
}

}  // namespace sample_tree
