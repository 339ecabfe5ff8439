#include <string>

#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"
#include "shops/PourerSample.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/9/";
// Taps by owned level.
const int kTaps[] = {2, 3, 4};

// Level n: its taps side by side, each with its stream, cup and hit panel.
Layout colaTapsLayout(int number) {
    const int taps = kTaps[number - 1];
    auto x = [](int n) { return 50.0 + 100.0 * (n - 1); };
    Layout layout;
    layout.key = "Scene/Pizza/PizzaColaMachine/PizzaColaMachine" + std::to_string(number) + ".csb";
    LayoutNode root = node("PizzaColaMachine").size(100.0 * taps, 200);
    root.child(image("Machine_Image", kGameshop + std::string("ColaTaps") + std::to_string(number) + ".png")
                   .at(50.0 * taps, 100));
    root.children(slots(taps, [&](int n) { return node(slotName("Flow_Node%d", n)).at(x(n), 170); }));
    root.children(slots(taps, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    root.children(slots(
        taps, [&](int n) { return panel(slotName("Collision_Panel%d", n), 80, 120).at(x(n) - 40, 10); }));
    layout.root = root;
    return layout;
}

}  // namespace

void describePizzaColaTaps(Shop& shop) {
    for (int number = 1; number <= 3; ++number) {
        shop.layout(colaTapsLayout(number));
        shop.picture(kGameshop + std::string("ColaTaps") + std::to_string(number) + ".png",
                     100 * kTaps[number - 1], 200);
    }
    // The cup and its stream by the cola's level + 1; a pour of at least a second keeps the tutorial's
    // speed whole. The pouring sounds are the hand-written cola's.
    const double bounds[4] = {-30, 0, 60, 110};
    for (int level = 1; level <= 3; ++level)
        describeCupSkeleton(shop, "AllRes/Spine/cola/pscola" + std::to_string(level) + ".json", bounds,
                            2.0 + 0.5 * (level - 1), false);
    shop.equipment({kPizzaColaTaps,
                    "Cola taps",
                    shop.textBlock() + kPizzaMachineTexts + 4,
                    "可乐机",
                    {{2, kTaps[0], 0, 0, 0}, {2, kTaps[1], 900, 3, 20}, {2, kTaps[2], 1800, 6, 40}}});
    describePouredDrink(shop, {kCola,
                               5,
                               kPizzaColaTaps,
                               kFullCola,
                               "Cola",
                               "可乐",
                               pizzaFoodText(shop, kFullCola),
                               {"pscola1191_1.png", "pscola1191_2.png", "pscola1191_3.png"},
                               {3, 4, 5}});
}

}  // namespace sample_tree
