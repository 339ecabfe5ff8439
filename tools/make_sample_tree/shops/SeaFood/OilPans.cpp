/*
 * Describes the shrimp and corn pans of the seafood shop: the equipment for each pan and its oil,
 * the stages of the fried food, the pictures, layouts and sounds. The shared pan helpers get the
 * equipment and food data, while oilPanLayout stacks several panels over the same three slots. The
 * ids and picture numbers given to the layouts have to agree with those registered before them.
 */
#include <string>

#include "Shop.h"
#include "shops/PanParts.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/5/";
const char* const kGameshop = "AllRes/Picture/Gameshop/5/";

// The panels of both layouts take their positions from this one list, so moving a slot moves its
// pan, oil, food, effect and steam together.
const std::vector<PanSlotPlace> kPlaces = {{70, 60}, {180, 70}, {280, 80}};

// These four values are all that differs between the two pans' layouts.
struct OilPan {
    const char* name;  // the layout's and its root's name
    const char* food;  // the food pictures' panel "<food>_Panel" and names "<food>_Image%d"
    int firstPicture;  // the pan picture "sf<n>.png" at level 0
    int firstFood;     // the raw food in the pan
};

Layout oilPanLayout(const OilPan& pan) {
    const std::string material = kMaterial;
    const std::string gameshop = kGameshop;
    const double width = 360;
    const double height = 180;
    const std::string food = pan.food;
    // The panels common to pan layouts come first; the pan's own are appended and keep this order
    // as children of the root.
    std::vector<LayoutNode> panels =
        panSlotPanels(kPlaces, width, height, material + "sf86.png", gameshop + "sf87.png");
    // The pan picture sits 10 points below its slot's place, while oil and food take the place
    // itself.
    panels.push_back(panSlotPanel("Pan_Panel", kPlaces, width, height, [&](int n, const PanSlotPlace& at) {
        return image(slotName("Pan_Image%d", n), material + "sf" + std::to_string(pan.firstPicture) + ".png")
            .at(at.x, at.y - 10);
    }));
    panels.push_back(panSlotPanel("Oil_Panel", kPlaces, width, height, [&](int n, const PanSlotPlace& at) {
        return image(slotName("Oil_Image%d", n), gameshop + "sf133.png").at(at.x, at.y);
    }));
    // The food name becomes part of slotName's format, as in "Shrimp_Image%d", so it must hold no
    // percent sign of its own.
    panels.push_back(
        panSlotPanel(food + "_Panel", kPlaces, width, height, [&](int n, const PanSlotPlace& at) {
            return image(slotName(food + "_Image%d", n),
                         gameshop + "sf" + std::to_string(pan.firstFood) + "_1.png")
                .at(at.x, at.y);
        }));
    panels.push_back(panSlotPanel("Effect_Panel", kPlaces, width, height, [&](int n, const PanSlotPlace& at) {
        return fryEffect(n, at, gameshop + "sf135.png");
    }));
    panels.push_back(
        panSlotPanel("Particle_Panel", kPlaces, width, height, [](int n, const PanSlotPlace& at) {
            return particle(slotName("Particle_%d", n), "Particle/MeatSteam.plist", -1)
                .set("active", false)
                .at(at.x, at.y + 30);
        }));
    Layout layout;
    // The name serves as folder and file: "Scene/SeaFood/CornFryingPan/CornFryingPan.csb".
    layout.key = std::string("Scene/SeaFood/") + pan.name + "/" + pan.name + ".csb";
    layout.root = node(pan.name).size(width, height).children(panels);
    return layout;
}

}  // namespace

void describeOilPans(Shop& shop) {
    panEquipment(shop, {2040, "Shrimp pan", "炸虾锅", shop.textBlock() + 82, {0, 0, 0}, {1, 2, 3}});
    panEquipment(shop, {2043, "Shrimp oil", "炸虾油", shop.textBlock() + 83, {0, 1, 2}, {0, 0, 0}});
    panEquipment(shop, {2041, "Corn pan", "玉米锅", shop.textBlock() + 84, {0, 1, 2}, {1, 2, 3}});
    panEquipment(shop, {2044, "Corn oil", "玉米油", shop.textBlock() + 85, {0, 1, 2}, {0, 0, 0}});
    // Each food fries, is cooked and then burns; it can be lifted out at every stage.
    panFoods(shop, 2040, "sf", {{1096, 8.0}, {1097, 8.0}, {1098, std::nullopt}}, true);
    // The ids run raw, cooked, burnt. The last stage has no time because nothing follows it.
    panFoods(shop, 2041, "sf", {{1100, 8.0}, {1101, 8.0}, {1102, std::nullopt}}, true);
    const std::string material = kMaterial;
    const std::string gameshop = kGameshop;
    // Three pictures a pan, one per level: 75 to 77 for shrimp, 78 to 80 for corn.
    for (int picture = 75; picture <= 80; ++picture)
        shop.picture(material + "sf" + std::to_string(picture) + ".png", 100, 60);
    for (const char* picture : {"sf132.png", "sf134.png"}) shop.picture(gameshop + picture, 90, 50);
    // 75 and 1096 are the first of the shrimp pictures and food stages above; the corn pan
    // likewise starts at 78 and 1100.
    shop.layout(oilPanLayout({"ShrimpFryingPan", "Shrimp", 75, 1096}));
    shop.layout(oilPanLayout({"CornFryingPan", "Corn", 78, 1100}));
    shop.sound("voice/Steak_Heating", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
    shop.sound("voice/Steak_Heating_Fail", 2.0);
}

}  // namespace sample_tree
