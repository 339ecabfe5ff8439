/*
 * Registers the keep-warm tray, which takes the two unburnt cake bases, together with its
 * pictures, layout and sound. The slot number drives everything in the layout: it goes into each
 * node's name and, through column, into its position.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/8/";
const double kColumn = 100.0;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// Three slots on one tray picture, whatever the level; the level's "num" opens the first of them.
void describeCakeKeepHot(Shop& shop) {
    // The list after the record names the foods tied to this tray: the white and the dark base,
    // and neither burnt one.
    shop.equipment({kCakeKeepHot,
                    "Keep-warm tray",
                    shop.textBlock() + kCakeMachineTexts + 1,
                    "保温盘",
                    {{0, 2, 0, 0, 0}, {0, 3, 900, 3, 20}, {0, 3, 1800, 6, 40}}},
                   {kWhiteBase, kDarkBase});
    for (int n = 24; n <= 26; ++n)
        shop.picture(kMaterial + std::string("cake") + std::to_string(n) + ".png", 300, 60);
    shop.picture(kMaterial + std::string("cake173.png"), 300, 60);
    // The tray picture is 300 wide, as are three columns of 100, so x 150 centres it under the
    // slots.
    std::vector<LayoutNode> nodes = {
        image("Machine_Image", kMaterial + std::string("cake24.png")).at(150, 40)};
    for (int n = 1; n <= 3; ++n) {
        // cake1180.png is the white base's own picture, kWhiteBase being 1180. It fills the hidden
        // image in each slot, though a dark base can lie there too.
        nodes.push_back(image(slotName("Material_Image%d", n), kMaterial + std::string("cake1180.png"))
                            .at(column(n), 70)
                            .visible(false));
        nodes.push_back(
            particle(slotName("Particle_%d", n), "Particle/CakeSteam.plist", -1).at(column(n), 110));
        // 90 wide and shifted by half of that, the panel is centred on its slot: slot 1 covers x 5
        // to 95, leaving 10 before the next.
        nodes.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 140).at(column(n) - 45, 5));
    }
    Layout layout;
    layout.key = "Scene/CakeScene/CakeKeepHot/CakeKeepHot.csb";
    layout.root = node("CakeKeepHot").size(kColumn * 3, 160).children(nodes);
    shop.layout(layout);
    shop.sound("voice/In_Plate", 0.5);
}

}  // namespace sample_tree
