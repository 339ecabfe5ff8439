/*
 * Registers the baking pan and the curry pan: their layouts, pictures, oil skeleton and sounds.
 * Both layouts come from panLayout, which builds three slots and adds the curry parts when its
 * flag is set. The slot's machine picture holds the food, while everything laid over it goes into
 * panels of the full pan size, so column(n) means the same place in each of them.
 */
#include <functional>
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/India/IndiaParts.h"

namespace sample_tree {

namespace {

const std::string kGameshop = "AllRes/Picture/Gameshop/12/";
const std::string kMaterial = "AllRes/Picture/Material/12/";
const double kColumn = 80.0;
const double kHeight = 150.0;

std::string indo(int n) {
    return "indo" + std::to_string(n) + ".png";
}

// Centre of slot n, counted from 1: 40, 120 and 200 in a pan 240 wide.
double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// Calls make with the slot numbers 1 to 3 and gathers the nodes in one panel as large as the pan.
LayoutNode slotPanel(const char* name, const std::function<LayoutNode(int n)>& make) {
    return panel(name, kColumn * 3, kHeight).children(slots(3, make));
}

// Three slots side by side: each slot's place holds its food (and, in the curry pan, the oil skeleton's
// anchor and the curry picture); bars, heat, smoke, hit panels and locks sit in their panels.
Layout panLayout(const char* name, const char* key, bool curry) {
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= 3; ++n) {
        std::vector<LayoutNode> held = {
            image(slotName("Food_Image%d", n), kGameshop + indo(curry ? 59 : 35)).at(35, 35).visible(false)};
        if (curry) {
            // Inserted at the front so that the curry is drawn below the food; the skeleton's
            // anchor is added at the back and so lies above both.
            held.insert(held.begin(),
                        image(slotName("Curry_Image%d", n), kGameshop + indo(68)).at(35, 35).visible(false));
            held.push_back(node(slotName("ZhaNode%d", n)).at(35, 30));
        }
        nodes.push_back(image(slotName("Machine_Image%d", n), kMaterial + "indoequi15.png")
                            .at(column(n), 70)
                            .children(held));
    }
    // Bars start at 0 percent, and the two particle panels below start inactive, so a fresh pan
    // shows neither progress nor smoke.
    nodes.push_back(slotPanel("Loading_Panel", [](int n) {
        return LayoutNode("LoadingBar", slotName("LoadingBar%d", n))
            .image(kMaterial + "indoequi17.png")
            .size(60, 10)
            .set("percent", 0)
            .at(column(n), 135);
    }));
    nodes.push_back(slotPanel("White_Panel", [](int n) {
        return particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
            .set("active", false)
            .at(column(n), 100);
    }));
    nodes.push_back(slotPanel("Paste_Panel", [](int n) {
        return particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
            .set("active", false)
            .at(column(n), 100);
    }));
    // Each hit panel is 72 wide and starts 4 into its column: slot 1 covers x 4 to 76 and slot 2
    // starts at 84.
    nodes.push_back(slotPanel("Collision_Panel", [](int n) {
        return panel(slotName("Collision_Panel%d", n), kColumn - 8, 110).at(column(n) - kColumn / 2 + 4, 15);
    }));
    // Added last, so a lock covers everything else in its slot.
    nodes.push_back(slotPanel("Lock_Panel", [](int n) {
        return image(slotName("Lock_Image%d", n), kMaterial + "indoequi18.png").at(column(n), 70);
    }));
    Layout layout;
    layout.key = key;
    layout.root = node(name).size(kColumn * 3, kHeight).children(nodes);
    return layout;
}

}  // namespace

void describeIndiaPans(Shop& shop) {
    shop.picture(kMaterial + "indoequi15.png", 76, 76);
    shop.picture(kMaterial + "indoequi18.png", 60, 60);
    for (const char* bar : {"indoequi16.png", "indoequi17.png"}) shop.picture(kMaterial + bar, 60, 10);
    // These three lines must include the pictures panLayout names: 35 for the baking pan's food,
    // 59 and 68 for the curry pan's food and curry.
    for (int n : {35, 36, 70}) shop.picture(kGameshop + indo(n), 64, 50);
    for (int n = 56; n <= 68; ++n) shop.picture(kGameshop + indo(n), 64, 50);
    for (int n = 81; n <= 86; ++n) shop.picture(kGameshop + indo(n), 64, 50);
    shop.layout(panLayout("IndiaBakingPan", "Scene/India/IndiaBakingPan/IndiaBakingPan.csb", false));
    shop.layout(panLayout("IndiaFryingPan", "Scene/India/IndiaFryingPan/IndiaFryingPan.csb", true));
    shop.skeleton({"AllRes/Spine/youzha/youzha.json", {-30, 0, 60, 30}, {{"play", 1.0}}});
    shop.sound("voice/Steak_Heating", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Heating_Fail", 2.0);
    shop.sound("voice/boil_seafood", 2.0);
    shop.sound("voice/cooked_seafood", 2.0);
}

}  // namespace sample_tree
