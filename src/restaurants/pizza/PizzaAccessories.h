#pragma once

#include "level/machines/MachineShelf.h"

// The pizza restaurant's supply shelf (drag kind 50): nine endless items at scale 1.0, each with a lock
// shown while its food is not owned. Nothing leaves the shelf; a food given back flies home. Each item
// sounds its group, at a pick and as a food given back starts its flight: "voice/In_Plate" for items 0 to
// 3, "voice/Food_Drop" for 4 to 6, "voice/Fry_food" for 7 and 8. A use is silent. A food without its save
// row is not on offer.
class PizzaAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 9;

    static PizzaAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "PizzaAccessories"; }

    PizzaAccessories();
    virtual bool init(int shopId, int chapterId);
};
