/*
 * Describes the seafood restaurant's crab pots: two equipment rows, the crab's cooking stages, the
 * layout, the skeletons and the sounds. The pot positions in kPots drive every panel of the
 * layout, so moving a pot there moves its picture, crab, cover and steam together. Node names are
 * numbered per pot through slotName.
 */
#include <string>

#include "Shop.h"
#include "shops/PanParts.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/5/";
const char* const kGameshop = "AllRes/Picture/Gameshop/5/";
// Used for both the equipment row and the station of the crab foods, so the two cannot drift
// apart.
const int kCrabPots = 2039;

// The pots stand in a row, each further back a little smaller.
const std::vector<PanSlotPlace> kPots = {{70, 70}, {190, 80}, {300, 90}};

// Each part sits at a fixed height from its pot's place: for the second pot at (190, 80) the
// picture is at y 70, the crab at 80, the cover at 100 and the steam at 120.
Layout crabPotsLayout() {
    const std::string material = kMaterial;
    const double width = 380;
    const double height = 200;
    std::vector<LayoutNode> panels =
        panSlotPanels(kPots, width, height, material + "sf86.png", std::string(kGameshop) + "sf87.png");
    panels.push_back(panSlotPanel("Pan_Panel", kPots, width, height, [&](int n, const PanSlotPlace& at) {
        return image(slotName("Pan_Image%d", n), material + "sf81.png").at(at.x, at.y - 10);
    }));
    panels.push_back(panSlotPanel("Crab_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return node(slotName("Crab_Node%d", n)).at(at.x, at.y);
    }));
    panels.push_back(panSlotPanel("Cover_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return node(slotName("Cover_Node%d", n)).at(at.x, at.y + 20);
    }));
    // The steam starts inactive, so a pot shows none until something switches it on.
    panels.push_back(panSlotPanel("Particle_Panel", kPots, width, height, [](int n, const PanSlotPlace& at) {
        return particle(slotName("Particle_%d", n), "Particle/CrabSteam.plist", -1)
            .set("active", false)
            .at(at.x, at.y + 40);
    }));
    Layout layout;
    layout.key = "Scene/SeaFood/CrabFryingPan/CrabFryingPan.csb";
    layout.root = node("CrabFryingPan").size(width, height).children(panels);
    return layout;
}

void crabSkeletons(Shop& shop) {
    // All three pot skeletons share this one list of six animations, each a second long; the cover
    // has a skeleton of its own with a single animation.
    std::vector<std::pair<std::string, double>> rows;
    for (const char* row : {"xiesheng1", "xiesheng2", "xieshu1", "xieshu2", "xiehu1", "xiehu2"})
        rows.emplace_back(row, 1.0);
    for (const char* pot : {"guo_1", "guo_2", "guo_3"})
        shop.skeleton({std::string("AllRes/Spine/CrabPan/") + pot + ".json", {-50, 0, 100, 80}, rows});
    shop.skeleton({"AllRes/Spine/CrabPan/gaizi.json", {-45, 0, 90, 40}, {{"gaizi", 1.5}}});
}

}  // namespace

void describeCrabPots(Shop& shop) {
    // The two rows split the upgrades: here only the last list rises, from 1 to 3, up to the
    // number of places in kPots, while the fire's row raises only the list before it.
    panEquipment(shop, {kCrabPots, "Crab pots", "蟹锅", shop.textBlock() + 80, {0, 0, 0}, {1, 2, 3}});
    panEquipment(shop, {2042, "Crab fire", "蟹锅火力", shop.textBlock() + 81, {0, 1, 2}, {0, 0, 0}});
    // A crab boils, is cooked and then burns; it can be lifted out at every stage.
    panFoods(shop, kCrabPots, "sf", {{1092, 10.0}, {1093, 8.0}, {1094, std::nullopt}}, true);
    for (const char* picture : {"sf82.png", "sf83.png", "sf85.png"})
        shop.picture(std::string(kMaterial) + picture, 100, 60);
    shop.layout(crabPotsLayout());
    crabSkeletons(shop);
    shop.sound("voice/boil_seafood", 2.0);
    shop.sound("voice/cooked_seafood", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
