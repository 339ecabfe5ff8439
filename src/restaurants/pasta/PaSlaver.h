#pragma once

#include "level/machines/PlateListStation.h"

// The pasta restaurant's four plates (equipment 2047, drag kind 36), each keeping the list of what lies on
// it from the plate itself, 1146, on: 1123-1133 combine freely, one of the cooked pastas 1136, 1140, 1144
// per plate. A list that makes no dish carries 4496 (plates 1 and 3) or 4497 (plates 2 and 4). Scales 1.0,
// 1.0, 0.9, 0.9; "voice/Black_pepper" for 1125, else "voice/Food_Drop"; "voice/TakeUp_Plate" at a pick.
// Not made without the equipment.
class PaSlaver : public PlateListStation {
public:
    static constexpr int kBase = 1146;
    static constexpr int kGenericPlate = 4496;

    static PaSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaSlaver"; }

    PaSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
