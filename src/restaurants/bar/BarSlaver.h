#pragma once

#include "level/machines/PlateMachine.h"

// The bar's serving plate (drag kind 42), one tray that carries the id of what stands on it: the empty
// plate 1162, or the dish its drops have made so far. A drop is taken only when the current id's
// ingredients and the food make a dish; the picture of that dish then stands on the plate (centred, with a
// sparkle and "voice/In_Plate"). The plate is picked through the level engine: only its picture is hidden,
// with "voice/TakeUp_Plate"; once used, the empty plate pops in again. Not owned (or "num" below 1), the
// plate is there but locked and takes nothing. A machine of the map.
class BarSlaver : public PlateMachine {
public:
    static BarSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BarSlaver"; }

    BarSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
