#pragma once

#include "level/machines/PicturePan.h"

// The Chinese restaurant's wok (equipment 2080, drag kind 62): three slots, as many usable as its level
// gives, none while the player does not own it; each fries one of its four foods over looping oil along
// the food's chain, always in place. A raw food cannot be taken; a cooked one can until it burns. The
// pictures follow the food's origin, its level and its stage.
class ChFryingPan : public PicturePan {
public:
    static constexpr int kEquipment = 2080;

    static ChFryingPan* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChFryingPan"; }

    ChFryingPan();
};
