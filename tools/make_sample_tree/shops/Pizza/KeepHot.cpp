#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/9/";
const double kColumn = 110.0;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// Three slots on one tray, each a lock, an empty holder a pizza's picture goes into, its steam and its hit
// panel; the level's "num" opens the first of them. It keeps the baked pizzas.
void describePizzaKeepHot(Shop& shop) {
    shop.equipment({kPizzaKeepHot,
                    "Keep-warm tray",
                    shop.textBlock() + kPizzaMachineTexts + 2,
                    "保温盘",
                    {{0, 2, 0, 0, 0}, {0, 3, 900, 3, 20}, {0, 3, 1800, 6, 40}}},
                   {4646, 4647, 4648});
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= 3; ++n) {
        nodes.push_back(node(slotName("Material_Image%d", n)).at(column(n), 70).visible(false));
        nodes.push_back(
            particle(slotName("Particle_%d", n), "Particle/PizzaSteam.plist", -1).at(column(n), 110));
        nodes.push_back(
            image(slotName("Lock_Image%d", n), kGameshop + std::string("TrayLock.png")).at(column(n), 70));
        nodes.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 140).at(column(n) - 50, 5));
    }
    Layout layout;
    layout.key = "Scene/Pizza/PizzaKeepHot/PizzaKeepHot.csb";
    layout.root = node("PizzaKeepHot").size(kColumn * 3, 160).children(nodes);
    shop.layout(layout);
    shop.picture(kGameshop + std::string("TrayLock.png"), 80, 80);
    for (const char* sound : {"voice/In_Plate", "voice/Food_Click"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
