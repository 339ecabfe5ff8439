#pragma once

#include <vector>

#include "level/machines/KeepWarmTray.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The sushi restaurant's keep-warm tray (equipment 2026): up to three slots on which the player lays
// finished foods, each shown glowing over steam until it is taken. The tray has a single level.
class SuShiKeepHot : public KeepWarmTray<engine::Node> {
public:
    static SuShiKeepHot* create(int shopId, int chapterId, int equipmentId);

    SuShiKeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // True when the slot took the food; the scene then empties the food's source.
    bool addMaterial(int shopId, int foodId, int slot) { return dropFood(shopId, foodId, slot); }
    // The tutorial's step of a food laid; laying runs it itself.
    void addmaterialGuideEvent(int, int) { completeAddStep(); }

    // The usable slots' pictures and hit panels by slot; a picture's tag is its slot's food, -1 when free.
    const std::vector<engine::Node*>& getOperateImgVec() const { return m_vfoodimage; }
    const std::vector<engine::Node*>& getCollisionVec() const { return m_vcollision; }
    bool getSuShiKeepHotisfree(int slot) const { return slotIsFree(slot); }

    void touchMaterial(int slot) { liftSlot(slot); }
    void removeMaterial(int slot) { emptySlot(slot); }
    void fallingToMachine(engine::ImageView* dragged, int slot) { flyBackSlot(dragged, slot); }

    // Nothing runs on the tray.
    void initData() {}
    void pauseMachine() {}
    void resumeMachine() {}
};
