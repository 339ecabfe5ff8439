/*
 * Registers the foods the player adds to a plate: four toppings on a shelf and four ice creams in
 * pots. Each half walks its own table by slot, builds the picture names for three levels, and
 * registers pictures, layouts and ingredients, all of which go to kIceCreamPlates. The toppings
 * share one shelf layout, while the pots have a row of anchors plus a separate layout for each ice
 * cream and level.
 */
#include <string>

#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/2/";
const char* const kGameshop = "AllRes/Picture/Gameshop/2/";

struct Food {
    int id;
    const char* name;
    const char* chinese;
};

// By slot, as the shelves hold them.
const Food kToppings[] = {{1034, "Strawberry", "草莓"},
                          {1035, "Kiwi", "猕猴桃"},
                          {1036, "Cherry", "樱桃"},
                          {1037, "Banana", "香蕉"}};
// The order places the pots from left to right. The tutorial in Levels.cpp points at the vanilla
// pot by fixed coordinates, so moving vanilla out of the third slot would send that step to
// another ice cream.
const Food kCreams[] = {{1031, "Chocolate ice cream", "巧克力冰淇淋"},
                        {1033, "Mint ice cream", "薄荷冰淇淋"},
                        {1030, "Vanilla ice cream", "香草冰淇淋"},
                        {1032, "Strawberry ice cream", "草莓冰淇淋"}};

std::string picture(int number) {
    return "ic" + std::to_string(number) + ".png";
}

void toppingShelf(Shop& shop) {
    std::vector<ShelfItemLayout> items;
    for (int slot = 0; slot < 4; ++slot) {
        const Food& food = kToppings[slot];
        std::vector<std::string> pictures;
        for (int level = 0; level < 3; ++level) {
            // Three consecutive numbers per topping, starting at 64: slot 2 at level 1 is 64 + 6 +
            // 1, "ic71.png". The four toppings take 64 to 75.
            pictures.push_back(picture(64 + 3 * slot + level));
            shop.picture(kMaterial + pictures.back(), 90, 70);
        }
        // The shelf shows the first level's picture and needs its full path; the ingredient gets
        // the bare file names.
        items.push_back({"Material_Image" + std::to_string(slot + 1), kMaterial + pictures[0]});
        shop.ingredient({food.id,
                         food.name,
                         shop.textBlock() + slot,
                         food.chinese,
                         kIceCreamPlates,
                         2,
                         pictures,
                         {3, 4, 5},
                         90,
                         70});
    }
    shop.layout(shelfLayout("Scene/IceCream/Accessories/Accessories.csb", "Accessories", items,
                            std::string(kGameshop) + "ShelfCover.png"));
}

// Four pots in "Cream_Panel", each anchor holding its empty pot; a pot per ice cream and level with its
// spoon. The scene puts the pots beside the topping shelf's right end and below the plates: the row starts
// kFirstPot in and stays below kPotsHeight.
const double kFirstPot = 80.0;
const double kPotColumn = 105.0;
const double kPotsHeight = 105.0;

void creamPots(Shop& shop) {
    Layout pots;
    pots.key = "Scene/IceCream/Cream/Cream.csb";
    // 80 + 4 * 105 = 500: the columns start at x 80, 185, 290 and 395, and the last ends at the
    // right edge.
    const double width = kFirstPot + 4 * kPotColumn;
    auto column = [](int n) { return kFirstPot + kPotColumn * (n - 1); };
    LayoutNode panelNode = panel("Cream_Panel", width, kPotsHeight);
    panelNode.children(slots(4, [&](int n) {
        return node(slotName("Cream_Node%d", n))
            .at(column(n) + kPotColumn / 2, 15)
            .child(node(slotName("NullPot%d", n))
                       .child(image("PotBg_Image", std::string(kGameshop) + "NullPot.png").at(0, 40)));
    }));
    // Each hit panel is 10 narrower than its column, so neighbours never overlap: the first covers
    // x 80 to 175 and the next starts at 185. Its height of 90 from y 15 ends exactly at
    // kPotsHeight.
    panelNode.children(slots(4, [&](int n) {
        return panel(slotName("Collision_Panel%d", n), kPotColumn - 10, kPotsHeight - 15).at(column(n), 15);
    }));
    pots.root = node("Cream").size(width, kPotsHeight).child(panelNode);
    shop.layout(pots);
    shop.picture(std::string(kGameshop) + "NullPot.png", 90, 80);
    shop.picture(std::string(kGameshop) + "Spoon.png", 30, 70);

    for (int slot = 0; slot < 4; ++slot) {
        const Food& food = kCreams[slot];
        std::vector<std::string> pictures;
        for (int level = 1; level <= 3; ++level) {
            const std::string id = std::to_string(food.id);
            const std::string pot =
                std::string(kGameshop) + "Pot" + id + "_" + std::to_string(level) + ".png";
            shop.picture(pot, 90, 80);
            Layout layout;
            // One layout per ice cream and level, such as "Scene/IceCream/Cream/1030/2.csb" for
            // vanilla at level 2. The pot sits at (0, 40) like the empty pot in the row, so both
            // line up on the same anchor.
            layout.key = "Scene/IceCream/Cream/" + id + "/" + std::to_string(level) + ".csb";
            layout.root = node("Pot").child(
                image("PotBg_Image", pot)
                    .at(0, 40)
                    .child(image("Spoon_Image", std::string(kGameshop) + "Spoon.png").at(65, 70)));
            shop.layout(layout);
            pictures.push_back("Scoop" + id + "_" + std::to_string(level) + ".png");
        }
        // Text offsets 4 to 7, right after the toppings' 0 to 3.
        shop.ingredient({food.id,
                         food.name,
                         shop.textBlock() + 4 + slot,
                         food.chinese,
                         kIceCreamPlates,
                         2,
                         pictures,
                         {4, 5, 6},
                         80,
                         60});
    }
}

}  // namespace

void describeIceCreamShelves(Shop& shop) {
    toppingShelf(shop);
    creamPots(shop);
}

}  // namespace sample_tree
