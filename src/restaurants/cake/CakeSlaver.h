#pragma once

#include "level/machines/PlateMachine.h"

// The cake shop's plates (equipment 2059, drag kind 48): up to four plates, as many open as the owned
// level's "num", the closed ones not drawn and not in the lists. A plate carries the id of what stands on
// it: nothing at first (hidden, tagged -1), then a cake base (1180 or 1184, the only foods an empty plate
// takes), then the cakes its drops make. A drop sounds "voice/Food_Drop"; a pick hides the cake and parks
// the plate's hit panel with "voice/Food_Click"; a used cake leaves the plate empty at once. Not owned, the
// machine is there without plates. A machine of the map.
class CakeSlaver : public PlateMachine {
public:
    static CakeSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "CakeSlaver"; }

    CakeSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
