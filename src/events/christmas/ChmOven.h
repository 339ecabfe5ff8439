#pragma once

#include <string>

#include "level/machines/PicturePan.h"

// The Christmas restaurant's roasting oven (equipment 2104, drag kind 81): as many usable slots as its
// level's "num" (four in its layout), each walking a turkey or a ham through roasting, done (the burn
// countdown) and burnt. A bake light blinks while a food roasts, over a looping roasting sound that stops
// once it is done; the picture goes by the food's origin and stage. None while the player does not own it.
class ChmOven : public PicturePan {
public:
    static constexpr int kEquipment = 2104;
    static constexpr int kSlots = 4;

    static ChmOven* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChmOven"; }

    ChmOven();
};
