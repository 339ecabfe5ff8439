#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/11/";
const double kColumn = 100.0;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

std::string frame(int n) {
    return kMaterial + ("bbc" + std::to_string(n) + ".png");
}

}  // namespace

// Three slots on one tray, each its own picture (open or closed by the level's "num"), an empty holder a
// food's picture goes into, its warming particle and its hit panel.
void describeBarbecueKeepHot(Shop& shop) {
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= 3; ++n) {
        nodes.push_back(image(slotName("Machine_Image%d", n), frame(2 * n)).at(column(n), 70));
        nodes.push_back(node(slotName("Node_%d", n)).at(column(n), 70));
        nodes.push_back(particle(slotName("Particle_%d", n), "Particle/MeatSteam.plist", -1)
                            .set("active", false)
                            .at(column(n), 110));
        nodes.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 140).at(column(n) - 45, 5));
    }
    Layout layout;
    layout.key = "Scene/BbcScene/BbcKeepHot/BbcKeepHot.csb";
    layout.root = node("BbcKeepHot").size(kColumn * 3, 160).children(nodes);
    shop.layout(layout);
    for (int n = 1; n <= 6; ++n) shop.picture(frame(n), 90, 90);
    for (const char* sound : {"voice/In_Plate", "voice/pickup_bottle"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
