/*
 * Adds the roasting oven's layout, pictures and sounds to the shop. One loop builds every slot's
 * nodes under numbered names, and describeChristmasOven registers the result. The oven's equipment
 * row is not added here but with the roasts, under the shared id kChristmasOven.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/14/";
constexpr int kSlots = 4;
constexpr double kColumn = 90.0;

std::string material(const char* name) {
    return kMaterial + std::string(name) + ".png";
}

// Four slots side by side, every node straight below the root.
Layout ovenLayout() {
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= kSlots; ++n) {
        // The middle of the slot's column: 45 for slot 1 and 315 for slot 4, inside the root's
        // width of 360.
        const double x = kColumn * (n - 1) + kColumn / 2;
        nodes.push_back(image(slotName("BakeLight_Image%d", n), material("Chm22")).at(x, 150).visible(false));
        nodes.push_back(image(slotName("Material_Image%d", n), material("Chm8")).at(x, 80).visible(false));
        nodes.push_back(LayoutNode("LoadingBar", slotName("LoadingBar_%d", n))
                            .image(material("Chm20"))
                            .size(70, 10)
                            .set("percent", 0)
                            .at(x, 170));
        nodes.push_back(particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
                            .set("active", false)
                            .at(x, 110));
        nodes.push_back(particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
                            .set("active", false)
                            .at(x, 110));
        // Taken from its left edge, the box starts 5 inside the column and is 10 narrower, so
        // neighbours stay apart: slot 1 covers 5 to 85, slot 2 95 to 175.
        nodes.push_back(
            panel(slotName("Collision_Panel%d", n), kColumn - 10, 130).at(x - kColumn / 2 + 5, 10));
    }
    Layout layout;
    layout.key = "Scene/Christmas/ChmOven/ChmOven.csb";
    layout.root = node("ChmOven").size(kColumn * kSlots, 190).children(nodes);
    return layout;
}

}  // namespace

void describeChristmasOven(Shop& shop) {
    // The layout names only Chm8, Chm20 and Chm22; the other pictures reach the shop through these
    // loops alone.
    for (const char* name : {"Chm6", "Chm7", "Chm8", "Chm27", "Chm28", "Chm29"})
        shop.picture(material(name), 80, 60);
    for (const char* name : {"Chm20", "Chm21"}) shop.picture(material(name), 70, 10);
    shop.picture(material("Chm22"), 30, 30);
    shop.layout(ovenLayout());
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
