#pragma once

#include <string>
#include "level/machines/PlateMachine.h"

// The Christmas restaurant's assembly plates (equipment 2103, drag kind 79): up to four plates, as many
// open as the owned level's "num", the closed ones hidden and not in the lists. A plate carries the id of
// what lies on it: nothing at first (hidden, tagged -1), then a roast (1294 or 1298, the only foods an empty
// plate takes), then the dishes its drops make. A drop sounds "voice/Food_Drop"; a pick hides the dish and
// parks the plate's hit panel with "voice/Food_Click"; a used dish leaves the plate empty at once. Not
// owned, the machine is there without plates. A machine of the map.
class ChmSlaver : public PlateMachine {
public:
    static ChmSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChmSlaver"; }

    ChmSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // What lies on the plate, -1 for nothing or a plate it does not have.
    int getCombinationId(int plate) const { return PlateMachine::getCombinationId(0, plate); }
};
