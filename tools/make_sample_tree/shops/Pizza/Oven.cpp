/*
 * Describes a three-slot oven to the Shop: its equipment levels, one layout, pictures and sounds.
 * ovenLayout puts the slot images straight under the root and groups the bars, particles, doors
 * and hit panels into panels as large as the machine. Since these panels share the root's size,
 * column gives the x of a slot in all of them.
 */
#include <functional>
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/9/";
const char* const kMaterial = "AllRes/Picture/Material/9/";
const double kColumn = 130.0;
const double kHeight = 200.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// Centre of a slot, counted from 1: 65, 195 and 325.
double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// Makes a panel covering the whole machine with one node per slot, so that make can use machine
// coordinates. It suits parts with a single node per slot.
LayoutNode slotPanel(const char* name, const std::function<LayoutNode(int n)>& make) {
    return panel(name, kColumn * 3, kHeight).children(slots(3, make));
}

Layout ovenLayout() {
    std::vector<LayoutNode> children;
    // FoodNode is a child of the slot's image, so (60, 50) is measured inside that image; with the
    // picture's width of 120, x 60 is its middle.
    for (int n = 1; n <= 3; ++n)
        children.push_back(image(slotName("Machine_Image%d", n), gameshop("OvenSlot.png"))
                               .at(column(n), 90)
                               .children({node(slotName("FoodNode%d", n)).at(60, 50)}));
    // The bar is built through LayoutNode's constructor with its type name, and starts empty at 0
    // percent.
    children.push_back(slotPanel("Loading_Panel", [](int n) {
        return LayoutNode("LoadingBar", slotName("LoadingBar%d", n))
            .image(kMaterial + std::string("pizza20.png"))
            .size(100, 10)
            .set("percent", 0)
            .at(column(n), 185);
    }));
    // The smoke and the steam below stand at the same point of a slot and both start inactive, in
    // separate panels.
    children.push_back(slotPanel("Paste_Panel", [](int n) {
        return particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
            .set("active", false)
            .at(column(n), 120);
    }));
    children.push_back(slotPanel("White_Panel", [](int n) {
        return particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
            .set("active", false)
            .at(column(n), 120);
    }));
    // A slot needs three nodes here while slotPanel's make returns one, so a lambda called on the
    // spot gathers all nine. The bake mark starts hidden.
    children.push_back(panel("Door_Panel", kColumn * 3, kHeight).children([] {
        std::vector<LayoutNode> doors;
        for (int n = 1; n <= 3; ++n) {
            doors.push_back(image(slotName("Door_Image%d", n), gameshop("OvenDoor.png")).at(column(n), 90));
            doors.push_back(
                image(slotName("DoorOpen_Image%d", n), gameshop("OvenDoorOpen.png")).at(column(n), 20));
            doors.push_back(image(slotName("Bake_Image%d", n), gameshop("OvenBake.png"))
                                .at(column(n), 160)
                                .visible(false));
        }
        return doors;
    }()));
    // The outer panel's name has no number, the slots' panels inside it do. Each is 120 wide and
    // starts 5 inside its column, at 5, 135 and 265, which leaves 10 between neighbours.
    children.push_back(panel("Collision_Panel", kColumn * 3, kHeight).children(slots(3, [](int n) {
        return panel(slotName("Collision_Panel%d", n), kColumn - 10, 140).at(column(n) - kColumn / 2 + 5, 20);
    })));
    Layout layout;
    layout.key = "Scene/Pizza/PizzaOven/PizzaOven.csb";
    layout.root = node("PizzaOven").size(kColumn * 3, kHeight).children(children);
    return layout;
}

}  // namespace

// Three slots behind their doors, a mark above each that blinks while a pizza bakes or waits baked; the
// plate's raw pizza bakes here into the dish its foods make, and burns if it stays.
void describePizzaOven(Shop& shop) {
    // The second value of the levels rises from 1 to 3, while ovenLayout lays out three slots
    // whatever the level. Going beyond three means changing the slot loops and the kColumn * 3
    // widths too.
    shop.equipment({kPizzaOven,
                    "Oven",
                    shop.textBlock() + kPizzaMachineTexts + 3,
                    "烤箱",
                    {{10, 1, 0, 0, 0}, {8, 2, 900, 3, 20}, {6, 3, 1800, 6, 40}}});
    shop.layout(ovenLayout());
    shop.picture(gameshop("OvenSlot.png"), 120, 120);
    shop.picture(gameshop("OvenDoor.png"), 120, 120);
    shop.picture(gameshop("OvenDoorOpen.png"), 120, 30);
    shop.picture(gameshop("OvenBake.png"), 40, 20);
    // The layout's loading bars start with pizza20.png; both pictures have the bar's size of 100
    // by 10.
    for (const char* bar : {"pizza20.png", "pizza22.png"})
        shop.picture(kMaterial + std::string(bar), 100, 10);
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
