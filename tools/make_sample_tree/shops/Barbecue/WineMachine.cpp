#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"

namespace sample_tree {

namespace {

const double kColumn = 90.0;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// One layout per level, with as many cups as that level's "num": each a flow above its cup and a hit
// panel.
Layout wineLayout(int cups) {
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= cups; ++n) {
        nodes.push_back(node(slotName("Flow_Node%d", n)).at(column(n), 170));
        nodes.push_back(node(slotName("Cup_Node%d", n)).at(column(n), 20));
        nodes.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 120).at(column(n) - 40, 10));
    }
    Layout layout;
    layout.key = "Scene/BbcScene/BbcWineMachine/BbcWineMachine" + std::to_string(cups) + ".csb";
    layout.root = node("BbcWineMachine").size(kColumn * cups, 200).children(nodes);
    return layout;
}

}  // namespace

// The wine dispenser's layouts by level and its cup skeleton by the wine's level: the pour ("daocha", half
// a second longer a level), the full cup ("man") and the flow ("chahu").
void describeBarbecueWineMachine(Shop& shop) {
    for (int cups = 1; cups <= 3; ++cups) shop.layout(wineLayout(cups));
    for (int level = 1; level <= 3; ++level) {
        Shop::Skeleton cup;
        cup.file = "AllRes/Spine/bbcwine/zhenlujiu" + std::to_string(level) + ".json";
        const double bounds[4] = {-28, 0, 56, 100};
        for (int i = 0; i < 4; ++i) cup.bounds[i] = bounds[i];
        cup.animations = {{"daocha", 2.0 + 0.5 * (level - 1)}, {"man", 1.0}, {"chahu", 0.5}};
        shop.skeleton(cup);
    }
    // "voice/Add_Cola_Over", the full cup's sound, is the hamburger restaurant's.
    shop.sound("voice/Infused_red_wine", 1.6);
    shop.sound("voice/Cup_pickUp", 0.5);
}

}  // namespace sample_tree
