#pragma once

#include "level/machines/PicturePan.h"

// The Thanksgiving frying pan (equipment 2072, drag kind 56): a single slot whatever its level's "num"
// ("num" 0 takes nothing); none while the player does not own it. A food fries under the fry effect until
// its first stage change or pick, its bar "ths35" while raw and once burnt, "ths36" once cooked; the
// pictures go by stage (ths12 to ths14). Burning stops the frying loop. While the tutorial stands at
// "Gt13_1_3" both stages take 1 s, at "Gt13_1_10" only the raw one.
class ThsFrypan : public PicturePan {
public:
    static constexpr int kEquipment = 2072;

    static ThsFrypan* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ThsFrypan"; }

    ThsFrypan();
};
