/*
 * Describes a shelf of six ingredients and leaves building it to SupplyShelf. Five items use
 * pictures and come from one helper; the soup is written out by hand because its looks are
 * layouts. A dropped ingredient is sent back by its place in the list.
 */
#include "restaurants/western/WestAccessories.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

ShelfItem picture(const char* node, int foodId, std::vector<const char*> pictures,
                  std::vector<float> scales) {
    ShelfItem item;
    item.node = node;
    item.foodId = foodId;
    // Callers give bare file names, so "wf43.png" becomes "AllRes/Picture/Material/3/wf43.png".
    for (const char* name : pictures) item.looks.push_back(std::string("AllRes/Picture/Material/3/") + name);
    item.scales = std::move(scales);
    return item;
}

ShelfRules westRules() {
    ShelfItem soup;
    soup.node = "Material_Node3";
    soup.foodId = 1052;
    // Marks the looks below as layouts to load, 1052/1.csb to 1052/3.csb, one for each level.
    soup.layoutLooks = true;
    for (int level = 1; level <= 3; ++level)
        soup.looks.push_back("GameScene/Scene/WesternFood/WestAccessories/1052/" + std::to_string(level) +
                             ".csb");
    soup.scales = {1.0f, 1.0f, 1.0f};

    ShelfRules rules;
    rules.layout = "Scene/WesternFood/WestAccessories/WestAccessories.csb";
    // The order matters: the index given to fallingToWestAccessories counts along this list from
    // 0, so the soup is index 2.
    rules.items = {
        picture("Material_Image1", 1050, {"wf43.png", "wf44.png", "wf45.png"}, {0.5f, 0.5f, 0.5f}),
        picture("Material_Image2", 1051, {"wf49.png", "wf50.png", "wf51.png"}, {0.5f, 0.5f, 0.5f}),
        soup,
        picture("Material_Image4", 1053, {"dp53.png", "dp49.png", "dp52.png"}, {0.6f, 0.5f, 0.5f}),
        picture("Material_Image5", 1054, {"wf34.png", "wf35.png", "wf36.png"}, {0.5f, 0.5f, 0.5f}),
        picture("Material_Image6", 1055, {"wf22.png", "wf23.png", "wf24.png"}, {0.5f, 0.5f, 0.5f}),
    };
    return rules;
}

}  // namespace

WestAccessories* WestAccessories::create(int shopId, int chapterId) {
    return engine::createAndInitWith<WestAccessories>(
        [=](WestAccessories& shelf) { return shelf.init(shopId, chapterId); });
}

WestAccessories::WestAccessories() : SupplyShelf(westRules()) {}

bool WestAccessories::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

void WestAccessories::fallingToWestAccessories(engine::ImageView* dragged, int index) {
    flyBackToItem(dragged, index);
}
