#pragma once

#include "level/machines/PlateListStation.h"

// The Chinese restaurant's row of up to three plates (equipment 2081, drag kind 64); only the plates the
// level opens ("num") are listed, the others keep their locks over an empty plate. Each keeps the list of
// what lies on it from the plate itself, 1238, on, which shows its own picture untagged and is never picked
// up. A plate takes each of 1223-1229 once and one of the fried noodles 1232 and rice 1236, the latter only
// on the pancake 1223. A list that makes no dish carries 4846. Scales 1.0, 0.95, 0.9; "voice/Food_Drop" as
// a food lands, "voice/TakeUp_Plate" at a pick. Made also without the equipment: then every plate is locked.
class ChSlaver : public PlateListStation {
public:
    static constexpr int kBase = 1238;
    static constexpr int kGenericPlate = 4846;

    static ChSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChSlaver"; }

    ChSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // The tag of the plate's picture; -1 for a plate it does not list.
    int getCombinationId(int shopId, int plate) const;
};
