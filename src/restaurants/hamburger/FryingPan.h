#pragma once

#include "level/machines/CookingPan.h"

// The patty pan of the hamburger restaurant (equipment 2004): four slots in which patties go from raw to
// cooked to burnt. The scene calls it by name; it never enters a machine map.
class FryingPan : public CookingPan {
public:
    static FryingPan* create(int shopId, int chapterId, int equipmentId);

    FryingPan();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void pausefryingpan();
    void resumefryingpan();
};
