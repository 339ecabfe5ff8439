/*
 * Describes a soda machine that grows with its owned level, along with its skeleton, pictures,
 * sounds and the drink it pours. The equipment's level table is the source of the slot counts:
 * describePastaSodaMachine reads each count back from it and has machineLayout build a separate
 * layout of that width. The drink is handed to the shared pourer helper at the end.
 */
#include <string>

#include "Shop.h"
#include "shops/Pasta/PastaParts.h"
#include "shops/PourerSample.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/6/";
const char* const kMaterial = "AllRes/Picture/Material/6/";
const double kSlotWidth = 90.0;

// The machine of an owned level: its body, and per slot the ready soda's picture, the slot's skeleton
// anchor and its hit panel.
Layout machineLayout(int level, int count) {
    // Slot centres for n from 1: 45, 135, 225 and 315.
    auto x = [](int n) { return kSlotWidth * (n - 1) + kSlotWidth / 2; };
    Layout layout;
    // The level counts from 0 but the names count from 1, so level 0 gives PaSodaMachine1.csb with
    // a root node of the same name.
    layout.key = "Scene/Pasta/PaSodaMachine/PaSodaMachine" + std::to_string(level + 1) + ".csb";
    LayoutNode root = node("PaSodaMachine" + std::to_string(level + 1)).size(kSlotWidth * count, 170);
    // The body is centred on the root, whose width follows the count: x is 90 for two slots and
    // 180 for four.
    root.child(
        image("Machine_Image", kGameshop + std::string("SodaMachine.png")).at(kSlotWidth * count / 2, 85));
    root.children(slots(count, [&](int n) { return node(slotName("Anim_Node%d", n)).at(x(n), 20); }));
    root.children(slots(count, [&](int n) {
        return image(slotName("MaterialImage%d", n), kMaterial + std::string("pa56.png")).at(x(n), 50);
    }));
    // The hit panel is 80 wide and starts 5 inside its slot, so slot 1 covers 5 to 85 and slot 2
    // begins at 95.
    root.children(slots(count, [&](int n) {
        return panel(slotName("Collision_Panel%d", n), kSlotWidth - 10, 120)
            .at(x(n) - kSlotWidth / 2 + 5, 10);
    }));
    // The ready sodas' pictures by food level come from the material sheet.
    layout.codeSheets.push_back(kMaterial + std::string("Material6.plist"));
    layout.root = root;
    return layout;
}

}  // namespace

void describePastaSodaMachine(Shop& shop) {
    // Kept in a variable because the loop below needs its levels again after the equipment is
    // registered.
    const Shop::Equipment machine = {kPastaSodaMachine,
                                     "Soda machine",
                                     shop.textBlock() + 70,
                                     "汽水机",
                                     {{2, 2, 0, 0, 0}, {3, 3, 800, 3, 20}, {4, 4, 1600, 6, 40}}};
    shop.equipment(machine);
    // One layout per level, with 2, 3 and 4 slots. Taking the count from the table keeps the
    // layouts in step when a level is changed or added.
    for (size_t level = 0; level < machine.levels.size(); ++level)
        shop.layout(machineLayout(static_cast<int>(level), machine.levels[level].num));
    shop.picture(kGameshop + std::string("SodaMachine.png"), 270, 170);
    for (const char* picture : {"pa55.png", "pa56.png", "pa57.png"})
        shop.picture(kMaterial + std::string(picture), 60, 90);

    Shop::Skeleton skeleton;
    skeleton.file = "AllRes/Spine/WaterMachine/zhishuiji.json";
    skeleton.bounds[0] = -40;
    skeleton.bounds[2] = 80;
    skeleton.bounds[3] = 140;
    // Adds twelve animations: for each level one "daiji" and three "play" names, the second number
    // being the food's level. Level 2 gives daiji2, play2_1, play2_2 and play2_3, so any machine
    // level can be paired with any food level.
    for (int level = 1; level <= 3; ++level) {
        skeleton.animations.emplace_back("daiji" + std::to_string(level), 1.0);
        for (int food = 1; food <= 3; ++food)
            skeleton.animations.emplace_back("play" + std::to_string(level) + "_" + std::to_string(food),
                                             1.0);
    }
    shop.skeleton(skeleton);

    // The machine makes 1120 by itself; a ready one is the soda 1121 that a drag carries.
    describePouredDrink(shop, {1120,
                               8,
                               kPastaSodaMachine,
                               1121,
                               "Soda",
                               "汽水",
                               shop.textBlock() + 71,
                               {"pa1121_1.png", "pa1121_2.png", "pa1121_3.png"},
                               {6, 7, 8}});
    shop.sound("voice/soda", 2.0);
    shop.sound("voice/foodripe1", 0.5);
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/soda_pickup", 0.4);
}

}  // namespace sample_tree
