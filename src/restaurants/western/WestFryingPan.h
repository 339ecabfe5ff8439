#pragma once

#include "level/machines/CookingPan.h"

// The steak pan of the western restaurant (equipment 2020): four slots in which steaks go from raw to
// cooked to burnt, smaller in the two slots at the back. The scene calls it by name.
class WestFryingPan : public CookingPan {
public:
    static WestFryingPan* create(int shopId, int chapterId, int equipmentId);

    WestFryingPan();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void pauseWestFryingPan();
    void resumeWestFryingPan();
};
