#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/7/";
const double kColumn = 100.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// What a cup can hold and how the cocktail's layout draws it, by the player's level of it: the pictures
// "bar<first>" and the next two, or the food's own picture at every level.
struct InCup {
    int id;
    int first;
    int x, y;
};
const InCup kInCup[] = {{1155, 77, 55, 70}, {1156, 71, 10, 70}, {1157, 74, 10, 70}, {1158, 0, 30, 30},
                        {1159, 0, 30, 30},  {1160, 0, 30, 30},  {1161, 0, 30, 10}};

Json drawing(const std::string& name, int x, int y, int w, int h) {
    return Json::object(
        {{"pic", Json::array({Json::object({{"pn", name}, {"x", x}, {"y", y}, {"w", w}, {"h", h}})})}});
}

// The cocktail: the glass and every food it can hold, each where it shows in the glass.
Json cocktail() {
    Json items = Json::array();
    items.push(
        Json::object({{"itemid", kEmptyCup}, {"lv", Json::array({drawing("MixGlass", 0, 0, 80, 110)})}}));
    for (const InCup& food : kInCup) {
        Json levels = Json::array();
        for (int level = 0; level < 3; ++level)
            levels.push(drawing(
                food.first ? "bar" + std::to_string(food.first + level) : "Cup" + std::to_string(food.id),
                food.x, food.y, 25, 25));
        items.push(Json::object({{"itemid", food.id}, {"lv", levels}}));
    }
    return Json::object({{"mid", kCocktail}, {"mw", 80}, {"mh", 110}, {"items", items}});
}

LayoutNode cup(int n) {
    const double x = column(n);
    std::vector<LayoutNode> inside = {
        image("Cup_Image", gameshop("MixGlass.png")).at(40, 55),
        image("Vodka_Image1", gameshop("Cup1160.png")).at(40, 40),
        image("Vodka_Image2", gameshop("Cup1160.png")).at(40, 60),
        image("Whisky_Image1", gameshop("Cup1159.png")).at(40, 40),
        image("Whisky_Image2", gameshop("Cup1159.png")).at(40, 60),
        image("Drinks_Image", gameshop("Cup1158.png")).at(40, 50),
        image("FruitL_Image", gameshop("bar71.png")).at(7.42, 79.04),
        image("FruitR_Image", gameshop("bar77.png")).at(71.35, 85.18),
        image("Ice_Image", gameshop("Cup1161.png")).at(40, 30),
        image("Cover_Image", gameshop("MixCover.png")).at(9.79, -27.86),
    };
    return node(slotName("MixCup%d", n)).size(80, 110).at(x - 40, 40).children(inside);
}

}  // namespace

// Three mix cups side by side, each with its Make button below and its bar above; the level's "num" opens
// the first of them. The drinks are what the cups' lists make.
void describeBarMixer(Shop& shop) {
    shop.equipment({kMixer,
                    "Cocktail mixer",
                    shop.textBlock() + kBarMachineTexts + 3,
                    "调酒机",
                    {{2, 1, 0, 0, 0}, {2, 2, 900, 3, 20}, {1, 3, 1800, 6, 40}}});
    std::vector<LayoutNode> cups;
    for (int n = 1; n <= 3; ++n) {
        const double x = column(n);
        cups.push_back(panel(slotName("Collision_Panel%d", n), kColumn - 10, 130).at(x - 45, 35));
        cups.push_back(cup(n));
        cups.push_back(node(slotName("Food_Node%d", n)).at(x, 95));
        cups.push_back(
            particle(slotName("Finish_Particle%d", n), "Particle/BarSparkle.plist", 0.5).at(x, 95));
        cups.push_back(LayoutNode("LoadingBar", slotName("LoadingBar%d", n))
                           .image(gameshop("MixBar.png"))
                           .set("percent", 0)
                           .at(x, 170));
        cups.push_back(LayoutNode("Button", slotName("Make_Button%d", n))
                           .image(gameshop("MixMake.png"))
                           .set("disabled", gameshop("MixMakeOff.png"))
                           .at(x, 18));
        cups.push_back(image(slotName("LockImage%d", n), gameshop("MixLock.png")).at(x, 95));
    }
    Layout layout;
    layout.key = "Scene/BarScene/BarWineMachine/BarWineMachine.csb";
    layout.root = node("BarWineMachine").size(kColumn * 3, 180).children(cups);
    // A cup without a drink shows the common sheet's empty picture.
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("MixGlass.png"), 80, 110);
    shop.picture(gameshop("MixCover.png"), 70, 30);
    shop.picture(gameshop("MixBar.png"), 80, 12);
    shop.picture(gameshop("MixMake.png"), 80, 30);
    shop.picture(gameshop("MixMakeOff.png"), 80, 30);
    shop.picture(gameshop("MixLock.png"), 60, 60);
    for (int id = 1158; id <= 1161; ++id) shop.picture(gameshop("Cup" + std::to_string(id) + ".png"), 25, 25);
    for (int n = 71; n <= 79; ++n) shop.picture(gameshop("bar" + std::to_string(n) + ".png"), 25, 25);

    const int emptyCupText = barFoodText(shop, kEmptyCup);
    shop.row("food", Json::object({{"sid", shop.id()},
                                   {"ID", kEmptyCup},
                                   {"name", "Mix cup"},
                                   {"key", "text" + std::to_string(emptyCupText)},
                                   {"did", kMixer},
                                   {"ct", 0},
                                   {"lv", Json::array({Json::object({{"sp", 0}})})}}));
    shop.text(emptyCupText, "调酒杯", "Mix cup");
    // Carried away unfinished, a cup is the cocktail whatever it holds.
    shop.row("food", Json::object({{"sid", shop.id()}, {"ID", kCocktail}, {"did", kMixer}, {"ct", 2}}));
    shop.pictureLayout(cocktail());
    // Rum on the rocks (the first level's tutorial drink), vodka on the rocks, a gin with cherry and ice, a
    // rum with olive.
    plateDish(shop, 4500, {kEmptyCup, 1159, 1161}, kMixer);
    plateDish(shop, 4501, {kEmptyCup, 1160, 1161}, kMixer);
    plateDish(shop, 4502, {kEmptyCup, 1158, 1155, 1161}, kMixer);
    plateDish(shop, 4503, {kEmptyCup, 1159, 1156}, kMixer);
    for (const char* sound : {"voice/Make_Click", "voice/complete", "voice/Pickup_wine", "voice/Food_Drop",
                              "voice/Infunde_wine", "voice/Ice_Infunde"})
        shop.sound(sound, 0.5);
    shop.sound("voice/rectification", 1.5);
}

}  // namespace sample_tree
