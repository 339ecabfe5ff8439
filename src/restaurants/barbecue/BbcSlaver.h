#pragma once

#include "level/machines/PlateMachine.h"

// The barbecue restaurant's row of six plates of two kinds, each its own equipment with its own level and
// "num": plates 0 to 2 (equipment 2086) start on a plate (1243), plates 3 to 5 (2087) empty (1244, the
// common empty picture). A dish is lifted whole: its food node hidden, its hit panel parked, with
// "voice/TakeUp_Plate" off a left plate and "voice/pickup_bottle" off a right one; once it is used the
// plate's base grows back in. A machine of the map.
class BbcSlaver : public PlateMachine {
public:
    static BbcSlaver* create(int shopId, int chapterId, int leftEquipmentId, int rightEquipmentId);

    BbcSlaver();
    virtual bool init(int shopId, int chapterId, int leftEquipmentId, int rightEquipmentId);
};
