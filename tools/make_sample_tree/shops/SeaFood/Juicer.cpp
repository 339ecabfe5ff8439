/*
 * Describes the juice machine of the seafood shop: its layouts and pictures, the cup skeletons,
 * the four drinks and the machine's own equipment entry. kJuices drives the work per cup, and its
 * row order is the spout order: row n - 1 gives cup n its skeleton folder, ids and text number.
 * The machine id kMachine ties each drink to the equipment entry at the end.
 */
#include <string>

#include "Shop.h"
#include "shops/PourerSample.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/5/";
const char* const kMaterial = "AllRes/Picture/Material/5/";
const int kMachine = 2035;

// The food id also names the cup pictures: 1103 gives "JuiceCup1103_1.png" to
// "JuiceCup1103_3.png".
struct Juice {
    int food;
    const char* name;
    const char* chinese;
    int cup;  // the full cup
    int wait;
};

// Position matters here: moving a row gives its juice another skeleton folder and text number. The
// loops and the layouts count exactly four.
const Juice kJuices[] = {
    {1103, "Orange juice", "橙汁", 1104, 8},
    {1105, "Watermelon juice", "西瓜汁", 1106, 8},
    {1107, "Grape juice", "葡萄汁", 1108, 10},
    {1109, "Mango juice", "芒果汁", 1110, 10},
};

// The machine of an owned level: four cups side by side, each with its cover (a juice not owned), lamp,
// spout's stream, cup and hit panel.
Layout machineLayout(int number) {
    // Middles of four 120-point columns: 60, 180, 300 and 420 across the 480 of the root.
    auto x = [](int n) { return 60.0 + 120.0 * (n - 1); };
    Layout layout;
    layout.key = "Scene/SeaFood/Juicer/Juicer" + std::to_string(number) + ".csb";
    LayoutNode root = node("Juicer").size(480, 200);
    root.child(image("Machine_Image", kGameshop + std::string("Juicer") + std::to_string(number) + ".png")
                   .at(240, 100));
    root.children(slots(4, [&](int n) { return node(slotName("Flow_Node%d", n)).at(x(n), 170); }));
    root.children(slots(4, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    root.children(slots(4, [&](int n) {
        return image(slotName("Light_Image%d", n), kMaterial + std::string("sf73.png")).at(x(n) + 40, 180);
    }));
    // The offset of 40 is half the panel's width of 80; the cover and cup of a spout take x(n)
    // itself.
    root.children(
        slots(4, [&](int n) { return panel(slotName("Collision_Panel%d", n), 80, 120).at(x(n) - 40, 10); }));
    root.children(slots(4, [&](int n) {
        return image(slotName("Cover_Image%d", n), kGameshop + std::string("JuiceCover.png")).at(x(n), 70);
    }));
    layout.root = root;
    return layout;
}

}  // namespace

void describeSeaFoodJuicer(Shop& shop) {
    for (int number = 1; number <= 3; ++number) {
        shop.layout(machineLayout(number));
        shop.picture(kGameshop + std::string("Juicer") + std::to_string(number) + ".png", 480, 200);
    }
    shop.picture(kGameshop + std::string("JuiceCover.png"), 100, 120);
    for (const char* lamp : {"sf73.png", "sf74.png"}) shop.picture(kMaterial + std::string(lamp), 24, 24);

    // The first value is minus half the third, so the box is centred on x 0.
    const double bounds[4] = {-28, 0, 56, 100};
    // For n = 2 the skeletons are "Juicer2/yinliao1_2" to "Juicer2/yinliao3_2", with 2.0, 2.5 and
    // 3.0 as the number that grows by level.
    for (int n = 1; n <= 4; ++n) {
        const Juice& juice = kJuices[n - 1];
        // Cup n by the juice's level + 1: "Juicer<n>/yinliao<level>_<n>".
        for (int level = 1; level <= 3; ++level)
            describeCupSkeleton(shop,
                                "AllRes/Spine/Juicer" + std::to_string(n) + "/yinliao" +
                                    std::to_string(level) + "_" + std::to_string(n) + ".json",
                                bounds, 2.0 + 0.5 * (level - 1), true);
        const std::string cup = "JuiceCup" + std::to_string(juice.food) + "_";
        describePouredDrink(shop, {juice.food,
                                   juice.wait,
                                   kMachine,
                                   juice.cup,
                                   juice.name,
                                   juice.chinese,
                                   shop.textBlock() + 71 + (n - 1),
                                   {cup + "1.png", cup + "2.png", cup + "3.png"},
                                   {4, 5, 6}});
    }
    shop.sound("voice/cola1", 1.0);
    shop.sound("voice/colaover", 1.0);
    shop.sound("voice/Cup_pickUp", 0.5);
    // The second number stays 4 at each level, like the four spouts of each layout. Text 70 is the
    // machine's; the juices take 71 to 74 right after it.
    shop.equipment({kMachine,
                    "Juice machine",
                    shop.textBlock() + 70,
                    "果汁机",
                    {{0, 4, 0, 0, 0}, {1, 4, 900, 3, 20}, {2, 4, 1800, 6, 40}}});
}

}  // namespace sample_tree
