/*
 * Describes nine ingredients in a table and lets the base shelf show and pick them. Seven are
 * plain pictures and two are small layouts, each with a look and a scale for three levels. The
 * constructor passes the table on, init builds the shelf, and touchMaterial asks the base to pick
 * an item.
 */
#include "restaurants/sushi/SuShiAccessories.h"

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace {

ShelfItem picture(int number, int foodId, std::vector<const char*> pictures, std::vector<float> scales) {
    ShelfItem item = ShelfItem::numbered(number, foodId);
    // Callers give bare file names: "ssf17.png" becomes "AllRes/Picture/Material/4/ssf17.png".
    for (const char* name : pictures) item.looks.push_back(std::string("AllRes/Picture/Material/4/") + name);
    item.scales = std::move(scales);
    item.pickSound = "voice/Food_Click";
    return item;
}

ShelfItem carried(int number, int foodId) {
    ShelfItem item;
    item.node = "Material_Node" + std::to_string(number);
    item.foodId = foodId;
    // Marks the looks as layout files to load rather than pictures.
    item.layoutLooks = true;
    // Levels count from 1 but looks from 0: food 1078 at level 2 is looks[1], ending in
    // "1078/2.csb".
    for (int level = 1; level <= 3; ++level)
        item.looks.push_back("GameScene/Scene/SuShi/SuShiAccessories/" + std::to_string(foodId) + "/" +
                             std::to_string(level) + ".csb");
    item.scales = {1.0f, 1.0f, 1.0f};
    item.pickSound = "voice/Takeup";
    return item;
}

ShelfRules sushiRules() {
    ShelfRules rules;
    rules.layout = "Scene/SuShi/SuShiAccessories/SuShiAccessories.csb";
    rules.items = {
        picture(1, 1072, {"ssf17.png", "ssf18.png", "ssf18.png"}, {0.54f, 0.56f, 0.56f}),
        picture(2, 1077, {"ssf24.png", "ssf25.png", "ssf26.png"}, {0.62f, 0.66f, 0.68f}),
        carried(3, 1078),
        picture(4, 1071, {"ssf20.png", "ssf21.png", "ssf22.png"}, {0.62f, 0.56f, 0.62f}),
        picture(5, 1075, {"ssf1.png", "ssf2.png", "ssf3.png"}, {0.6f, 0.6f, 0.6f}),
        carried(6, 1070),
        picture(7, 1073, {"ssf4.png", "ssf5.png", "ssf6.png"}, {0.48f, 0.48f, 0.48f}),
        picture(8, 1074, {"ssf14.png", "ssf15.png", "ssf16.png"}, {0.6f, 0.6f, 0.6f}),
        picture(9, 1076, {"ssf11.png", "ssf12.png", "ssf13.png"}, {0.53f, 0.6f, 0.53f}),
    };
    return rules;
}

}  // namespace

SuShiAccessories* SuShiAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<SuShiAccessories>(
        [=](SuShiAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

SuShiAccessories::SuShiAccessories() : SupplyShelf(sushiRules()) {}

bool SuShiAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

bool SuShiAccessories::touchMaterial(int item) {
    return pickItem(item);
}
