/*
 * Describes the salad's two stations to the shop: the machine that makes it and the bowls that
 * hold it. saladMachine registers the machine, its stirring animation and the salad, whose next
 * stage is the bowl of salad; saladBowls registers that stage with the bowls' layouts and
 * pictures. The stages are tied together by ingredient ids and the layouts by their key strings,
 * so an id or key has to stay the same wherever it is used.
 */
#include <string>

#include "Shop.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/3/";
const char* const kGameshop = "AllRes/Picture/Gameshop/3/";
const char* const kStirring = "Scene/WesternFood/SaladMachine/SaladEffect.csb";
// Used both for the bowls' equipment row and as the machine of the bowl of salad, which ties the
// food to its station.
const int kSaladBowls = 2022;
const double kBowlWidth = 130.0;

std::string material(const std::string& name) {
    return kMaterial + name;
}

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// The machine of each owned level: its body, the stirring spoon, the cover, the light and the tap area.
Layout machineLayout(int level) {
    Layout layout;
    // level counts from 0 and file names from 1: level 0 gives "SaladMachine1.csb". The level
    // changes only the key and the root's name; the pictures and places are the same for the
    // three.
    layout.key = "Scene/WesternFood/SaladMachine/SaladMachine" + std::to_string(level + 1) + ".csb";
    layout.root = node("SaladMachine" + std::to_string(level + 1))
                      .size(200, 180)
                      .children({image("Machine_Image", gameshop("SaladMachine.png")).at(100, 90),
                                 nested("SaladEffect", kStirring).at(100, 100),
                                 image("Cover_Image", gameshop("SaladCover.png")).at(100, 100).visible(false),
                                 image("Light_Image", material("wf104.png")).at(170, 160),
                                 panel("Collision_Panel", 190, 170).at(5, 5)});
    return layout;
}

void saladMachine(Shop& shop) {
    shop.equipment({kSaladMachine,
                    "Salad machine",
                    shop.textBlock() + 92,
                    "沙拉机",
                    {{2, 1, 0, 0, 0}, {3, 1, 800, 3, 20}, {4, 1, 1600, 6, 40}}});
    // Three passes for the three level rows above; another row needs another layout, so the bound
    // has to grow with the list.
    for (int level = 0; level < 3; ++level) shop.layout(machineLayout(level));
    shop.picture(gameshop("SaladMachine.png"), 200, 180);
    shop.picture(gameshop("SaladCover.png"), 150, 110);
    shop.picture(gameshop("SaladSpoon.png"), 30, 90);
    for (const char* light : {"wf104.png", "wf105.png"}) shop.picture(material(light), 40, 40);

    Layout stirring;
    // machineLayout nests the spoon by this same key, so one animation serves the machine at every
    // level.
    stirring.key = kStirring;
    stirring.root = node("SaladEffect").child(image("Spoon_Image", gameshop("SaladSpoon.png")));
    stirring.animation("Stir", 1.0);
    // The spoon swings from -20 to 20 and back to -20; ending where it began lets the stirring
    // repeat without a jerk.
    stirring.tracks.push_back({"Spoon_Image", "rotation", {{0, Json(-20)}, {30, Json(20)}, {60, Json(-20)}}});
    shop.layout(stirring);

    // The machine makes the salad by itself; finished, it goes on to the bowls as its next stage.
    Shop::Ingredient salad = {kSalad,
                              "Salad",
                              shop.textBlock() + 93,
                              "沙拉",
                              kSaladMachine,
                              0,
                              {"wf1049_1.png", "wf1049_2.png", "wf1049_3.png"},
                              {9, 11, 13},
                              100,
                              70};
    // wait and next are not part of the initializer above, so they have to be set before the salad
    // is handed to the shop.
    salad.wait = 6;
    salad.next = kBowlSalad;
    shop.ingredient(salad);
    shop.sound("voice/Chocolate_Sauce", 2.0);
    shop.sound("voice/Chocolate_Sauce_Tips", 1.0);
}

// Three bowls side by side, each an anchor for the bowl's layout and a hit panel.
Layout bowlsLayout() {
    Layout layout;
    layout.key = "Scene/WesternFood/SaladSlaver/SaladSlaver.csb";
    layout.root = node("SaladSlaver").size(kBowlWidth * 3, 120);
    for (int n = 1; n <= 3; ++n) {
        // Left edge of bowl n: bowl 2 starts at 130, its anchor is at the middle, 195, and its
        // panel runs from 135 to 255. Neighbouring panels therefore stay 10 apart, and a tap
        // cannot hit two bowls.
        const double x = kBowlWidth * (n - 1);
        layout.root.children({node(slotName("SaladNode%d", n)).at(x + kBowlWidth / 2, 10),
                              panel(slotName("Collision_Panel%d", n), kBowlWidth - 10, 110).at(x + 5, 5)});
    }
    return layout;
}

// The bowl of the salad's owned level + 1, standing on its bottom middle.
Layout bowlLayout(int number) {
    Layout layout;
    layout.key = "Scene/WesternFood/SaladSlaver/Salad/SaladLv" + std::to_string(number) + ".csb";
    const std::string bowl = "SaladBowl" + std::to_string(number) + ".png";
    layout.root = node("SaladLv" + std::to_string(number))
                      .size(110, 80)
                      .child(image("Bowl_Image", gameshop(bowl)).at(55, 40));
    return layout;
}

void saladBowls(Shop& shop) {
    // The 3 matches the three anchors in bowlsLayout, and the texts 70 and 71 stay apart from the
    // machine's 92 and 93.
    shop.equipment({kSaladBowls, "Salad bowls", shop.textBlock() + 70, "沙拉碗", {{0, 3, 0, 0, 0}}});
    shop.layout(bowlsLayout());
    for (int number = 1; number <= 3; ++number) {
        shop.layout(bowlLayout(number));
        shop.picture(gameshop("SaladBowl" + std::to_string(number) + ".png"), 110, 80);
    }
    shop.ingredient({kBowlSalad,
                     "Bowl of salad",
                     shop.textBlock() + 71,
                     "一碗沙拉",
                     kSaladBowls,
                     2,
                     {"wf1058_1.png", "wf1058_2.png", "wf1058_3.png"},
                     {9, 11, 13},
                     110,
                     80});
    shop.sound("voice/Salad_In_Plate", 0.5);
}

}  // namespace

void describeSalad(Shop& shop) {
    saladMachine(shop);
    saladBowls(shop);
}

}  // namespace sample_tree
