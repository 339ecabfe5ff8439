#include <string>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/PourerSample.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";
const int kTeaTable = 2078;
const int kTea = 1220;
const int kFullTea = 1221;

// Level n: n + 1 cups on the table, each in its cup node (which also holds its pot) with an unused cup
// picture and a hit panel, and the teapot at rest beside them.
Layout teaTableLayout(int number) {
    const int cups = number + 1;
    auto x = [](int n) { return 60.0 + 110.0 * (n - 1); };
    Layout layout;
    layout.key = "Scene/ChineseFood/ChTeaTable/ChTeaTable" + std::to_string(number) + ".csb";
    LayoutNode root = node("ChTeaTable").size(110.0 * cups + 90.0, 200);
    root.child(image("Table_Image", kGameshop + std::string("TeaTable") + std::to_string(number) + ".png")
                   .at(55.0 * cups + 45.0, 60));
    root.children(slots(cups, [&](int n) {
        return image(slotName("TeaCupImage%d", n), kGameshop + std::string("TeaCup.png")).at(x(n), 40);
    }));
    root.children(slots(cups, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    root.children(slots(
        cups, [&](int n) { return panel(slotName("Collision_Panel%d", n), 80, 120).at(x(n) - 40, 10); }));
    root.child(image("TeaPotImage", kGameshop + std::string("TeaPot.png")).at(110.0 * cups + 40.0, 100));
    layout.root = root;
    return layout;
}

}  // namespace

void describeChineseTeaTable(Shop& shop) {
    for (int number = 1; number <= 3; ++number) {
        shop.layout(teaTableLayout(number));
        shop.picture(kGameshop + std::string("TeaTable") + std::to_string(number) + ".png",
                     110 * (number + 1) + 90, 120);
    }
    shop.picture(kGameshop + std::string("TeaCup.png"), 60, 70);
    shop.picture(kGameshop + std::string("TeaPot.png"), 80, 100);

    // The cup and its pot share a skeleton by the tea's level + 1; a filling of at least a second keeps
    // the tutorial's speed whole.
    for (int level = 1; level <= 3; ++level) {
        Shop::Skeleton tea;
        tea.file = "AllRes/Spine/ChTea/chahu" + std::to_string(level) + ".json";
        const double bounds[4] = {-30, 0, 60, 110};
        for (int i = 0; i < 4; ++i) tea.bounds[i] = bounds[i];
        tea.animations = {{"kong", 0.5}, {"daocha", 2.0 + 0.5 * (level - 1)}, {"man", 1.0}, {"chahu", 0.8}};
        shop.skeleton(tea);
    }
    shop.sound("voice/Infused_red_wine", 1.6);
    shop.sound("voice/Add_Cola_Over", 0.5);
    shop.sound("voice/Cup_pickUp", 0.5);

    shop.equipment({kTeaTable,
                    "Tea pots",
                    shop.textBlock() + kChineseMachineTexts + 1,
                    "茶壶",
                    {{2, 2, 0, 0, 0}, {2, 3, 900, 3, 20}, {2, 4, 1800, 6, 40}}});
    describePouredDrink(shop, {kTea,
                               5,
                               kTeaTable,
                               kFullTea,
                               "Tea",
                               "茶",
                               shop.textBlock() + 71,
                               {"Tea1221_1.png", "Tea1221_2.png", "Tea1221_3.png"},
                               {3, 4, 5}});
}

}  // namespace sample_tree
