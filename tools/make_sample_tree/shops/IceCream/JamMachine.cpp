/*
 * Registers the sauce machine with the shop: one layout of four stations and, for each station, a
 * making effect, pictures, three cup skeletons and a poured drink. The kSauces table drives it:
 * row n - 1 is station n, and its food id, effect name and cup id go into the keys, picture names
 * and drink record. machineLayout refers to the effects by key only, and the loop over the table
 * then registers the effect layouts under those same keys.
 */
#include <string>

#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/PourerSample.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/2/";
const char* const kMaterial = "AllRes/Picture/Material/2/";

struct Sauce {
    int food;
    const char* effect;  // the folder and name of its making effect
    const char* name;
    const char* chinese;
    int cup;  // the full cup
    int wait;
};

// Row order is station order. The cup ids count up from kFirstSauceCup in the same order, and
// Plates.cpp uses kFirstSauceCup itself as the chocolate sauce, so chocolate has to stay in the
// first row.
const Sauce kSauces[] = {
    {1044, "Chocolates", "Chocolate sauce", "巧克力酱", kFirstSauceCup, 9},
    {1045, "Strawberry", "Strawberry sauce", "草莓酱", kFirstSauceCup + 1, 9},
    {1046, "Blueberry", "Blueberry sauce", "蓝莓酱", kFirstSauceCup + 2, 12},
    {1047, "Apple", "Apple sauce", "苹果酱", kFirstSauceCup + 3, 12},
};

// Both effectLayout and machineLayout take the key from here, so a nested node and the layout it
// names stay in step. The first sauce gives "Scene/IceCream/JamMachine/Chocolates/Chocolates.csb".
std::string effectKey(const Sauce& sauce) {
    return std::string("Scene/IceCream/JamMachine/") + sauce.effect + "/" + sauce.effect + ".csb";
}

// A sauce's making effect: bubbles that swell and settle while the sauce is made.
Layout effectLayout(const Sauce& sauce) {
    Layout layout;
    layout.key = effectKey(sauce);
    layout.root = node(sauce.effect)
                      .child(image("Bubble_Image", kGameshop + std::string("JamBubble") +
                                                       std::to_string(sauce.food) + ".png"));
    layout.animation("Make", 0.5);
    // The last key returns to the scale of the first, so the bubble does not jump if the animation
    // repeats.
    layout.tracks.push_back({"Bubble_Image", "scale", {{0, Json(1.0)}, {15, Json(1.1)}, {30, Json(1.0)}}});
    return layout;
}

// Four stations side by side, each node below the panel its code finds it in: the sauce and the last of it
// as it runs out, the making effect, the cover of a sauce not owned, the lamp, the spout's stream and the
// cup, the lid with the cup's hit panel, and the switch.
Layout machineLayout() {
    // Centre of station n, counted from 1, in columns of 130: 65, 195, 325 and 455, which fill the
    // width of 520 evenly.
    auto x = [](int n) { return 65.0 + 130.0 * (n - 1); };
    LayoutNode materials = panel("OriginalMaterial_Panel", 520, 240).children(slots(4, [&](int n) {
        return image(slotName("Material_Image%d", n),
                     kGameshop + std::string("JamMaterial") + std::to_string(n) + ".png")
            .at(x(n), 200);
    }));
    LayoutNode ends = panel("MaterialEnd_Panel", 520, 240).children(slots(4, [&](int n) {
        return image(slotName("MaterialEnd_Image%d", n),
                     kGameshop + std::string("JamEnd") + std::to_string(n) + ".png")
            .at(x(n), 200)
            .scale(0.88)
            .visible(false);
    }));
    LayoutNode effects = panel("MaterialEffect_Panel", 520, 240).children(slots(4, [&](int n) {
        return nested(slotName("MaterialEffect%d", n), effectKey(kSauces[n - 1]))
            .at(x(n), 200)
            .visible(false);
    }));
    LayoutNode covers = panel("Cover_Panel", 520, 240).children(slots(4, [&](int n) {
        return image(slotName("Cover_Image%d", n), kGameshop + std::string("JamCover.png")).at(x(n), 200);
    }));
    LayoutNode lights = panel("Light_Panel", 520, 240).children(slots(4, [&](int n) {
        return image(slotName("Light_Image%d", n), kMaterial + std::string("ic54.png")).at(x(n) + 45, 150);
    }));
    LayoutNode station = panel("Station_Panel", 520, 240);
    station.children(slots(4, [&](int n) { return node(slotName("Flow_Node%d", n)).at(x(n), 140); }));
    station.children(slots(4, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    LayoutNode lids = panel("Lid_Panel", 520, 240);
    lids.children(slots(4, [&](int n) {
        return image(slotName("Lid_Image%d", n), kGameshop + std::string("JamLid.png")).at(x(n), 60);
    }));
    // A hit panel is placed by its lower left corner, hence the - 40, half of its width of 80:
    // station 1 covers x 25 to 105.
    lids.children(
        slots(4, [&](int n) { return panel(slotName("Collision_Panel%d", n), 80, 110).at(x(n) - 40, 10); }));
    // The tutorial in Levels.cpp points at these places in scene coordinates. It has the machine's
    // corner at (1096, 339), so the first switch, at (65 + 45, 110) here, is its point (1206,
    // 449). Moving a switch or a station means changing the tutorial too.
    LayoutNode switches = panel("Switch_Panel", 520, 240).children(slots(4, [&](int n) {
        return image(slotName("Switch_Image%d", n), kGameshop + std::string("JamSwitch.png"))
            .at(x(n) + 45, 110);
    }));

    Layout layout;
    layout.key = "Scene/IceCream/JamMachine/JamMachine.csb";
    // Siblings are drawn in the order listed: the machine's picture comes first to lie behind the
    // rest, and the covers follow the sauces and effects so that they hide them.
    layout.root =
        node("JamMachine")
            .size(520, 240)
            .children({image("Machine_Image", kGameshop + std::string("JamMachine.png")).at(260, 120),
                       materials, ends, effects, covers, lights, station, lids, switches});
    return layout;
}

}  // namespace

void describeIceCreamJamMachine(Shop& shop) {
    shop.layout(machineLayout());
    shop.picture(kGameshop + std::string("JamMachine.png"), 520, 240);
    for (const char* picture : {"JamCover.png", "JamLid.png"})
        shop.picture(kGameshop + std::string(picture), 100, 60);
    shop.picture(kGameshop + std::string("JamSwitch.png"), 24, 50);
    for (const char* lamp : {"ic53.png", "ic54.png"}) shop.picture(kMaterial + std::string(lamp), 24, 24);

    const double bounds[4] = {-25, 0, 50, 80};
    for (int n = 1; n <= 4; ++n) {
        const Sauce& sauce = kSauces[n - 1];
        shop.layout(effectLayout(sauce));
        shop.picture(kGameshop + std::string("JamMaterial") + std::to_string(n) + ".png", 90, 70);
        shop.picture(kGameshop + std::string("JamEnd") + std::to_string(n) + ".png", 90, 70);
        shop.picture(kGameshop + std::string("JamBubble") + std::to_string(sauce.food) + ".png", 60, 40);
        // The cup of each station by the sauce's level + 1: "JamMachine/guojiangbei<level>_<station>".
        for (int level = 1; level <= 3; ++level)
            describeCupSkeleton(shop,
                                "AllRes/Spine/JamMachine/guojiangbei" + std::to_string(level) + "_" +
                                    std::to_string(n) + ".json",
                                bounds, 1.5 + 0.5 * (level - 1), true);
        // Cup pictures are named by food id, the skeletons above by level and station:
        // "JamCup1044_1.png" goes with "guojiangbei1_1.json".
        const std::string cup = "JamCup" + std::to_string(sauce.food) + "_";
        describePouredDrink(shop, {sauce.food,
                                   sauce.wait,
                                   kSauceMachine,
                                   sauce.cup,
                                   sauce.name,
                                   sauce.chinese,
                                   shop.textBlock() + 11 + (n - 1),
                                   {cup + "1.png", cup + "2.png", cup + "3.png"},
                                   {3, 4, 5}});
    }
    shop.sound("voice/Chocolate_Sauce", 2.0);
    shop.sound("voice/Chocolate_Sauce_Tips", 1.0);
    shop.sound("voice/cola1", 1.0);
    shop.sound("voice/colaover", 1.0);
    // Text block + 10 is the machine's name; + 11 to + 14 are taken by the sauces in the loop
    // above.
    shop.equipment({kSauceMachine,
                    "Sauce machine",
                    shop.textBlock() + 10,
                    "果酱机",
                    {{0, 4, 0, 0, 0}, {1, 4, 900, 3, 20}, {2, 4, 1800, 6, 40}}});
}

}  // namespace sample_tree
