#pragma once

#include <string>

#include "level/machines/MachineShelf.h"

// The Christmas restaurant's supply shelf (drag kind 80): six endless foods in the layout's own pictures,
// always on offer, whatever the player owns. A pick sounds "voice/Food_Click", a use "voice/Drop"; a food
// given back is gone at once, without a sound. No equipment.
class ChmAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 6;

    static ChmAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "ChmAccessories"; }

    ChmAccessories();
    virtual bool init(int shopId, int chapterId);
};
