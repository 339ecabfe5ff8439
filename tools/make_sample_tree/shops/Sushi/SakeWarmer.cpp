/*
 * Describes the sake from bottle to served drink: raw sake 1080 stands on a tray of three bottles,
 * a tap moves one into warmer 2028, and there it turns into 1082, the warm sake that customers
 * order. The warmer goes through timedMachine with one layout builder for its bare form and one
 * for its slotted levels, while the tray is a single fixed layout. The two ingredients are added
 * last and name the warmer as their station. Text ids run from the block + 90 to + 92, just past
 * the recipe book's dishes, which end at + 88.
 */
#include <string>

#include "Shop.h"
#include "shops/Sushi/SushiParts.h"
#include "shops/TimedMachine.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/4/";
const char* const kGameshop = "AllRes/Picture/Gameshop/4/";
const int kWarmer = 2028;
const int kSake = 1080;
// The tutorial's kWarmerOne assumes this width (it adds 55, half a slot), so change both together.
const double kSlotWidth = 110.0;

std::string material(const char* name) {
    return kMaterial + std::string(name);
}

std::string gameshop(const char* name) {
    return kGameshop + std::string(name);
}

// Slots count from 1: slot 1 is centred at x 55, slot 2 at 165. The hit panel is placed by its
// corner, not its centre: for slot 1 it is 100 x 110 at (5, 10), so its middle is (55, 65), the
// point the tutorial drags the warm sake from. Bottle, cover and steam start hidden, which leaves
// only the light showing on an idle slot.
std::vector<LayoutNode> warmerSlot(int n) {
    const double x = kSlotWidth * (n - 1) + kSlotWidth / 2;
    return {image(slotName("Light_Image%d", n), material("ssf50.png")).at(x, 140),
            image(slotName("Alcohol_Image%d", n), gameshop("ssf1080_1.png")).at(x, 60).visible(false),
            image(slotName("Cover_Image%d", n), gameshop("WarmerCover.png")).at(x, 60).visible(false),
            particle(slotName("Particle_%d", n), "Particle/SakeSteam.plist", -1)
                .set("active", false)
                .at(x, 100)
                .visible(false),
            panel(slotName("Collision_Panel%d", n), kSlotWidth - 10, 110).at(x - kSlotWidth / 2 + 5, 10)};
}

void warmer(Shop& shop) {
    // The second number of a level is its slot count: 2, 3, then 4.
    const Shop::Equipment warmer = {kWarmer,
                                    "Sake warmer",
                                    shop.textBlock() + 90,
                                    "温酒器",
                                    {{0, 2, 0, 0, 0}, {1, 3, 800, 3, 20}, {2, 4, 1600, 6, 40}}};
    for (const char* light : {"ssf50.png", "ssf51.png"}) shop.picture(material(light), 40, 40);
    shop.picture(gameshop("WarmerCover.png"), 90, 100);
    shop.picture(gameshop("Warmer.png"), 240, 160);
    // Neither builder sets layout.key, so the names have to come from the pattern. Number 0 is the
    // machine's picture without slots; the second builder gets a level counted from 0 and names
    // its root one higher, so level 0 with 2 slots becomes AlcoholMachine1, 220 wide.
    timedMachine(
        shop, warmer, "Scene/SuShi/AlcoholMachine/AlcoholMachine%d.csb",
        [] {
            Layout layout;
            layout.root = node("AlcoholMachine0")
                              .size(240, 160)
                              .children({image("Machine_Image", gameshop("Warmer.png")).at(120, 80)});
            return layout;
        },
        [](int level, int slots) {
            Layout layout;
            layout.root = node("AlcoholMachine" + std::to_string(level + 1)).size(kSlotWidth * slots, 160);
            for (int n = 1; n <= slots; ++n) layout.root.children(warmerSlot(n));
            return layout;
        });
}

// Three bottles of the sake behind one hit panel, under a lock while the sake is not owned.
void bottleTray(Shop& shop) {
    for (const char* bottle : {"ssf44.png", "ssf45.png", "ssf46.png"})
        shop.picture(material(bottle), 60, 140);
    shop.picture(gameshop("TrayLock.png"), 200, 160);
    Layout layout;
    layout.key = "Scene/SuShi/AlcoholTray/AlcoholTray.csb";
    layout.root = node("AlcoholTray").size(200, 160);
    // Centres fall at x 40, 100 and 160; at half scale a 60 wide bottle takes 30, so neighbours
    // stay apart.
    layout.root.children(slots(3, [](int n) {
        return image(slotName("Alcohol_Image%d", n), material("ssf44.png"))
            .at(40 + 60 * (n - 1), 80)
            .scale(0.5);
    }));
    // The panel's middle is (100, 80), the same point as the lock's centre and the tutorial's
    // kBottles offset.
    layout.root.children({panel("Collision_Panel", 190, 150).at(5, 5),
                          image("Lock_Image", gameshop("TrayLock.png")).at(100, 80)});
    shop.layout(layout);
}

}  // namespace

void describeSakeWarmer(Shop& shop) {
    warmer(shop);
    bottleTray(shop);
    // A tap on the tray puts a bottle into the warmer, where it warms into the warm sake.
    Shop::Ingredient sake = {kSake,
                             "Sake",
                             shop.textBlock() + 91,
                             "清酒",
                             kWarmer,
                             1,
                             {"ssf1080_1.png", "ssf1080_2.png", "ssf1080_3.png"},
                             {5, 6, 7},
                             60,
                             100};
    sake.wait = 10;
    // Must stay the id of the ingredient added next: the chapters order 1082 and the keep-warm
    // tray accepts it, but neither lists the raw 1080.
    sake.next = 1082;
    shop.ingredient(sake);
    shop.ingredient({1082,
                     "Warm sake",
                     shop.textBlock() + 92,
                     "温清酒",
                     kWarmer,
                     2,
                     {"ssf1082_1.png", "ssf1082_2.png", "ssf1082_3.png"},
                     {8, 9, 10},
                     60,
                     100});
    shop.sound("voice/Click_Bottle", 0.3);
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/foodripe1", 0.5);
}

}  // namespace sample_tree
