/*
 * Registers the tea maker: its equipment record, pictures, layout, sounds and the two foods it
 * deals with. Tea and the finished cup are separate ingredients at the same station, linked by the
 * first one's next id. The layout holds three cup places and a row of progress pictures, all
 * placed by number.
 */
#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"

namespace sample_tree {

namespace {

const char* const kMaterial = "AllRes/Picture/Material/8/";
const char* const kGameshop = "AllRes/Picture/Gameshop/8/";
const double kColumn = 100.0;
// Steps of 20 with a margin of 10 at each end make 14 pictures fill the 300 wide layout exactly,
// so a change here needs a new step or width.
constexpr int kProgressPictures = 14;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// One layout for every level: three cup places, each with its lock, and fourteen progress pictures in a
// row above them.
void describeCakeTeaTable(Shop& shop) {
    shop.equipment({kTeaTable,
                    "Tea maker",
                    shop.textBlock() + kCakeMachineTexts + 2,
                    "泡茶机",
                    {{1, 2, 0, 0, 0}, {1, 3, 900, 3, 20}, {2, 3, 1800, 6, 40}}});
    for (int n = 83; n <= 85; ++n)
        shop.picture(kMaterial + std::string("cake") + std::to_string(n) + ".png", 60, 70);
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= 3; ++n) {
        // The locks start visible and the cups hidden, so as laid out each place looks locked and
        // empty.
        nodes.push_back(
            image(slotName("Lock_Image%d", n), std::string(kGameshop) + "TeaLock.png").at(column(n), 60));
        nodes.push_back(image(slotName("Material_Image%d", n), kMaterial + std::string("cake83.png"))
                            .at(column(n), 60)
                            .visible(false));
        nodes.push_back(
            particle(slotName("Particle%d", n), "Particle/TeaSteam.plist", 0.5).at(column(n), 110));
        nodes.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 130).at(column(n) - 45, 5));
    }
    // Centres run from x 20 for the first picture to 280 for the fourteenth. Each is 18 wide,
    // which leaves 2 between neighbours.
    for (int k = 1; k <= kProgressPictures; ++k)
        nodes.push_back(image(slotName("load_Image%d", k), std::string(kGameshop) + "TeaLoad.png")
                            .at(10 + 20 * (k - 1) + 10, 150)
                            .visible(false));
    Layout layout;
    layout.key = "Scene/CakeScene/CakeTeaTable/CakeTeaTable.csb";
    layout.root = node("CakeTeaTable").size(kColumn * 3, 170).children(nodes);
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "TeaLock.png", 60, 60);
    shop.picture(std::string(kGameshop) + "TeaLoad.png", 18, 12);
    // The maker brews the tea by itself; the finished cup is dragged to a customer.
    Shop::Ingredient tea = {
        kTea, "Tea", cakeFoodText(shop, kTea), "茶", kTeaTable, 1, {"cake1165.png"}, {1, 1, 1}, 60, 70};
    // After a wait of 3 the tea's next stage is kTeaCup, so both ids must be registered. The
    // prices differ too: tea is 1 at each level, the cup 5, 6 and 7.
    tea.wait = 3;
    tea.next = kTeaCup;
    shop.ingredient(tea);
    // The cup is the last stage, so neither wait nor next is set and both keep the defaults of
    // Shop::Ingredient.
    shop.ingredient({kTeaCup,
                     "Cup of tea",
                     cakeFoodText(shop, kTeaCup),
                     "一杯茶",
                     kTeaTable,
                     2,
                     {"cake1166.png"},
                     {5, 6, 7},
                     60,
                     70});
    for (const char* sound : {"voice/foodripe1", "voice/Cup_pickUp"}) shop.sound(sound, 0.5);
    shop.sound("voice/Make_Tea", 2.0);
}

}  // namespace sample_tree
