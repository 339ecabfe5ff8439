#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ImageView;
class SkeletonAnimation;
}  // namespace engine

// A station that the level scene drives through its machine map. The scene asks for the items a player can
// touch (one of the three item lists, the first that is not null) and their hit boxes, and tells the
// station when an item is picked up, used, or dropped where nothing takes it. Every operation does nothing
// here and every list is null; a station overrides what it has. The order of the operations is part of the
// interface: keep it.
class BaseMachine : public engine::Node {
public:
    // Item index has just been picked up for a drag: hide or park it.
    virtual void touchMaterial(int index);
    // The dragged item was served, plated or thrown away: empty, refill or restart its slot.
    virtual void removeMaterial(int index);
    // A drop found no taker: the station takes over the dragged image, flies it back to item index, then
    // removes it and shows the item again.
    virtual void fallingToMachine(engine::ImageView* image, int index);
    // The touchable items; each item's tag is the food it holds, -1 for nothing usable.
    virtual const std::vector<engine::Node*>* getOperateMaterialVec();
    virtual const std::vector<engine::ImageView*>* getOperateMaterialImgVec();
    virtual const std::vector<engine::SkeletonAnimation*>* getOperateAnivec();
    // One hit box per item, in item order; when null, getCollision() serves every item.
    virtual const std::vector<engine::Node*>* getCollisionVec();
    virtual engine::Node* getCollision();
    // Timers and sounds.
    virtual void pauseMachine();
    virtual void resumeMachine();
};
