#pragma once

#include "level/machines/MaterialPan.h"

// The shrimp pan of the seafood restaurant (equipment 2040): three places heated by equipment 2043, in
// which shrimps fry in oil until cooked and then burn, smaller towards the back.
class ShrimpFryingPan : public MaterialPan<OilPlaceLook> {
public:
    static ShrimpFryingPan* create(int shopId, int chapterId, int equipmentId);

    ShrimpFryingPan();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // The corn pan is built alike and states only where it differs.
    static PanRules shrimpPanRules();
    static OilLook shrimpPanLook();
};
