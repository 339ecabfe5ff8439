#pragma once

#include "level/machines/MachineShelf.h"

// The Thanksgiving restaurant's supply shelf (drag kind 55): four endless foods, always on offer as the
// layout draws them, with no lock and no level. A pick sounds "voice/Food_Click"; a food given back is gone
// at once, the first item's with "voice/In_Plate".
class ThsAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 4;

    static ThsAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "ThsAccessories"; }

    ThsAccessories();
    virtual bool init(int shopId, int chapterId);
};
