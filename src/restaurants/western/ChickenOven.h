#pragma once

#include <vector>

#include "level/machines/BakingOven.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The western restaurant's oven (equipment 2021): chicken bakes behind a closed door under a pulsing glow,
// with a frying animation and a roasting loop, and comes out of an open door in a cloud of steam.
class ChickenOven : public BakingOven<engine::Node> {
public:
    static ChickenOven* create(int shopId, int chapterId, int equipmentId);

    ChickenOven();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void addChicken(int shopId, int foodId) { addFood(shopId, foodId); }
    void updateChickenstatus(int recordPos, int nextFoodId) { finishInPlace(recordPos, nextFoodId); }
    void FinishJamGuideEvent() { finishGuideStep(); }
    int getfreeChickenpotindex() const { return freeSlot(); }

    // The slot pictures by slot; a picture's tag is the food its slot holds, -1 when free.
    std::vector<engine::ImageView*>& getOperateChickenVec() { return m_vmaterialimage; }
    std::vector<engine::Node*>& getCollisionVec() { return m_vcollision; }

    void touchChicken(int slot) { takeFood(slot); }
    void removeChicken(int slot) { emptySlot(slot); }
    void ChickenfallingToHolder(engine::ImageView* dragged, int slot) { flyBack(dragged, slot); }

    void pauseChickenOven() { pauseOven(); }
    void resumeChickenOven() { resumeOven(); }
};
