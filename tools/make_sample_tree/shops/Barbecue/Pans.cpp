/*
 * Describes the barbecue's grill pan and skillet as two layouts, then registers the pictures and
 * sounds that go with them. Each layout stacks full-size panels with three slots apiece, its own
 * panels first and the shared ones after them. Since the panels have the same size and use the
 * same column centres, the parts of one slot line up across panels.
 */
#include <functional>
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/11/";
const char* const kGameshop = "AllRes/Picture/Gameshop/11/";
const double kColumn = 90.0;
const double kHeight = 160.0;

std::string picture(const char* folder, int n) {
    // The parentheses make a std::string first, which the folder pointer can then be added to; two
    // plain pointers could not be joined with +.
    return folder + ("bbc" + std::to_string(n) + ".png");
}

double column(int n) {
    // Centre of a one-based column: 45, 135 and 225 for the three slots.
    return kColumn * (n - 1) + kColumn / 2;
}

LayoutNode slotPanel(const char* name, const std::function<LayoutNode(int n)>& make) {
    return panel(name, kColumn * 3, kHeight).children(slots(3, make));
}

// What a pan's slot shows: its food picture (a raw one of the pan's table, hidden) and, in the skillet,
// its soup below it.
LayoutNode foodPicture(int n, int raw) {
    // Starts hidden with the raw food's level 0 picture, which is only a placeholder for the
    // slot's current food.
    return image(slotName("Material_Image%d", n), picture(kGameshop, raw)).visible(false);
}

LayoutNode sparkle(int n) {
    // Left without a position because the parents differ: the grill pan hangs it in the slot's
    // node, the skillet puts it straight into a panel.
    return particle(slotName("Particle_%d", n), "Particle/MeatSteam.plist", -1).set("active", false);
}

// The panels both pans have besides their places, pans and foods: smoke, fry effect, hit panel and bar.
std::vector<LayoutNode> commonPanels() {
    return {
        slotPanel("Paste_Panel",
                  [](int n) {
                      return particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
                          .set("active", false)
                          .at(column(n), 90);
                  }),
        slotPanel("Effect_Panel",
                  [](int n) {
                      return node(slotName("MaterialEffect%d", n))
                          .at(column(n), 70)
                          .children({image("Oil_Image", picture(kGameshop, 46))});
                  }),
        slotPanel("Collision_Panel",
                  [](int n) {
                      // The hit panel is placed by its left edge, 3 inside the column, and is 84
                      // wide. Slot 1 covers 3 to 87 and slot 2 starts at 93, so neighbours never
                      // overlap.
                      return panel(slotName("Collision_Panel%d", n), kColumn - 6, 110)
                          .at(column(n) - kColumn / 2 + 3, 20);
                  }),
        slotPanel("Loading_Panel",
                  [](int n) {
                      return LayoutNode("LoadingBar", slotName("LoadingBar%d", n))
                          .image(picture(kMaterial, 45))
                          .size(70, 10)
                          .set("percent", 0)
                          .at(column(n), 150);
                  }),
    };
}

LayoutNode places(int unusable) {
    return slotPanel("Machine_Panel", [unusable](int n) {
        // Place pictures come in pairs, so each slot steps by two: 31, 33 and 35 for the grill
        // pan, 37, 39 and 41 for the skillet.
        return image(slotName("Machine_Image%d", n), picture(kMaterial, unusable + 2 * (n - 1)))
            .at(column(n), 70);
    });
}

Layout grillPanLayout() {
    std::vector<LayoutNode> panels = {
        places(31),
        slotPanel(
            "Pan_Panel",
            [](int n) { return image(slotName("Pan_%d", n), picture(kMaterial, 42)).at(column(n), 70); }),
        slotPanel("Material_Panel",
                  [](int n) {
                      // Food and sparkle sit at the origin of this node, so only the node carries
                      // the slot's position.
                      return node(slotName("Material_Slot%d", n))
                          .at(column(n), 70)
                          .children({foodPicture(n, 86), sparkle(n)});
                  }),
    };
    for (LayoutNode& panel : commonPanels()) panels.push_back(panel);
    Layout layout;
    layout.key = "Scene/BbcScene/BbcFryingPan/BbcFryingPan.csb";
    layout.root = node("BbcFryingPan").size(kColumn * 3, kHeight).children(panels);
    return layout;
}

// Each slot's small pan holds its food and its soup.
Layout skilletLayout() {
    std::vector<LayoutNode> panels = {
        places(37),
        slotPanel(
            "Pan_Panel",
            [](int n) {
                return image(slotName("Pan_%d", n), picture(kMaterial, 43))
                    .at(column(n), 70)
                    .children(
                        {image(slotName("Soup_Image%d", n), picture(kGameshop, 93)).at(40, 30).visible(false),
                         foodPicture(n, 103).at(40, 30)});
            }),
        slotPanel("Particle_Panel", [](int n) { return sparkle(n).at(column(n), 80); }),
    };
    for (LayoutNode& panel : commonPanels()) panels.push_back(panel);
    Layout layout;
    layout.key = "Scene/BbcScene/BbcSkillet/BbcSkillet.csb";
    layout.root = node("BbcSkillet").size(kColumn * 3, kHeight).children(panels);
    return layout;
}

}  // namespace

// Two pans of three slots side by side: the grill pan's places and pans, the skillet's small pans with
// soup; a slot's food picture by its stage and the player's level of its raw meat.
void describeBarbecuePans(Shop& shop) {
    // Covers the pictures of both layouts' places, 31 to 41, and the two pans, 42 and 43. A new
    // number in a layout has to be registered here too.
    for (int n = 30; n <= 43; ++n) shop.picture(picture(kMaterial, n), 84, 100);
    for (int n = 44; n <= 45; ++n) shop.picture(picture(kMaterial, n), 70, 10);
    // Each number starts a run of three, one picture per level: 86 gives 86 to 88. The run from 90
    // ends at 92, just before the soup picture 93, which has its own size below.
    for (int first : {86, 90, 127, 103, 119, 140})
        for (int n = first; n < first + 3; ++n) shop.picture(picture(kGameshop, n), 64, 40);
    for (int n : {46, 93, 143}) shop.picture(picture(kGameshop, n), 70, 46);
    shop.layout(grillPanLayout());
    shop.layout(skilletLayout());
    shop.sound("voice/Steak_Heating", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
    shop.sound("voice/Steak_Heating_Fail", 2.0);
    shop.sound("voice/boil_seafood", 2.0);
    shop.sound("voice/cooked_seafood", 2.0);
}

}  // namespace sample_tree
