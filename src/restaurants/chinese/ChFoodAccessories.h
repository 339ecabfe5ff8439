#pragma once

#include "level/machines/MachineShelf.h"

// The Chinese restaurant's supply shelf (drag kind 61): nine endless ingredients. Eight show the picture of
// their level at the layout's scale and stay behind their lock while not owned; the pancake (1223) is always
// there in the layout's own picture. A pick of a shown item sounds "voice/Food_Click"; a food nothing took
// flies back, "voice/Drop" sounding as it sets off. A food without its save row stays locked.
class ChFoodAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 9;

    static ChFoodAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "ChFoodAccessories"; }

    ChFoodAccessories();
    virtual bool init(int shopId, int chapterId);
};
