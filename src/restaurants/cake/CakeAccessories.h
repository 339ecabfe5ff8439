#pragma once

#include "level/machines/MachineShelf.h"

// The cake shop's supply shelf (drag kind 44): thirteen items. The first five stand on plate pictures
// shown only while their food is owned and the first seven have locks; items 7 to 9 carry a layout by level
// whose spoon is what leaves the shelf while their food is dragged, and where a food given back flies;
// items 10 to 12 leave the shelf themselves while dragged. A locked item is built with its level-0 look,
// hidden. A pick sounds "voice/Food_Click" ("voice/pickup_bottle" for items 10 to 12); a used item 10 to
// 12 is back with "voice/Drop"; giving a food back is silent. A food without its save row is not on offer.
class CakeAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 13;

    static CakeAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "CakeAccessories"; }

    CakeAccessories();
    virtual bool init(int shopId, int chapterId);
};
