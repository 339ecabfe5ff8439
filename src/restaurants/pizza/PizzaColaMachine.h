#pragma once

#include <string>

#include "level/machines/PourTaps.h"

// The pizza restaurant's cola taps (equipment 2065, drag kind 51): a tap per "num" of the equipment's
// level, each pouring cola (1190) by itself and pouring again once its cup is used. Not built when not
// owned.
class PizzaColaMachine : public PourTaps {
public:
    static PizzaColaMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PizzaColaMachine"; }

    PizzaColaMachine();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    // Starts a pour on the tap.
    void activeMachine(int index) { pourOn(index); }
};
