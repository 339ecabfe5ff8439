#pragma once

#include "level/machines/MachineShelf.h"

// The barbecue restaurant's supply shelf (drag kind 66): seven endless ingredients, each in the picture of
// its level at 0.6, behind its lock while not owned. A pick sounds "voice/Food_Click", a use "voice/Drop";
// a food given back is gone at once with "voice/Food_Drop". A food without its save row stays locked.
class BbcAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 7;

    static BbcAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "BbcAccessories"; }

    BbcAccessories();
    virtual bool init(int shopId, int chapterId);
};
