#include <string>

#include "Shop.h"
#include "shops/Bar/BarParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/7/";
const char* const kMaterial = "AllRes/Picture/Material/7/";

// Level n: n + 1 taps side by side, each with its stream, cup, dot and hit panel.
Layout colaTapsLayout(int number) {
    const int taps = number + 1;
    auto x = [](int n) { return 60.0 + 110.0 * (n - 1); };
    Layout layout;
    layout.key = "Scene/BarScene/TemplateColaMachine/TemplateColaMachine" + std::to_string(number) + ".csb";
    LayoutNode root = node("TemplateColaMachine").size(110.0 * taps + 10.0, 200);
    root.child(image("Machine_Image", kGameshop + std::string("ColaTaps") + std::to_string(number) + ".png")
                   .at(55.0 * taps + 5.0, 100));
    root.children(slots(taps, [&](int n) { return node(slotName("Flow_Node%d", n)).at(x(n), 170); }));
    root.children(slots(taps, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    root.children(slots(taps, [&](int n) {
        return image(slotName("Dot_Image%d", n), kMaterial + std::string("ColaDot.png")).at(x(n) + 40, 180);
    }));
    root.children(slots(
        taps, [&](int n) { return panel(slotName("Collision_Panel%d", n), 80, 120).at(x(n) - 40, 10); }));
    layout.root = root;
    return layout;
}

}  // namespace

void describeBarColaTaps(Shop& shop) {
    // No scene of the bar stands them: the layouts wait for a scene that wants them. The cups are the
    // hand-written cola skeletons ("cola/%d") and the cola sounds.
    for (int number = 1; number <= 3; ++number) {
        shop.layout(colaTapsLayout(number));
        shop.picture(kGameshop + std::string("ColaTaps") + std::to_string(number) + ".png",
                     110 * (number + 1) + 10, 200);
    }
    shop.picture(kMaterial + std::string("ColaDot.png"), 24, 24);
}

}  // namespace sample_tree
