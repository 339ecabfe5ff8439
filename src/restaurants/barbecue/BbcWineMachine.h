#pragma once

#include <string>

#include "level/machines/PourTaps.h"

// The barbecue restaurant's wine dispenser (equipment 2085, drag kind 71): a cup per "num" of the
// equipment's level, each filling with red wine (1241) by itself under its flow, standing full until it is
// taken and filling again at once when its glass is used. Not built when not owned.
class BbcWineMachine : public PourTaps {
public:
    static constexpr int kEquipment = 2085;

    static BbcWineMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BbcWineMachine"; }

    BbcWineMachine();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    // Starts a pour on the cup.
    void activeMachine(int index) { pourOn(index); }
};
