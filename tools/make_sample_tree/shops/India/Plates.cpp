#include <string>
#include <vector>

#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/12/";
const double kColumn = 110.0;
const double kHeight = 160.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// What a plate can hold, in the order its generic layouts draw it.
const int kOnPlate[] = {kEmptyPlate, kBread, 1262, 1263, 1264, 1265, 1266, kChickenCurry, kPotatoCurry};

struct Dish {
    int id;
    std::vector<int> foods;  // the base first
};

// Rice with a curry and its garnish on the empty plate, or a bread plate with two garnishes. The tutorials
// serve 4965 and 5007.
const Dish kDishes[] = {
    {4959, {kEmptyPlate, 1262}},
    {4960, {kEmptyPlate, 1262, kChickenCurry}},
    {4965, {kEmptyPlate, 1262, 1263, kChickenCurry}},
    {4961, {kEmptyPlate, 1262, kPotatoCurry}},
    {4962, {kEmptyPlate, 1262, 1264, kPotatoCurry}},
    {5007, {kBread, 1263, 1264}},
    {5008, {kBread, 1265, 1266}},
};

// The generic plate: every food a plate can hold, each where it lies on the plate, the same at every level.
Json genericPlate(int id) {
    Json items = Json::array();
    int y = 0;
    for (int food : kOnPlate) {
        const bool base = food == kEmptyPlate || food == kBread;
        Json levels = Json::array();
        for (int level = 0; level < 3; ++level)
            levels.push(
                Json::object({{"pic", Json::array({Json::object({{"pn", "indo" + std::to_string(food)},
                                                                 {"x", base ? 0 : 30},
                                                                 {"y", base ? 0 : y},
                                                                 {"w", base ? 120 : 60},
                                                                 {"h", base ? 60 : 30}})})}}));
        items.push(Json::object({{"itemid", food}, {"lv", levels}}));
        if (!base) y = y % 30 + 5;
    }
    return Json::object({{"mid", id}, {"mw", 120}, {"mh", 60}, {"items", items}});
}

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// Four plates in a row, each with the picture a bread plate stands on, its anchor, its lock and its hit
// panel; a plate shows what it holds on the generic layouts until it is served.
void describeIndiaPlates(Shop& shop) {
    plateStation(shop, kIndiaPlates, "Plates", shop.textBlock() + kIndiaMachineTexts + 1, "盘子", {2, 3, 4});
    const double width = kColumn - 10;
    std::vector<LayoutNode> nodes;
    for (LayoutNode& under : slots(4, [](int n) {
             return image(slotName("PlateImage%d", n), gameshop("indoplate.png")).at(column(n), 30);
         }))
        nodes.push_back(under);
    for (LayoutNode& anchor :
         slots(4, [](int n) { return node(slotName("PlateNode%d", n)).at(column(n), 30); }))
        nodes.push_back(anchor);
    for (LayoutNode& lock : slots(4, [](int n) {
             return image(slotName("Lock_Image%d", n), gameshop("PlateLock.png")).at(column(n), 30);
         }))
        nodes.push_back(lock);
    for (LayoutNode& hit : slots(4, [width](int n) {
             return panel(slotName("Collision_Panel%d", n), width, kHeight - 10).at(column(n) - width / 2, 5);
         }))
        nodes.push_back(hit);
    Layout layout;
    layout.key = "Scene/India/IndiaSalver/IndiaSalver.csb";
    layout.root = node("IndiaSalver").size(kColumn * 4, kHeight).children(nodes);
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("indoplate.png"), 100, 50);
    shop.picture(gameshop("PlateLock.png"), 90, 90);

    shop.ingredient({kEmptyPlate,
                     "Plate",
                     indiaFoodText(shop, kEmptyPlate),
                     "盘子",
                     kIndiaPlates,
                     0,
                     {"indo1268.png"},
                     {0},
                     120,
                     60});
    for (int id : {kGenericPlate, kGenericBreadPlate}) {
        shop.row("food", Json::object({{"sid", shop.id()}, {"ID", id}, {"did", kIndiaPlates}, {"ct", 2}}));
        shop.pictureLayout(genericPlate(id));
    }
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kIndiaPlates);
    shop.sound("voice/TakeUp_Plate", 0.5);
}

}  // namespace sample_tree
