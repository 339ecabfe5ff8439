/*
 * Builds the node trees of the frying pan, oven, keep-warm tray and juice dispenser, and hands
 * them to the Shop with pictures, a cup skeleton and sounds. Each layout function returns one tree
 * measured from its machine's lower-left corner; describeThanksGivingScene decides where that
 * corner stands. Slots count from 1, and the number at the end of a node's name ties together the
 * parts of one slot. The tutorial in Chapters.cpp holds scene points that match slots of the pan,
 * the oven and the tray, so moving one of those means changing the guide too.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/PourerSample.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/13/";
const char* const kGameshop = "AllRes/Picture/Gameshop/13/";

// The name becomes a std::string first, since C++ cannot add two char pointers. Callers leave out
// the extension: "ths34" gives AllRes/Picture/Material/13/ths34.png.
std::string material(const char* name) {
    return kMaterial + std::string(name) + ".png";
}
std::string gameshop(const char* name) {
    return kGameshop + std::string(name) + ".png";
}

// The pan's one slot, every node straight below the root.
Layout frypanLayout() {
    Layout layout;
    layout.key = "Scene/ThanksGiving/ThsFrypan/ThsFrypan.csb";
    // This is an empty pan: food and effect node hidden, both particles inactive, the bar at 0.
    // The root stands at (950, 180) in the scene, so the food at (100, 70) lands on (1050, 250),
    // the point the tutorial drags from. The hit panel, 160 by 120 from (20, 10), has the same
    // middle.
    layout.root =
        node("ThsFrypan")
            .size(200, 160)
            .children({
                image("Machine_Image", material("ths34")).at(100, 60),
                node("MeatEffect1").at(100, 60).visible(false),
                image("Material_Image1", material("ths12")).at(100, 70).visible(false),
                LayoutNode("LoadingBar", "Cooked_LoadingBar1")
                    .image(material("ths35"))
                    .size(80, 10)
                    .set("percent", 0)
                    .at(100, 140),
                particle("Particle_1", "Particle/NoodleSteam.plist", -1).set("active", false).at(100, 95),
                particle("Smoke_Particle1", "Particle/MeatSmoke.plist", -1).set("active", false).at(100, 95),
                panel("Collision_Panel1", 160, 120).at(20, 10),
            });
    return layout;
}

// Three ovens side by side, each with its doors, light, glow and particles.
Layout ovenLayout() {
    const double column = 90.0;
    // Middle of column n: 45, 135 and 225. The per-slot nodes below all take their x from it, so
    // they stay in line if the column width changes.
    auto x = [column](int n) { return column * (n - 1) + column / 2; };
    LayoutNode root = node("ThsOven").size(column * 3, 200);
    root.children(slots(
        3, [&](int n) { return image(slotName("Machine_Image%d", n), material("ths19")).at(x(n), 90); }));
    root.children(slots(3, [&](int n) {
        return image(slotName("Chicken_Image%d", n), gameshop("ths10")).at(x(n), 80).visible(false);
    }));
    root.children(slots(3, [&](int n) {
        return image(slotName("BakeLight_Image%d", n), material("ths20")).at(x(n), 80).visible(false);
    }));
    root.children(slots(3, [&](int n) { return node(slotName("Effect_Node%d", n)).at(x(n), 80); }));
    root.children(slots(3, [&](int n) {
        return particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
            .set("active", false)
            .at(x(n), 110);
    }));
    root.children(slots(
        3, [&](int n) { return image(slotName("Light_Image%d", n), material("ths17")).at(x(n), 180); }));
    // The lambda runs on the spot and returns the doors as the panel's children. The panel is as
    // large as the root, so x(n) fits inside it unchanged.
    root.child(panel("Cover_Panel", column * 3, 200).children([&] {
        std::vector<LayoutNode> doors;
        for (int n = 1; n <= 3; ++n) {
            // Each oven starts open: its closed door is hidden and its open one shows higher up,
            // at 150 instead of 80.
            doors.push_back(
                image(slotName("Cover_Image%d", n), material("ths21")).at(x(n), 80).visible(false));
            doors.push_back(image(slotName("CoverOpen_Image%d", n), material("ths22")).at(x(n), 150));
        }
        return doors;
    }()));
    root.children(slots(3, [&](int n) {
        // Each panel is 84 wide and leaves 3 free on both sides of its column: 3 to 87, then 93 to
        // 177, so two slots never claim the same touch. The first one's middle, (45, 80), is
        // (1265, 260) in the scene.
        return panel(slotName("Collision_Panel%d", n), column - 6, 140).at(x(n) - column / 2 + 3, 10);
    }));
    Layout layout;
    layout.key = "Scene/ThanksGiving/ThsOven/ThsOven.csb";
    layout.root = root;
    // Its burnt turkeys are the cake shop's burnt pictures.
    layout.codeSheets = {"AllRes/Picture/Gameshop/8/Gameshop8.plist"};
    return layout;
}

// Three slots on one tray; the level's "num" opens the first of them.
Layout keepHotLayout() {
    const double column = 100.0;
    auto x = [column](int n) { return column * (n - 1) + column / 2; };
    std::vector<LayoutNode> nodes = {image("Machine_Image", material("ths33")).at(150, 40)};
    for (int n = 1; n <= 3; ++n) {
        nodes.push_back(
            image(slotName("Material_Image%d", n), gameshop("ths1209")).at(x(n), 70).visible(false));
        nodes.push_back(particle(slotName("Particle_%d", n), "Particle/CakeSteam.plist", -1).at(x(n), 110));
        // The first panel runs from 5 to 95. Its middle, (50, 75), added to the tray's corner at
        // (10, 190), gives (60, 265), the tutorial's point for this slot; the food picture sits 5
        // lower.
        nodes.push_back(panel(slotName("Collision_Panel%d", n), column - 10, 140).at(x(n) - 45, 5));
    }
    Layout layout;
    layout.key = "Scene/ThanksGiving/ThsKeepHot/ThsKeepHot.csb";
    layout.root = node("ThsKeepHot").size(column * 3, 160).children(nodes);
    return layout;
}

// Three cups under one spout each, the lamp above them.
Layout juiceLayout() {
    const double column = 90.0;
    auto x = [column](int n) { return column * (n - 1) + column / 2; };
    LayoutNode root = node("ThsJuice").size(column * 3, 200);
    root.child(image("Machine_Image", material("ths37")).at(column * 1.5, 100));
    root.child(image("Dot_Image", material("ths15")).at(column * 1.5, 190));
    // The flow and cup nodes carry no picture of their own. A slot's flow node is 150 straight
    // above its cup node; both need the same x for the pour to meet the cup.
    root.children(slots(3, [&](int n) { return node(slotName("Flow_Node%d", n)).at(x(n), 170); }));
    root.children(slots(3, [&](int n) { return node(slotName("Cup_Node%d", n)).at(x(n), 20); }));
    root.children(slots(3, [&](int n) {
        return panel(slotName("Collision_Panel%d", n), column - 10, 120).at(x(n) - column / 2 + 5, 10);
    }));
    Layout layout;
    layout.key = "Scene/ThanksGiving/ThsJuice/ThsJuice.csb";
    layout.root = root;
    return layout;
}

}  // namespace

void describeThanksGivingMachines(Shop& shop) {
    shop.picture(material("ths34"), 200, 110);
    // ths13 and ths14, like ths36, ths18, ths11 and ths16 below, appear in none of the layouts
    // above, so reading the layouts does not show that they are registered.
    for (const char* name : {"ths12", "ths13", "ths14"}) shop.picture(material(name), 80, 50);
    for (const char* name : {"ths35", "ths36"}) shop.picture(material(name), 80, 10);
    shop.layout(frypanLayout());

    shop.picture(material("ths19"), 86, 150);
    shop.picture(material("ths20"), 80, 80);
    // The fifth character picks the height: '1' in ths21 gives the closed door 90, and ths22, the
    // open one, gets 30.
    for (const char* name : {"ths21", "ths22"}) shop.picture(material(name), 80, name[4] == '1' ? 90 : 30);
    for (const char* name : {"ths17", "ths18"}) shop.picture(material(name), 20, 20);
    for (const char* name : {"ths10", "ths11"}) shop.picture(gameshop(name), 70, 50);
    shop.layout(ovenLayout());

    shop.picture(material("ths33"), 300, 60);
    // The tray draws what it keeps from its own folder.
    for (const char* name : {"ths1209", "ths1215"}) shop.picture(material(name), 80, 60);
    shop.layout(keepHotLayout());

    shop.picture(material("ths37"), 270, 200);
    for (const char* name : {"ths15", "ths16"}) shop.picture(material(name), 24, 24);
    shop.layout(juiceLayout());
    const double bounds[4] = {-28, 0, 56, 100};
    describeCupSkeleton(shop, "AllRes/Spine/ThsJuicer/gnyinliao.json", bounds, 2.0, false);

    shop.sound("voice/Steak_Heating", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
    shop.sound("voice/Roast_Turkey", 2.0);
    shop.sound("voice/In_Plate", 0.5);
    shop.sound("voice/Food_Click", 0.5);
    shop.sound("voice/Infused_red_wine", 1.6);
    // "voice/Add_Cola_Over", the full cup's sound, is the hamburger restaurant's.
}

}  // namespace sample_tree
