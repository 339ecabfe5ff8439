/*
 * Registers the steak pan with a Shop: its equipment entry, the foods it turns into one another, a
 * picture, a layout and four sounds. The layout is a node tree whose panels are all built from the
 * one slot table, kSlots. The equipment call does not receive that table, so a changed slot
 * reaches only the layout.
 */
#include <string>

#include "Shop.h"
#include "shops/PanParts.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

// Keeps its trailing slash because file names are appended directly, as in
// "AllRes/Picture/Gameshop/3/wf100.png".
const char* const kGameshop = "AllRes/Picture/Gameshop/3/";

// Two slots in front, two smaller ones behind.
const std::vector<PanSlotPlace> kSlots = {{70, 60}, {190, 60}, {80, 140}, {180, 140}};

Layout steakPanLayout() {
    const std::string gameshop = kGameshop;
    const double width = 260;
    const double height = 190;
    std::vector<LayoutNode> panels =
        panSlotPanels(kSlots, width, height, gameshop + "wf101.png", gameshop + "wf103.png");
    // Goes to index 1, so panSlotPanels must have returned at least one panel.
    panels.insert(panels.begin() + 1,
                  panSlotPanel("Effect_Panel", kSlots, width, height, [&](int n, const PanSlotPlace& at) {
                      return fryEffect(n, at, gameshop + "wf102.png");
                  }));
    // Index 2 counts the Effect_Panel just inserted; swapping the two inserts would change the
    // order of the children.
    panels.insert(panels.begin() + 2,
                  panSlotPanel("Meat_Panel", kSlots, width, height, [&](int n, const PanSlotPlace& at) {
                      return image(slotName("Meat_Image%d", n),
                                   gameshop + "wf" + std::to_string(kRawSteak) + "_1.png")
                          .at(at.x, at.y)
                          .child(particle(slotName("Particle_%d", n), "Particle/MeatSteam.plist", -1)
                                     .set("active", false)
                                     .at(35, 30));
                  }));
    Layout layout;
    layout.key = "Scene/WesternFood/WestFryingPan/WestFryingPan.csb";
    layout.root = node("WestFryingPan").size(width, height).children(panels);
    return layout;
}

}  // namespace

void describeSteakPan(Shop& shop) {
    panEquipment(shop, {kSteakPan, "Steak pan", "牛排锅", shop.textBlock() + 80, {0, 1, 2}, {2, 3, 4}});
    // A raw steak fries, is cooked and then burns.
    panFoods(shop, kSteakPan, "wf", {{kRawSteak, 12.0}, {1059, 10.0}, {1060, std::nullopt}});
    shop.picture(std::string(kGameshop) + "wf100.png", 64, 10);
    shop.layout(steakPanLayout());
    shop.sound("voice/Steak_Heating", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
    shop.sound("voice/Steak_Heating_Fail", 2.0);
}

}  // namespace sample_tree
