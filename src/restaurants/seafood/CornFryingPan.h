#pragma once

#include "level/machines/MaterialPan.h"

// The corn pan of the seafood restaurant (equipment 2041), built like the shrimp pan: heated by equipment
// 2044, its own level's "time" serving until that is owned, and a raw corn turning cooked ends the tick.
class CornFryingPan : public MaterialPan<OilPlaceLook> {
public:
    static CornFryingPan* create(int shopId, int chapterId, int equipmentId);

    CornFryingPan();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
