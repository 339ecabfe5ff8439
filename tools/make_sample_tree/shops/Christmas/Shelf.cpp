/*
 * Describes the supply shelf: six foods, each with an ingredient, a picture node and a touch box,
 * all made in one pass over kItems. Toppings belong to the plates, while the two raw roasts are
 * redirected to the oven. The position in kItems decides a food's text id, node number and place
 * on the shelf, so reordering the table changes all three.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/14/";
constexpr double kColumn = 90.0;

struct Item {
    int id;
    const char* name;
    const char* chinese;
};

// In the shelf's order: four toppings dragged onto a plate, then two roasts a tap sends to the oven.
const Item kItems[] = {{1288, "Cranberry", "蔓越莓"}, {1289, "Chestnut", "栗子"}, {1290, "Gravy", "肉汁"},
                       {1291, "Rosemary", "迷迭香"},  {1292, "Turkey", "火鸡"},   {1296, "Ham", "火腿"}};

// These ids repeat the raw roasts of kItems. A roast added to the table but not here would be
// registered as a plate topping.
bool isRoast(int id) {
    return id == 1292 || id == 1296;
}

}  // namespace

void describeChristmasShelf(Shop& shop) {
    std::vector<LayoutNode> pictures;
    std::vector<LayoutNode> boxes;
    for (size_t index = 0; index < std::size(kItems); ++index) {
        const Item& item = kItems[index];
        // Node names count from 1, text ids from 0: the cranberry is Material_Image1 with the text
        // at textBlock() + 0.
        const int n = static_cast<int>(index) + 1;
        const std::string picture = "chm" + std::to_string(item.id) + ".png";
        Shop::Ingredient food{item.id,
                              item.name,
                              shop.textBlock() + static_cast<int>(index),
                              item.chinese,
                              kChristmasPlates,
                              2,
                              {picture, picture, picture},
                              {3, 4, 5},
                              70,
                              60};
        if (isRoast(item.id)) {
            // A tap hands it to the oven, where its chain starts.
            food.station = kChristmasOven;
            food.touch = 1;
            food.wait = std::nullopt;
            // Relies on a chain's first stage having the id right after the raw food's: turkey
            // 1292 leads to 1293, ham 1296 to 1297.
            food.next = item.id + 1;
        }
        shop.ingredient(food);
        const double x = kColumn * (n - 1) + kColumn / 2;
        pictures.push_back(image(slotName("Material_Image%d", n), kGameshop + picture).at(x, 60));
        boxes.push_back(
            panel(slotName("Collision_Panel%d", n), kColumn - 10, 110).at(x - (kColumn - 10) / 2, 5));
    }
    Layout layout;
    layout.key = "Scene/Christmas/ChmAccessories/ChmAccessories.csb";
    // Six columns of 90 make 540; the root and the shelf picture both take this width, so they
    // grow with the table.
    const double width = kColumn * static_cast<double>(std::size(kItems));
    layout.root =
        node("ChmAccessories")
            .size(width, 120)
            .children({image("Plate_Panel", std::string(kGameshop) + "ChmShelf.png").at(width / 2, 40),
                       node("Material_Panel").children(pictures), node("Collision_Panel").children(boxes)});
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "ChmShelf.png", static_cast<int>(width), 60);
    for (const char* sound : {"voice/Food_Click", "voice/Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
