#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The ice-cream restaurant's topping shelf: four fruit toppings, each covered until the player owns it.
// A covered topping keeps its food id; it is hidden, so never offered.
class Accessories : public SupplyShelf<engine::Node> {
public:
    static Accessories* create(int shopId, int chapterId);

    Accessories();
    virtual bool init(int shopId, int chapterId);

    // Whether the topping of the slot is shown.
    bool touchMaterial(int slot);
    void fallingToAccessories(engine::ImageView* dragged, int slot);
};
