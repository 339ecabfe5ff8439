#pragma once

#include "engine/base/Variant.h"

// What the pizza scene asks of the oven that bakes its plates, beside the machine interface: the oven is a
// machine of the map (drag kind 53) that also answers these.
class PlateOven {
public:
    virtual ~PlateOven() = default;

    // Takes a raw pizza with what its plate holds; false refuses it.
    virtual bool addMaterial(int shopId, int foodId, const engine::VariantList& foods) = 0;
    // A copy of what the pizza baking or baked in that slot was made of.
    virtual engine::VariantList getMaterialVec(int slot) const = 0;
    // While a plate is carried the oven shows its first free place open, and closes it when the plate
    // flies back.
    virtual void openFreeOven() = 0;
    virtual void closeFreeOven() = 0;
};
