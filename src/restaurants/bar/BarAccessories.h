#pragma once

#include "level/machines/MachineShelf.h"

// The bar's supply shelf (drag kind 39): nine endless ingredients, all pictures, the last three bottles
// that stand on shadows and leave the shelf with them while dragged. Every item has a lock shown while its
// food is not owned. A pick sounds "voice/Food_Click" (a bottle "voice/Click_Bottle"), a food given back
// "voice/Drop" at once: an endless one is gone, a bottle flies home; a used bottle is back at once with
// "voice/Drop". A food without its save row is not on offer.
class BarAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 9;

    static BarAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "BarAccessories"; }

    BarAccessories();
    virtual bool init(int shopId, int chapterId);
};
