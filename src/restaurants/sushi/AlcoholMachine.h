#pragma once

#include <vector>

#include "level/machines/BakingOven.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The sushi restaurant's sake warmer (equipment 2028): an oven without glow, animation or open door. A
// bottle warms under its cover, shown only when the bottle's picture could be set, and its light turns back
// with a puff of steam when it is warm. Built whether owned or not: unowned, it has no slot.
class AlcoholMachine : public BakingOven<engine::Node> {
public:
    static AlcoholMachine* create(int shopId, int chapterId, int equipmentId);

    AlcoholMachine();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void addMaterial(int shopId, int foodId) { addFood(shopId, foodId); }
    void updateMaterialstatus(int recordPos, int nextFoodId) { finishInPlace(recordPos, nextFoodId); }
    void FinishMachineGuideEvent() { finishGuideStep(); }
    int getfreeMaterialpotindex() const { return freeSlot(); }
    // Whether the tutorial stands at the warmer's step.
    bool isguideEvent() const { return standsAtQuickKey(); }

    std::vector<engine::ImageView*>& getOperateMaterialVec() { return m_vmaterialimage; }
    std::vector<engine::Node*>& getCollisionVec() { return m_vcollision; }

    void touchMaterial(int slot) { takeFood(slot); }
    void removeMaterial(int slot) { emptySlot(slot); }
    void MaterialfallingToHolder(engine::ImageView* dragged, int slot) { flyBack(dragged, slot); }

    void pauseAlcoholMachine() { pauseOven(); }
    void resumeAlcoholMachine() { resumeOven(); }
};
