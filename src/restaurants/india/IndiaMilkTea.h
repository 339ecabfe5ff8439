#pragma once

#include <string>

#include "level/machines/PourTaps.h"

// The Indian restaurant's milk-tea taps (equipment 2095, drag kind 75): a layout of three taps, of which the
// level's "num" pour milk tea (1260) by themselves under their stream, each cup standing full until it is
// taken and pouring again at once when it is used. A full cup shows only when the next pour starts or it
// flies back. Not built when not owned.
class IndiaMilkTea : public PourTaps {
public:
    static constexpr int kEquipment = 2095;
    static constexpr int kMilkTea = 1260;

    static IndiaMilkTea* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "IndiaMilkTea"; }

    IndiaMilkTea();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    // Starts a pour on the tap.
    void activeMachine(int index) { pourOn(index); }
};
