/*
 * Describes the frying station: its equipment, two chains of fried food, one layout, and the
 * pictures and sounds they use. describeChain turns a table of ids, names and picture numbers into
 * a cooked and a burnt ingredient, while wokLayout builds three equal columns that all take their
 * x from column(). The raw foods are entered by the shelf, which links each to its id + 2, so the
 * id arithmetic here has to agree with that link.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/PanParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";
const double kColumn = 80.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}
std::string chmaterial(int n) {
    return "chmaterial" + std::to_string(n) + ".png";
}

// Centre of column n, counted from 1: 40, 120 and 200 across a width of 240.
double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// As large as the layout's root, so column() also fits the nodes inside it.
LayoutNode slotPanel(const char* name, const std::function<LayoutNode(int n)>& make) {
    return panel(name, kColumn * 3, 180).children(slots(3, make));
}

Layout wokLayout() {
    std::vector<LayoutNode> children;
    // Built by a lambda called on the spot, because each slot adds two nodes at one point, the
    // background before its bar.
    children.push_back(panel("Loading_Panel", kColumn * 3, 180).children([] {
        std::vector<LayoutNode> bars;
        for (int n = 1; n <= 3; ++n) {
            bars.push_back(image(slotName("LoadingBarBG%d", n), gameshop("chfequ2.png")).at(column(n), 165));
            bars.push_back(LayoutNode("LoadingBar", slotName("LoadingBar%d", n))
                               .image(gameshop("chfequ4.png"))
                               .size(60, 10)
                               .set("percent", 0)
                               .at(column(n), 165));
        }
        return bars;
    }()));
    // The food picture starts hidden and holds the first raw noodle picture, 61, which the noodle
    // chain registers. The children's positions count from the wok picture, 70 by 60, so (35, 30)
    // is its middle.
    for (int n = 1; n <= 3; ++n)
        children.push_back(image(slotName("Machine_Image%d", n), gameshop("chfequ1.png"))
                               .at(column(n), 70)
                               .children({node(slotName("ZhaNode%d", n)).at(35, 30),
                                          image(slotName("Food_Image%d", n), gameshop(chmaterial(61)))
                                              .at(35, 35)
                                              .visible(false)}));
    children.push_back(slotPanel("Paste_Panel", [](int n) {
        return particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
            .set("active", false)
            .at(column(n), 100);
    }));
    children.push_back(slotPanel("White_Panel", [](int n) {
        return particle(slotName("Particle_%d", n), "Particle/NoodleSteam.plist", -1)
            .set("active", false)
            .at(column(n), 100);
    }));
    // Each hit panel is 74 wide and starts 3 inside its column: 3 to 77, then 83 to 157, leaving a
    // gap of 6 between neighbours.
    children.push_back(slotPanel("Collision_Panel", [](int n) {
        return panel(slotName("Collision_Panel%d", n), kColumn - 6, 120).at(column(n) - kColumn / 2 + 3, 10);
    }));
    Layout layout;
    layout.key = "Scene/ChineseFood/ChFryingPan/ChFryingPan.csb";
    layout.root = node("ChFryingPan").size(kColumn * 3, 180).children(children);
    return layout;
}

// A chain fried in the wok: the raw food is the shelf's (tapped in), then cooked (carried out) and burnt;
// pictures by the origin's level, the raw ones shown only in the wok.
struct Chain {
    // The cooked food is raw + 2 and the burnt one raw + 3: 1230 leads to 1232 and 1233.
    int raw;
    const char* names[2];
    const char* chinese[2];
    // Rows are raw, cooked and burnt. The plates name the first cooked pictures, 107 and 93,
    // themselves, so a change here must be made there too.
    int pictures[3][3];
};

void describeChain(Shop& shop, const Chain& chain) {
    // The shelf's entry for the raw food uses its "ch<id>" pictures, so the ones seen in the wok
    // are registered here.
    for (int n : chain.pictures[0]) shop.picture(gameshop(chmaterial(n)), 60, 50);
    // Cooked food has a wait of 10 before it burns; burnt food has none, as nothing follows it.
    const std::optional<int> waits[] = {10, std::nullopt};
    for (int stage = 0; stage < 2; ++stage) {
        const int id = chain.raw + 2 + stage;
        std::vector<std::string> pictures;
        for (int n : chain.pictures[stage + 1]) pictures.push_back(chmaterial(n));
        // Prices by level: 3, 4, 5 for cooked and 4, 5, 6 for burnt.
        Shop::Ingredient food = {id,
                                 chain.names[stage],
                                 chineseFoodText(shop, id),
                                 chain.chinese[stage],
                                 kChineseWok,
                                 2,
                                 pictures,
                                 {3 + stage, 4 + stage, 5 + stage},
                                 60,
                                 50};
        food.wait = waits[stage];
        // Only the cooked stage links onward, so the chain ends at burnt.
        if (stage == 0) food.next = id + 1;
        shop.ingredient(food);
    }
}

}  // namespace

// Three woks side by side over their oil; a tapped noodle or rice fries here, cooks and burns if it stays.
void describeChineseWok(Shop& shop) {
    // The wok takes the first machine text, block + 60; the tea pots, bun maker and plates take
    // the next three.
    panEquipment(shop,
                 {kChineseWok, "Wok", "炒锅", shop.textBlock() + kChineseMachineTexts, {0, 1, 2}, {2, 3, 3}});
    describeChain(shop, {1230,
                         {"Fried noodles", "Burnt fried noodles"},
                         {"炒面", "炒焦的面"},
                         {{61, 62, 63}, {107, 108, 110}, {72, 73, 74}}});
    describeChain(shop, {1234,
                         {"Fried rice", "Burnt fried rice"},
                         {"炒饭", "炒焦的饭"},
                         {{48, 49, 50}, {93, 94, 95}, {68, 69, 70}}});
    shop.picture(gameshop("chfequ1.png"), 70, 60);
    shop.picture(gameshop("chfequ2.png"), 60, 10);
    for (const char* bar : {"chfequ3.png", "chfequ4.png"}) shop.picture(gameshop(bar), 60, 10);
    shop.layout(wokLayout());
    shop.skeleton({"AllRes/Spine/youzha/youzha.json", {-30, 0, 60, 30}, {{"play", 1.0}}});
    shop.sound("voice/Steak_Heating", 2.0);
    shop.sound("voice/Steak_Tips", 0.6);
    shop.sound("voice/Steak_Fail_Tips", 0.8);
}

}  // namespace sample_tree
