/*
 * Describes a tray with three slots to the Shop: its equipment entry, one layout, two pictures and
 * a sound. describePastaDrainTray makes the root with the tray's picture first and then appends
 * what traySlot returns for slots 1 to 3, so the layout is complete before it is passed on.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/6/";
const int kDrainTray = 2050;
const double kSlotWidth = 100.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// One slot: the picture of the food on it, its steam, its lock and its hit panel.
std::vector<LayoutNode> traySlot(int n) {
    // Slots count from 1, so the centres are 50, 150 and 250. The hit panel starts 45 left of the
    // centre, at 5, 105 and 205, and its width of 90 leaves 10 between neighbours.
    const double x = kSlotWidth * (n - 1) + kSlotWidth / 2;
    return {
        image(slotName("Material_Image%d", n), gameshop("pa1136_1.png"))
            .size(90, 70)
            .at(x, 60)
            .visible(false),
        particle(slotName("Particle_%d", n), "Particle/PastaSteam.plist", -1).set("active", false).at(x, 100),
        image(slotName("LockImage%d", n), gameshop("PaTrayLock.png")).at(x, 60),
        panel(slotName("Collision_Panel%d", n), kSlotWidth - 10, 120).at(x - kSlotWidth / 2 + 5, 5)};
}

}  // namespace

void describePastaDrainTray(Shop& shop) {
    // describeCookedPastas uses offsets 87 and 88 of the same text block, so a second text here
    // would collide with it.
    const int text = shop.textBlock() + 86;
    shop.equipment({kDrainTray,
                    "Drain tray",
                    text,
                    "沥水盘",
                    {{0, 1, 0, 0, 0}, {0, 2, 600, 2, 20}, {0, 3, 1200, 4, 40}}},
                   {1136, 1140, 1144});
    Layout layout;
    layout.key = "Scene/Pasta/PaWaterTrap/PaWaterTrap.csb";
    layout.root = node("PaWaterTrap")
                      .size(kSlotWidth * 3, 130)
                      .child(image("Tray_Image", gameshop("PaTray.png")).at(kSlotWidth * 1.5, 60));
    for (int n = 1; n <= 3; ++n) layout.root.children(traySlot(n));
    shop.layout(layout);
    shop.picture(gameshop("PaTray.png"), 300, 120);
    shop.picture(gameshop("PaTrayLock.png"), 90, 90);
    shop.sound("voice/In_Plate", 0.5);
}

}  // namespace sample_tree
