#include <string>

#include "Shop.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/4/";
const int kKeepHot = 2026;
const double kSlotWidth = 130.0;

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

// One slot: its glow, the anchor of the food laid on it, the steam, its lock and its hit panel.
std::vector<LayoutNode> traySlot(int n) {
    const double x = kSlotWidth * (n - 1) + kSlotWidth / 2;
    return {image(slotName("Hot_Image%d", n), gameshop("KeepHotGlow.png")).at(x, 70).visible(false),
            node(slotName("Node_%d", n)).at(x, 70),
            particle(slotName("Particle_%d", n), "Particle/SushiSteam.plist", -1)
                .set("active", false)
                .at(x, 110)
                .visible(false),
            image(slotName("Lock_Image%d", n), gameshop("KeepHotLock.png")).at(x, 70),
            panel(slotName("Collision_Panel%d", n), kSlotWidth - 10, 130).at(x - kSlotWidth / 2 + 5, 5)};
}

}  // namespace

void describeSushiKeepHot(Shop& shop) {
    // One level: three slots for the rolls, the warm sake and the dessert.
    shop.equipment({kKeepHot, "Keep-warm tray", shop.textBlock() + 70, "保温台", {{0, 3, 0, 0, 0}}},
                   {4416, 4417, 4418, 1082, 1079});

    Layout layout;
    layout.key = "Scene/SuShi/SuShiKeepHot/SuShiKeepHot.csb";
    layout.root = node("SuShiKeepHot")
                      .size(kSlotWidth * 3, 150)
                      .child(image("Tray_Image", gameshop("KeepHotTray.png")).at(kSlotWidth * 1.5, 75));
    for (int n = 1; n <= 3; ++n) layout.root.children(traySlot(n));
    // An empty slot shows the common sheet's empty picture.
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("KeepHotTray.png"), 390, 150);
    shop.picture(gameshop("KeepHotGlow.png"), 120, 100);
    shop.picture(gameshop("KeepHotLock.png"), 110, 110);
    shop.sound("voice/In_Plate", 0.5);
}

}  // namespace sample_tree
