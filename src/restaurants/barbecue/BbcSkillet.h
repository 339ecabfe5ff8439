#pragma once

#include <string>

#include "level/machines/PicturePan.h"

// The barbecue skillet (equipment 2089, drag kind 69): the grill pan's rules with a small pan in each slot
// that holds the food's picture and a soup picture by its stage. A drag lifts the whole small pan, a failed
// drop brings it back full, and a used food leaves it empty. The food boils until it is cooked, then the
// cooked loop plays on, also once it burns.
class BbcSkillet : public PicturePan {
public:
    static constexpr int kEquipment = 2089;

    static BbcSkillet* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BbcSkillet"; }

    BbcSkillet();
};
