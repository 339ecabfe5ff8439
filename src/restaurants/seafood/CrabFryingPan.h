#pragma once

#include "level/machines/MaterialPan.h"

// The crab pots of the seafood restaurant (equipment 2039): three pots heated by equipment 2042, in which
// crabs boil under a lid until cooked and then burn; the pot's skeleton follows the crab's level.
class CrabFryingPan : public MaterialPan<SkeletonPotLook> {
public:
    static CrabFryingPan* create(int shopId, int chapterId, int equipmentId);

    CrabFryingPan();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
