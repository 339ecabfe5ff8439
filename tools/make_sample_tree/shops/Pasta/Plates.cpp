#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Pasta/PastaParts.h"
#include "shops/PlateLayout.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/6/";
const int kPlate = 1146;
const int kGenericPlates[] = {4496, 4497};

std::string gameshop(const std::string& name) {
    return kGameshop + name;
}

// What a plate can hold and the pictures its generic layout draws it with, by the player's level of it:
// "pa<first>" and the next two, or "pa<id>_<level>" for the foods shown by layouts on the shelf.
struct OnPlate {
    int id;
    int first;
};
const OnPlate kOnPlate[] = {{1123, 34}, {1124, 37}, {1125, 40}, {1126, 0},  {1127, 0}, {1128, 0}, {1129, 0},
                            {1130, 19}, {1131, 16}, {1132, 10}, {1133, 13}, {1136, 0}, {1140, 0}, {1144, 0}};

Json drawings(const OnPlate& food, int y) {
    Json levels = Json::array();
    for (int level = 0; level < 3; ++level) {
        const std::string name = food.first
                                     ? "pa" + std::to_string(food.first + level)
                                     : "pa" + std::to_string(food.id) + "_" + std::to_string(level + 1);
        levels.push(Json::object(
            {{"pic",
              Json::array({Json::object({{"pn", name}, {"x", 30}, {"y", y}, {"w", 60}, {"h", 30}})})}}));
    }
    return levels;
}

// The generic plate: the plate itself and every food it can hold, each where it lies on the plate.
Json genericPlate(int id) {
    Json items = Json::array();
    items.push(Json::object(
        {{"itemid", kPlate},
         {"lv", Json::array({Json::object(
                    {{"pic", Json::array({Json::object(
                                 {{"pn", "pa1146"}, {"x", 0}, {"y", 0}, {"w", 120}, {"h", 60}})})}})})}}));
    int y = 10;
    for (const OnPlate& food : kOnPlate) {
        items.push(Json::object({{"itemid", food.id}, {"lv", drawings(food, y)}}));
        y = y % 40 + 5;
    }
    return Json::object({{"mid", id}, {"mw", 120}, {"mh", 60}, {"items", items}});
}

}  // namespace

// Four plates in a row; a plate shows what it holds on the generic plate's layout until it is served.
void describePastaPlates(Shop& shop) {
    const int text = shop.textBlock() + 60;
    plateStation(shop, kPastaPlates, "Plates", text, "盘子", {2, 3, 4});
    Layout layout = plateLayout(
        {"Scene/Pasta/PaSlaver/PaSlaver.csb", "PaSlaver", 4, "", gameshop("PaPlateLock.png"), 105.0});
    // A locked plate shows the common sheet's empty picture.
    layout.codeSheets.push_back("AllRes/Picture/Common/Common.plist");
    shop.layout(layout);
    shop.picture(gameshop("PaPlateLock.png"), 95, 95);
    shop.picture(gameshop("pa1146.png"), 120, 60);

    shop.row("food", Json::object({{"sid", shop.id()},
                                   {"ID", kPlate},
                                   {"name", "Plate"},
                                   {"key", "text" + std::to_string(text + 1)},
                                   {"did", kPastaPlates},
                                   {"ct", 0},
                                   {"lv", Json::array({Json::object({{"sp", 0}})})}}));
    shop.text(text + 1, "空盘", "Plate");
    for (int id : kGenericPlates) {
        shop.row("food", Json::object({{"sid", shop.id()}, {"ID", id}, {"did", kPastaPlates}, {"ct", 2}}));
        shop.pictureLayout(genericPlate(id));
    }
    // Spaghetti with cheese (the first level's tutorial dish), penne with cream sauce and basil, fusilli with
    // pesto and black pepper.
    plateDish(shop, 4460, {kPlate, 1136, 1132}, kPastaPlates);
    plateDish(shop, 4461, {kPlate, 1140, 1127, 1131}, kPastaPlates);
    plateDish(shop, 4462, {kPlate, 1144, 1128, 1125}, kPastaPlates);
    for (const char* sound : {"voice/Food_Drop", "voice/Black_pepper", "voice/TakeUp_Plate"})
        shop.sound(sound, 0.5);
}

}  // namespace sample_tree
