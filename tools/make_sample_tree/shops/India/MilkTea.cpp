#include <string>
#include <vector>

#include "Shop.h"
#include "shops/India/IndiaParts.h"

namespace sample_tree {

namespace {

const double kColumn = 90.0;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// The milk-tea taps' one layout of three taps (each a tap picture, a stream above its cup and a hit panel,
// whatever the level opens) and the cup skeleton by the milk tea's level: the pour ("play", half a second
// longer a level), the stream ("play1") and the full cup ("daiji").
void describeIndiaMilkTea(Shop& shop) {
    const std::string tap = "AllRes/Picture/Material/12/indoequi20.png";
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= 3; ++n) {
        nodes.push_back(image(slotName("Tap_Image%d", n), tap).at(column(n), 180));
        nodes.push_back(node(slotName("Flow_Node%d", n)).at(column(n), 170));
        nodes.push_back(node(slotName("Cup_Node%d", n)).at(column(n), 20));
        nodes.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 120).at(column(n) - 40, 10));
    }
    Layout layout;
    layout.key = "Scene/India/IndiaMilkTea/IndiaMilkTea.csb";
    layout.root = node("IndiaMilkTea").size(kColumn * 3, 220).children(nodes);
    shop.layout(layout);
    shop.picture(tap, 40, 40);
    for (int level = 1; level <= 3; ++level) {
        Shop::Skeleton cup;
        cup.file = "AllRes/Spine/milktea/12yinliao_" + std::to_string(level) + ".json";
        const double bounds[4] = {-28, 0, 56, 100};
        for (int i = 0; i < 4; ++i) cup.bounds[i] = bounds[i];
        cup.animations = {{"play", 2.0 + 0.5 * (level - 1)}, {"play1", 0.5}, {"daiji", 1.0}};
        shop.skeleton(cup);
    }
    shop.sound("voice/Infused_red_wine", 1.6);
    shop.sound("voice/Add_Cola_Over", 0.5);
    shop.sound("voice/Cup_pickup", 0.5);
}

}  // namespace sample_tree
