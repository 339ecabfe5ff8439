#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The seafood restaurant's left shelf (foods 1086, 1085 with a layout by level, 1087); a pick sounds
// "voice/bowl_pickUp" for the layout item, "voice/asparagus_pickUp" for the others.
class SeaAccessoriesL : public SupplyShelf<engine::Node> {
public:
    static SeaAccessoriesL* create(int shopId, int chapterId);

    SeaAccessoriesL();
    virtual bool init(int shopId, int chapterId);

    bool touchMaterial(int item);
    void fallingToSeaAccessoriesL(engine::ImageView* dragged, int item);
};
