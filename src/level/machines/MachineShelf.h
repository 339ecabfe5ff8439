#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The supply shelf of the machine map: the machine interface answered by the family's rules. The items
// are the interface's node list, or its image list when the rules say so; one hit panel per item. A pick
// sounds the item's pick sound, a use its use sound, and an item that leaves while dragged is hidden, with
// the shadow it stands on, until its food is used or has flown home; a food given back sounds its give-back
// sound at once and is removed at once or flies home. No tick, pause does nothing.
template <>
class SupplyShelf<BaseMachine> : public ShelfCore<BaseMachine> {
public:
    ~SupplyShelf() override;

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::Node*>* getOperateMaterialVec() override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;

protected:
    using ShelfCore::ShelfCore;

    // The core's shelf, the items' shadows, then the image list when the shelf answers with it.
    bool initShelf(int shopId, int chapterId);

    // By item: the shadow it stands on (held here), or null.
    std::vector<engine::Node*> m_vshadowimg;
    // By item: the part of its look that leaves while dragged (held here), or null.
    std::vector<engine::Node*> m_vleavingpart;

private:
    // The item and its shadow shown or hidden together.
    void showItem(int index, bool shown);

    // The pictures of m_vmaterialimage as images (held there); an item that is no image has a null entry.
    std::vector<engine::ImageView*> m_vmaterialimg;
};
