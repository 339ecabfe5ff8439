/*
 * Registers the oven: its equipment record, pictures, layered layout, sounds and the burnt white
 * base. The layout groups nodes by kind, not by slot: bars, food, smoke, steam, doors and hit
 * areas each have a panel of their own. These panels share one size and one column helper, which
 * keeps the parts of a slot aligned across the layers. The baking stages are linked by food ids,
 * from the shelf's batter to the white base registered with the plates, and from there to the
 * burnt base registered here.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/PanParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/8/";
const char* const kGameshop = "AllRes/Picture/Gameshop/8/";
const double kColumn = 70.0;

std::string picture(const char* folder, int n) {
    // The folder is a parameter because the oven draws on both: the machine and its doors come
    // from kMaterial, the bars and the food from kGameshop. The parentheses build a std::string
    // first, since two char pointers cannot be added.
    return folder + ("cake" + std::to_string(n) + ".png");
}

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// Makes one full-width layer and fills it by calling make for the slots. The lambdas passed in
// need no captures, because the helpers and constants they use are at namespace scope.
LayoutNode slotPanel(const char* name, const std::function<LayoutNode(int n)>& make) {
    return panel(name, kColumn * 3, 180).children(slots(3, make));
}

Layout ovenLayout() {
    Layout layout;
    layout.key = "Scene/CakeScene/CakeOven/CakeOven.csb";
    layout.root =
        node("CakeOven")
            .size(kColumn * 3, 180)
            .children({
                image("Machine_Image", picture(kMaterial, 15)).at(kColumn * 1.5, 80),
                slotPanel("Loading_Panel",
                          [](int n) {
                              return LayoutNode("LoadingBar", slotName("LoadingBar%d", n))
                                  .image(picture(kGameshop, 38))
                                  .size(56, 10)
                                  .set("percent", 0)
                                  .at(column(n), 165);
                          }),
                slotPanel("Material_Panel",
                          [](int n) {
                              // Hidden at first, with picture 27 as a start value; it is the first
                              // of the run 27 to 35 registered below.
                              return image(slotName("Material_Image%d", n), picture(kGameshop, 27))
                                  .at(column(n), 70)
                                  .visible(false);
                          }),
                slotPanel("Paste_Panel",
                          [](int n) {
                              return particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
                                  .set("active", false)
                                  .at(column(n), 100);
                          }),
                slotPanel("White_Panel",
                          [](int n) {
                              return particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
                                  .set("active", false)
                                  .at(column(n), 100);
                          }),
                panel("Cover_Panel", kColumn * 3, 180).children([] {
                    // This layer needs two nodes a slot, a closed and an open door, while
                    // slotPanel's make returns one. So a lambda builds the list and is called on
                    // the spot.
                    std::vector<LayoutNode> doors;
                    for (int n = 1; n <= 3; ++n) {
                        doors.push_back(
                            image(slotName("Cover_Image%d", n), picture(kMaterial, 18)).at(column(n), 70));
                        doors.push_back(image(slotName("CoverOpen_Image%d", n), picture(kMaterial, 21))
                                            .at(column(n), 130));
                    }
                    return doors;
                }()),
                slotPanel("Collision_Panel",
                          [](int n) {
                              // Slot 1 covers x 3 to 67 of its 70 wide column, so a gap of 6
                              // separates neighbouring hit areas. The children add a number to the
                              // name of the layer that holds them.
                              return panel(slotName("Collision_Panel%d", n), kColumn - 6, 120)
                                  .at(column(n) - kColumn / 2 + 3, 10);
                          }),
            });
    return layout;
}

}  // namespace

// Three slots side by side behind their doors; the batters tapped on the shelf bake here into the bases.
void describeCakeOven(Shop& shop) {
    panEquipment(shop,
                 {kCakeOven, "Oven", "烤箱", shop.textBlock() + kCakeMachineTexts + 3, {0, 1, 2}, {2, 3, 3}});
    shop.picture(picture(kMaterial, 15), 200, 160);
    for (int n = 16; n <= 17; ++n) shop.picture(picture(kMaterial, n), 200, 160);
    // Two runs of three share this loop: the closed doors 18 to 20 are 90 high, the open ones 21
    // to 23 only 30.
    for (int n = 18; n <= 23; ++n) shop.picture(picture(kMaterial, n), 60, n < 21 ? 90 : 30);
    for (int n = 27; n <= 35; ++n) shop.picture(picture(kGameshop, n), 56, 40);
    for (int n = 38; n <= 39; ++n) shop.picture(picture(kGameshop, n), 56, 10);
    shop.layout(ovenLayout());
    // The batter tapped on the shelf bakes into the sponge base, which burns if it stays.
    Shop::Ingredient burnt = {kBurntWhiteBase,
                              "Burnt sponge base",
                              cakeFoodText(shop, kBurntWhiteBase),
                              "烤焦的蛋糕胚",
                              kCakeOven,
                              2,
                              {"cake1181.png"},
                              {0, 0, 0},
                              100,
                              60};
    // Nothing follows the burnt stage, so its wait is cleared. The base before it is registered
    // with the plates, with a wait of 8 and this food as its next.
    burnt.wait = std::nullopt;
    shop.ingredient(burnt);
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
