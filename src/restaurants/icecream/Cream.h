#pragma once

#include <vector>

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The ice-cream restaurant's four cream pots: an owned ice cream's pot is a layout by food and level
// ("Scene/IceCream/Cream/<food>/<level + 1>.csb"), an unowned one the empty pot "NullPot<n>", tagged -1.
// Each pot's spoon hides while a scoop is out and shows again when the scoop is used or has flown back.
class Cream : public SupplyShelf<engine::Node> {
public:
    static Cream* create(int shopId, int chapterId);

    Cream();
    ~Cream() override;
    virtual bool init(int shopId, int chapterId);

    void touchMaterial(int slot);
    void removeCream(int slot);
    void fallingToCream(engine::ImageView* dragged, int slot);

    // The spoon of a pot, or null when its pot has none.
    engine::Node* spoonOf(int slot) const;

private:
    void showSpoon(int slot, bool shown);

    std::vector<engine::Node*> m_vpotnode;
};
