#pragma once

#include "level/machines/SupplyShelf.h"

// The sushi restaurant's shelf of the nine raw ingredients the making stations take. An ingredient the
// player does not own is covered and tagged -1; items 3 and 6 (foods 1078, 1070) carry a layout by level
// instead of a picture and sound "voice/Takeup" when picked, the others "voice/Food_Click". A dragged
// ingredient that nothing takes is the scene's to remove: the shelf never runs out.
class SuShiAccessories : public SupplyShelf<engine::Node> {
public:
    static SuShiAccessories* create(int shopId, int chapterId);

    SuShiAccessories();
    virtual bool init(int shopId, int chapterId);

    // Whether the item is shown, sounding its pick when it is.
    bool touchMaterial(int item);
};
