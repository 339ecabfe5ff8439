#pragma once

#include "level/machines/MachineShelf.h"

// The pasta restaurant's supply shelf (drag kind 33): eleven endless ingredients (seven pictures, four
// layouts by level) and three bottles that leave the shelf while dragged. A pick sounds
// "voice/Food_Click" (a bottle "voice/pickup_bottle"), a food given back "voice/Drop" at once: an endless
// one is gone, a bottle's flies home; a used bottle is back at once with "voice/Drop". A food without its
// save row is not on offer.
class PaAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 14;

    static PaAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "PaAccessories"; }

    PaAccessories();
    virtual bool init(int shopId, int chapterId);
};
