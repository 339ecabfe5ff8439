#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";
const double kColumn = 110.0;
const double kHeight = 160.0;

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// What a plate can hold, in the order the generic plate draws it.
const int kOnPlate[] = {kPlateBase, kBunSkin, 1224, 1225, 1226, 1227, 1228, 1229, kFriedNoodles, kFriedRice};

struct Dish {
    int id;
    std::vector<int> foods;  // the plate first
};

// A pancake under fried noodles or rice and its toppings; the tutorial serves 4723.
const Dish kDishes[] = {
    {kTutorialDish, {kPlateBase, kBunSkin, kFriedNoodles, 1227}},
    {4724, {kPlateBase, kBunSkin, kFriedRice, 1228}},
    {4725, {kPlateBase, kBunSkin, kFriedNoodles, 1224, 1225}},
    {4726, {kPlateBase, kBunSkin, kFriedRice, 1226, 1229}},
};

// A food's own picture on the plate: the shelf's "ch<id>", the wok's the first of its cooked pictures.
std::string onPlate(int food) {
    if (food == kFriedNoodles) return "chmaterial107";
    if (food == kFriedRice) return "chmaterial93";
    return "ch" + std::to_string(food);
}

// The generic plate: every food a plate can hold, each where it lies on the plate, the same at every level.
Json genericPlate() {
    Json items = Json::array();
    int y = 0;
    for (int food : kOnPlate) {
        const bool base = food == kPlateBase;
        Json levels = Json::array();
        for (int level = 0; level < 3; ++level)
            levels.push(Json::object({{"pic", Json::array({Json::object({{"pn", onPlate(food)},
                                                                         {"x", base ? 0 : 30},
                                                                         {"y", base ? 0 : y},
                                                                         {"w", base ? 120 : 60},
                                                                         {"h", base ? 60 : 30}})})}}));
        items.push(Json::object({{"itemid", food}, {"lv", levels}}));
        if (!base) y = y % 30 + 5;
    }
    return Json::object({{"mid", kGenericDish}, {"mw", 120}, {"mh", 60}, {"items", items}});
}

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

}  // namespace

// Three plates in a row, each with the layout's plate picture (which the plates hide), the anchor of the
// plate's picture, its lock and its hit panel; a plate shows what it holds on the generic plate until it
// is served.
void describeChinesePlates(Shop& shop) {
    plateStation(shop, kChinesePlates, "Plates", shop.textBlock() + kChineseMachineTexts + 3, "盘子",
                 {1, 2, 3});
    const double width = kColumn - 10;
    std::vector<LayoutNode> nodes;
    for (LayoutNode& plate : slots(3, [](int n) {
             return image(slotName("PlateImage%d", n), gameshop("chplate.png")).at(column(n), 30);
         }))
        nodes.push_back(plate);
    for (LayoutNode& anchor :
         slots(3, [](int n) { return node(slotName("PlateNode%d", n)).at(column(n), 30); }))
        nodes.push_back(anchor);
    for (LayoutNode& lock : slots(3, [](int n) {
             return image(slotName("Lock_Image%d", n), gameshop("PlateLock.png")).at(column(n), 30);
         }))
        nodes.push_back(lock);
    for (LayoutNode& hit : slots(3, [width](int n) {
             return panel(slotName("Collision_Panel%d", n), width, kHeight - 10).at(column(n) - width / 2, 5);
         }))
        nodes.push_back(hit);
    Layout layout;
    layout.key = "Scene/ChineseFood/ChSlaver/ChSlaver.csb";
    layout.root = node("ChSlaver").size(kColumn * 3, kHeight).children(nodes);
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("chplate.png"), 100, 50);
    shop.picture(gameshop("PlateLock.png"), 90, 90);

    shop.ingredient({kPlateBase,
                     "Plate",
                     chineseFoodText(shop, kPlateBase),
                     "盘子",
                     kChinesePlates,
                     0,
                     {"ch1238.png"},
                     {0},
                     120,
                     60});
    shop.row("food",
             Json::object({{"sid", shop.id()}, {"ID", kGenericDish}, {"did", kChinesePlates}, {"ct", 2}}));
    shop.pictureLayout(genericPlate());
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kChinesePlates);
    for (const char* sound : {"voice/TakeUp_Plate", "voice/Food_Drop"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
