#pragma once

#include <string>

#include "level/machines/PourTaps.h"

// The Christmas restaurant's red-wine dispenser (equipment 2101, drag kind 77): a cup per "num" of its
// level, each pouring red wine (1285) by itself to the wine's wait under a looping pouring sound, then
// holding the full glass until it is used, when it pours again. Not built when not owned.
class ChmRedWineMachine : public PourTaps {
public:
    static constexpr int kEquipment = 2101;
    static constexpr int kWine = 1285;

    static ChmRedWineMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChmRedWineMachine"; }

    ChmRedWineMachine();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    // Starts a pour in the cup, replacing what it played.
    void activeMachine(int cup) { pourOn(cup); }
};
