#pragma once

#include <string>

#include "level/machines/LockedShelf.h"
#include "level/machines/SupplyShelf.h"

// A seafood shelf item shown as a picture: "AllRes/Picture/Material/5/sf<first + level>.png".
inline ShelfItem seaPicture(int number, int foodId, int first, std::vector<float> scales, const char* sound) {
    ShelfItem item = levelItem(number, foodId, "AllRes/Picture/Material/5/sf", first);
    item.scales = std::move(scales);
    item.pickSound = sound;
    return item;
}
