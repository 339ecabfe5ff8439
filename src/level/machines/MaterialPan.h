#pragma once

#include <vector>

#include "level/machines/CookingPan.h"

// A cooking pan whose operations the scene names by material (the seafood pans), over any slot look.
template <class Look>
class MaterialPan : public CookingPanOf<Look> {
public:
    bool addMaterial(int shopId, int foodId) { return this->addFood(shopId, foodId, nullptr); }
    std::vector<typename Look::Food*>& getOperateVec() { return this->getOperateImgVec(); }
    void removeMaterial(int item) override { this->removeSlicedMeat(item); }
    void pauseMachine() override { this->pausePan(); }
    void resumeMachine() override { this->resumePan(); }

protected:
    using CookingPanOf<Look>::CookingPanOf;
};
