#pragma once

#include <string>

#include "level/machines/PourTaps.h"

// A row of cola taps among the bar's layouts, pouring 1150, each tap with a dot that is lit while its cup
// is full. No scene builds it: a scene that wants one keeps it under a drag kind of its own and starts its
// taps when play begins. Not built when not owned.
class TemplateColaMachine : public PourTaps {
public:
    static TemplateColaMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "TemplateColaMachine"; }

    TemplateColaMachine();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    // Starts a pour on the tap.
    void activeMachine(int index) { pourOn(index); }
};
