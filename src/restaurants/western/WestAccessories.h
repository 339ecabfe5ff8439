#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The western restaurant's shelf of six ingredients (foods 1050 to 1055); the third carries a layout by
// level instead of a picture. An unowned ingredient is covered and tagged -1.
class WestAccessories : public SupplyShelf<engine::Node> {
public:
    static WestAccessories* create(int shopId, int chapterId);

    WestAccessories();
    virtual bool init(int shopId, int chapterId);

    void fallingToWestAccessories(engine::ImageView* dragged, int index);
};
