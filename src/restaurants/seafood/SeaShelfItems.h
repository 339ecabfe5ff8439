#pragma once

#include <string>

#include "level/machines/SupplyShelf.h"

// A seafood shelf item shown as a picture: "AllRes/Picture/Material/5/sf<first + level>.png".
inline ShelfItem seaPicture(int number, int foodId, int first, std::vector<float> scales, const char* sound) {
    ShelfItem item;
    item.node = "Material_Image" + std::to_string(number);
    item.foodId = foodId;
    for (int level = 0; level < 3; ++level)
        item.looks.push_back("AllRes/Picture/Material/5/sf" + std::to_string(first + level) + ".png");
    item.scales = std::move(scales);
    item.pickSound = sound;
    return item;
}
