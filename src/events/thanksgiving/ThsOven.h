#pragma once

#include "level/machines/PicturePan.h"

// The Thanksgiving oven (equipment 2074, drag kind 59): as many slots as its level's "num", each behind
// doors closed only while a turkey roasts, under a lamp and a glow that blinks while it roasts; no bar and
// no smoke. None while the player does not own it. The roasting loop stops once the turkey is roasted; the
// pictures go by stage, a burnt one the cake shop's by the food's level. While the tutorial stands at
// "Gt13_1_17" the raw stage takes 1 s and the roast posts "Gt13_1_18".
class ThsOven : public PicturePan {
public:
    static constexpr int kEquipment = 2074;

    static ThsOven* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ThsOven"; }

    ThsOven();
};
