/*
 * Describes the western restaurant's chicken oven to the shop: its equipment row and pictures, its
 * layouts, the roast chicken it yields and two sounds. timedMachine asks one lambda for the oven
 * not owned and the other for the owned ones, and the latter builds its row from ovenSlot. The
 * flames are a layout of their own, registered once and nested in each slot by key.
 */
#include <string>

#include "Shop.h"
#include "shops/TimedMachine.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/3/";
const char* const kGameshop = "AllRes/Picture/Gameshop/3/";
const char* const kFry = "Scene/WesternFood/ChickenOven/ChickenMeatFry/ChickenMeatFry.csb";
const double kSlotWidth = 130.0;

std::string material(const char* name) {
    // One side has to be a std::string, since two char pointers cannot be added.
    return kMaterial + std::string(name);
}

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

// One slot: its light, its open door, the chicken, the frying animation, the glow, the closed door, the
// steam and the hit panel, from back to front.
std::vector<LayoutNode> ovenSlot(int n) {
    // Middle of slot n, which counts from 1: slots 1, 2 and 3 are centred on 65, 195 and 325.
    // Images sit on this middle, while the panel is placed by its left edge: for slot 2 it starts
    // at 195 - 65 + 5 = 135 and is 120 wide, leaving 5 free on both sides.
    const double x = kSlotWidth * (n - 1) + kSlotWidth / 2;
    return {image(slotName("Light_Image%d", n), material("wf77.png")).at(x, 150),
            image(slotName("CoverOpen_Image%d", n), gameshop("OvenOpen.png")).at(x, 70),
            image(slotName("Chicken_Image%d", n), gameshop("wf9.png")).at(x, 70).visible(false),
            nested(slotName("Effect_Node%d", n), kFry).at(x, 70).visible(false),
            image(slotName("BakeLight_Image%d", n), gameshop("OvenGlow.png")).at(x, 70).visible(false),
            image(slotName("Cover_Image%d", n), gameshop("OvenDoor.png")).at(x, 70).visible(false),
            particle(slotName("Particle_%d", n), "Particle/OvenSteam.plist", -1)
                .set("active", false)
                .at(x, 110)
                .visible(false),
            panel(slotName("Collision_Panel%d", n), kSlotWidth - 10, 120).at(x - kSlotWidth / 2 + 5, 10)};
}

}  // namespace

void describeChickenOven(Shop& shop) {
    // The oven takes text 90 and the roast chicken below 91; Salad.cpp goes on with 92 and 93, so
    // a new text here needs another offset.
    const Shop::Equipment oven = {kChickenOven,
                                  "Chicken oven",
                                  shop.textBlock() + 90,
                                  "烤箱",
                                  {{0, 2, 0, 0, 0}, {1, 3, 800, 3, 20}, {2, 4, 1600, 6, 40}}};
    for (const char* light : {"wf76.png", "wf77.png"}) shop.picture(material(light), 40, 40);
    for (const char* picture : {"OvenOpen.png", "OvenGlow.png", "OvenDoor.png"})
        shop.picture(gameshop(picture), 110, 100);
    shop.picture(gameshop("Oven.png"), 260, 180);
    shop.picture(gameshop("OvenFire.png"), 80, 30);

    timedMachine(
        shop, oven, "Scene/WesternFood/ChickenOven/ChickenOven%d.csb",
        [] {
            Layout layout;
            layout.root = node("ChickenOven0")
                              .size(260, 180)
                              .children({image("Oven_Image", gameshop("Oven.png")).at(130, 90)});
            return layout;
        },
        [](int level, int slots) {
            Layout layout;
            // level counts from 0 but the names from 1, so level 0 becomes "ChickenOven1". The
            // width grows with the slots: 3 slots make 390, exactly what ovenSlot fills.
            layout.root = node("ChickenOven" + std::to_string(level + 1)).size(kSlotWidth * slots, 180);
            for (int n = 1; n <= slots; ++n) layout.root.children(ovenSlot(n));
            return layout;
        });

    Layout fry;
    // The same constant that ovenSlot nests; with a different key here the slots would point at a
    // layout this function does not register.
    fry.key = kFry;
    fry.root = node("ChickenMeatFry").children({image("Fire_Image", gameshop("OvenFire.png")).at(0, -30)});
    fry.animation("MeatFry", 0.5);
    // Scale starts and ends at 1, so the flames can repeat without a jump.
    fry.tracks.push_back({"Fire_Image", "scale", {{0, Json(1)}, {15, Json(1.1)}, {30, Json(1)}}});
    shop.layout(fry);

    // Raw chicken in Shelves.cpp names 1063 as its next stage, and the plate dishes in Plates.cpp
    // list it as a food, so the id must change in all three places together.
    shop.ingredient({1063,
                     "Roast chicken",
                     shop.textBlock() + 91,
                     "烤鸡",
                     kChickenOven,
                     2,
                     {"wf1063_1.png", "wf1063_2.png", "wf1063_3.png"},
                     {12, 14, 16},
                     110,
                     80});
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/foodripe1", 0.5);
}

}  // namespace sample_tree
