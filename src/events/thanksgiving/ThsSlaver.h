#pragma once

#include "level/machines/PlateMachine.h"

// The Thanksgiving restaurant's row of up to four plates (equipment 2073), each starting on the empty plate
// (1216) and growing into a dish food by food; only the plates its level opens exist, and the layout's
// plate pictures never show. A dish is lifted whole with "voice/TakeUp_Plate", its hit panel parked; once
// it is used the empty plate grows back in. A machine of the map.
class ThsSlaver : public PlateMachine {
public:
    static constexpr int kEmptyPlate = 1216;

    static ThsSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ThsSlaver"; }

    ThsSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
