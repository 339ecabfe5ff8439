#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The seafood restaurant's right shelf (foods 1091, 1095, 1099), every pick sounding "voice/Food_Click".
class SeaAccessoriesR : public SupplyShelf<engine::Node> {
public:
    static SeaAccessoriesR* create(int shopId, int chapterId);

    SeaAccessoriesR();
    virtual bool init(int shopId, int chapterId);

    bool touchMaterial(int item);
    void fallingToSeaAccessoriesR(engine::ImageView* dragged, int item);
};
