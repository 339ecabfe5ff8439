#pragma once

#include "level/machines/PlateListStation.h"

// The Indian restaurant's row of up to four plates (equipment 2096, drag kind 76); only the plates the
// level opens ("num") are listed, the others keep their locks. Each keeps the list of what lies on it from
// the empty plate, 1268, on, which shows its own picture untagged and is never picked up. A plate takes
// 1262-1266 and one of the curries 1271 and 1275, or the bread base 1279 in place of the empty plate, under
// which only 1263-1266 go on and the plate shows its under-plate picture, drawn 5 points lower. A list that
// makes no dish carries 5017 with the base, else 4958. Scales 1.0, 1.0, 0.87, 0.88; every drop and pick
// sounds "voice/TakeUp_Plate". Made also without the equipment: then every plate is locked.
class IndiaSalver : public PlateListStation {
public:
    static constexpr int kEmptyPlate = 1268;
    static constexpr int kBreadBase = 1279;
    static constexpr int kGenericPlate = 4958;
    static constexpr int kGenericBreadPlate = 5017;

    static IndiaSalver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "IndiaSalver"; }

    IndiaSalver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // Whether the plate holds the bread base.
    bool hasMaterial(int plate) const { return holdsFoundation(plate); }
};
