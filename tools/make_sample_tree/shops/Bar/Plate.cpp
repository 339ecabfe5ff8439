#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/7/";

struct Dish {
    int id;
    std::vector<int> foods;  // the empty plate first, then the foods in an order they can land in
};

// Each dish grows from the one before it by one food; the tutorial of chapter 18 serves 4531.
const Dish kDishes[] = {
    {4530, {kEmptyPlate, 1152}},       {4531, {kEmptyPlate, 1152, 1154}}, {4532, {kEmptyPlate, 1153}},
    {4533, {kEmptyPlate, 1153, 1156}}, {4534, {kEmptyPlate, 1155}},       {4535, {kEmptyPlate, 1155, 1157}},
    {4536, {kEmptyPlate, 1159}},       {4537, {kEmptyPlate, 1159, 1158}}, {4538, {kEmptyPlate, 1160}},
};

}  // namespace

void describeBarPlate(Shop& shop) {
    plateStation(shop, kBarPlates, "Tray", shop.textBlock() + kBarMachineTexts, "托盘", {1, 1, 1});
    Layout layout;
    layout.key = "Scene/BarScene/BarSlaver/BarSlaver.csb";
    layout.root =
        node("BarSlaver")
            .size(200, 160)
            .children({image("Lock_Image1", std::string(kGameshop) + "PlateLock.png").at(100, 80),
                       node("Food_Node1").at(100, 80), panel("Collision_Panel1", 180, 150).at(10, 5),
                       particle("Finish_Particle1", "Particle/BarSparkle.plist", 0.5).at(100, 80)});
    shop.layout(layout);
    shop.picture(std::string(kGameshop) + "PlateLock.png", 90, 90);
    // The empty plate is no food to drag: a touch on it passes on.
    shop.ingredient({kEmptyPlate,
                     "Tray",
                     barFoodText(shop, kEmptyPlate),
                     "托盘",
                     kBarPlates,
                     0,
                     {"bar1162.png"},
                     {1},
                     140,
                     60});
    for (const Dish& dish : kDishes) plateDish(shop, dish.id, dish.foods, kBarPlates);
    for (const char* sound : {"voice/In_Plate", "voice/TakeUp_Plate"}) shop.sound(sound, 0.5);
}

}  // namespace sample_tree
