/*
 * Describes the six-place noodle pot and its fire to the Shop, with the foods that boil in it, the
 * layout, the skeletons and the sounds. The places in kPots drive the whole layout:
 * noodlePotLayout hands the list to the shared pan helpers, which call back with a slot number and
 * its place. describeNoodlePot ties the parts together.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/PanParts.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/6/";
const char* const kGameshop = "AllRes/Picture/Gameshop/6/";

// One operand has to be a std::string, because two C strings cannot be joined with +.
std::string material(const char* name) {
    return kMaterial + std::string(name);
}
std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

// Three rows of two pots, each row further back a little smaller.
const std::vector<PanSlotPlace> kPots = {{80, 45}, {220, 45}, {90, 125}, {210, 125}, {100, 205}, {200, 205}};

Layout noodlePotLayout() {
    const double width = 300;
    const double height = 250;
    // The shared helper supplies the first panels, and the four pushed below follow them among the
    // root's children.
    std::vector<LayoutNode> panels = panSlotPanels(kPots, width, height, gameshop("pa131.png"), "");
    // The parts of a pot are set off from its place in kPots: for the first pot at (80, 45) the
    // pan lies at y 35, the food node at 45, the cover at 60 and the steam at 80. Moving a place
    // therefore moves them together.
    panels.push_back(panSlotPanel("Pan_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return image(slotName("Pan_Image%d", n), material("pa97.png")).at(at.x, at.y - 10);
    }));
    panels.push_back(panSlotPanel("Material_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return node(slotName("Material_Node%d", n)).at(at.x, at.y);
    }));
    panels.push_back(panSlotPanel("Cover_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return image(slotName("Cover_Image%d", n), material("pa96.png")).at(at.x, at.y + 15);
    }));
    panels.push_back(panSlotPanel("Particle_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
            .set("active", false)
            .at(at.x, at.y + 35);
    }));
    Layout layout;
    layout.key = "Scene/Pasta/PaFryingPan/PaFryingPan.csb";
    layout.root = node("PaFryingPan").size(width, height).children(panels);
    return layout;
}

// One skeleton per noodle kind, each with the noodle's rows in the pot and lifted out of it.
void noodleSkeletons(Shop& shop) {
    // The same six rows go to the three skeletons, so a name added here has to fit all three
    // files.
    std::vector<std::pair<std::string, double>> rows;
    for (const char* row : {"miansheng1", "miansheng2", "mianshu1", "mianshu2", "mianhu1", "mianhu2"})
        rows.emplace_back(row, 1.0);
    for (const char* kind : {"mianguo_1", "mianguo_2", "mianguo_3"})
        shop.skeleton({std::string("AllRes/Spine/PaFrypan/") + kind + ".json", {-45, 0, 90, 60}, rows});
}

}  // namespace

// The food chain begins in describePastaShelf, which sends 1134 to this station with 1136 as its
// next food. Here 1136 carries 8.0, and 1137 has no such value because it is the last stage.
void describeNoodlePot(Shop& shop) {
    // The pot's last list ends at 6, the number of places in kPots; raise the two together.
    panEquipment(shop, {kNoodlePot, "Noodle pot", "面锅", shop.textBlock() + 80, {0, 0, 0}, {3, 4, 6}});
    panEquipment(shop, {2049, "Noodle fire", "面锅火力", shop.textBlock() + 81, {1, 2, 3}, {0, 0, 0}});
    // The spaghetti tapped on the shelf boils here, is cooked and then burns; both can be lifted out.
    panFoods(shop, kNoodlePot, "pa", {{1136, 8.0}, {1137, std::nullopt}}, true);
    for (const char* picture : {"pa98.png", "pa99.png"}) shop.picture(material(picture), 100, 60);
    shop.picture(gameshop("pa130.png"), 64, 10);
    shop.layout(noodlePotLayout());
    noodleSkeletons(shop);
    shop.sound("voice/boil_seafood", 2.0);
    shop.sound("voice/cooked_seafood", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
