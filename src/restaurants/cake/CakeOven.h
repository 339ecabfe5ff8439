#pragma once

#include "level/machines/PicturePan.h"

// The cake shop's oven (equipment 2061, drag kind 47): three slots behind doors, as many usable as its
// level gives; none while the player does not own it. A raw food closes its slot's door, which opens again
// once it is baked and stays open; a slot past the level's count shows no door. The oven, its doors and
// the foods' pictures follow the levels of the oven and of each food's origin; a dragged food's picture
// leaves the oven while it is away. A burnt food bakes on in silence.
class CakeOven : public PicturePan {
public:
    static constexpr int kEquipment = 2061;

    static CakeOven* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "CakeOven"; }

    CakeOven();
};
