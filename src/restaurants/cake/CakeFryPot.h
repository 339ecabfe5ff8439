#pragma once

#include "level/machines/PicturePan.h"

// The cake shop's deep fryer (equipment 2062, drag kind 45): three slots, as many usable as its level
// gives, the others under their covers. It is there even when the player does not own it, every slot
// covered and every food refused. A food shows as a picture by its stage, the player's level of its origin
// and its slot, over oil that fries while the food is raw or cooked and turns once it burns; a cooked or
// burnt food lifted out shows its slot's lifted picture.
class CakeFryPot : public PicturePan {
public:
    static constexpr int kEquipment = 2062;

    static CakeFryPot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "CakeFryPot"; }

    CakeFryPot();
};
