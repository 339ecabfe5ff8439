/*
 * Registers the deep fryer: its equipment record, pictures, layout, oil skeletons, sounds and the
 * burnt dark base. The layout is built from three equal columns, and small helpers turn a slot
 * number into a position and a picture number into a path. The frying stages are linked by food
 * ids: the shelf's dark batter names kDarkBase as its next stage, the plates register that base
 * with kBurntDarkBase as its next, and the burnt stage is registered here.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/PanParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/8/";
const double kColumn = 70.0;

std::string picture(int n) {
    // The parentheses make the right side a std::string first; without them two char pointers
    // would be added, which does not compile.
    return kGameshop + ("cake" + std::to_string(n) + ".png");
}

double column(int n) {
    // Slots count from 1, and the result is the middle of the column: 35, 105 and 175 for slots 1
    // to 3.
    return kColumn * (n - 1) + kColumn / 2;
}

// Every slot's nodes straight below the root: no panels.
Layout fryerLayout() {
    // One and a half columns is x 105, the middle of the 210 wide layout, so the 210 wide pot
    // picture spans all three slots.
    std::vector<LayoutNode> nodes = {image("Pot_Image", picture(43)).at(kColumn * 1.5, 60)};
    for (int n = 1; n <= 3; ++n) {
        nodes.push_back(node(slotName("MaterialEffect_Node%d", n)).at(column(n), 60));
        // The food picture starts hidden, the bar at 0 percent and both particles inactive, so a
        // fresh slot shows no cooking. Picture 46 is just the first of the run 46 to 66 registered
        // below.
        nodes.push_back(image(slotName("Material_Image%d", n), picture(46)).at(column(n), 70).visible(false));
        nodes.push_back(LayoutNode("LoadingBar", slotName("Fry_LoadingBar%d", n))
                            .image(picture(44))
                            .size(56, 10)
                            .set("percent", 0)
                            .at(column(n), 130));
        nodes.push_back(image(slotName("Cover_Image%d", n), picture(42)).at(column(n), 65));
        nodes.push_back(particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
                            .set("active", false)
                            .at(column(n), 95));
        nodes.push_back(particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
                            .set("active", false)
                            .at(column(n), 95));
        // The panel is 64 wide and starts 3 past its column's left edge: slot 1 covers x 3 to 67
        // and slot 2 starts at 73, so neighbouring hit areas never overlap.
        nodes.push_back(
            panel(slotName("Collision_Panel%d", n), kColumn - 6, 110).at(column(n) - kColumn / 2 + 3, 10));
    }
    Layout layout;
    layout.key = "Scene/CakeScene/CakeFryPot/CakeFryPot.csb";
    layout.root = node("CakeFryPot").size(kColumn * 3, 150).children(nodes);
    return layout;
}

}  // namespace

// Three slots of oil in a row; the dark batter tapped on the shelf fries here into the chocolate base.
void describeCakeFryPot(Shop& shop) {
    panEquipment(shop, {kCakeFryPot,
                        "Deep fryer",
                        "油炸锅",
                        shop.textBlock() + kCakeMachineTexts + 4,
                        {0, 1, 2},
                        {2, 3, 3}});
    shop.picture(picture(43), 210, 110);
    shop.picture(picture(42), 64, 60);
    for (int n : {44, 45}) shop.picture(picture(n), 56, 10);
    for (int n = 46; n <= 66; ++n) shop.picture(picture(n), 56, 40);
    for (int n = 183; n <= 188; ++n) shop.picture(picture(n), 60, 50);
    shop.layout(fryerLayout());
    for (const char* oil : {"youzha", "youzhalose"})
        shop.skeleton(
            {std::string("AllRes/Spine/CakeFryPot/") + oil + ".json", {-30, 0, 60, 30}, {{"play", 1.0}}});
    Shop::Ingredient burnt = {kBurntDarkBase,
                              "Burnt chocolate base",
                              cakeFoodText(shop, kBurntDarkBase),
                              "炸焦的蛋糕胚",
                              kCakeFryPot,
                              2,
                              {"cake1185.png"},
                              {0, 0, 0},
                              100,
                              60};
    // The burnt base ends the chain, so its wait is cleared. Its price is 0 at all three levels.
    burnt.wait = std::nullopt;
    shop.ingredient(burnt);
    shop.sound("voice/Chips", 2.0);
    shop.sound("voice/Steak_Heating_Fail", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
