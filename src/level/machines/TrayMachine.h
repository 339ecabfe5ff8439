#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/KeepWarmTray.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// A keep-warm tray standing as a machine of the map, the item index being the slot: a drop, a pick, a use
// and a failed drop go to the tray, its hit panels are what the machine hands out, and nothing runs on it
// to pause. Members hand out their slot pictures.
class TrayMachine : public KeepWarmTray<BaseMachine> {
public:
    // True when the food now lies in that slot.
    bool addMaterial(int shopId, int foodId, int slot) { return dropFood(shopId, foodId, slot); }
    // Whether the slot is free by the tray's rules.
    bool getMachineisfree(int slot) const { return slotIsFree(slot); }

    void touchMaterial(int slot) override { liftSlot(slot); }
    void removeMaterial(int slot) override { emptySlot(slot); }
    void fallingToMachine(engine::ImageView* image, int slot) override { flyBackSlot(image, slot); }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    // Nothing runs on the tray.
    void pauseMachine() override {}
    void resumeMachine() override {}

protected:
    using KeepWarmTray::KeepWarmTray;
};
