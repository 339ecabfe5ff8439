#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/KeepWarmTray.h"

// The pasta restaurant's drain tray (equipment 2050, drag kind 38): three slots of the layout's own, the
// first "num" open, the others under their locks. A food of the restaurant with a "did", in "cids" when
// the equipment has that list, lands on a slot whose picture is hidden, shown by its "img" entry; its
// particle runs while it lies there. "voice/In_Plate" at a landing; at "Gt6_14_4" any landing posts
// "Gt6_14_5". Made also without the equipment, every slot locked.
class PaWaterTrap : public KeepWarmTray<BaseMachine> {
public:
    static PaWaterTrap* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaWaterTrap"; }

    PaWaterTrap();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    void initData() {}

    // True when the food now lies in that slot.
    bool addMaterial(int shopId, int foodId, int slot) { return dropFood(shopId, foodId, slot); }
    // Whether the slot's picture is hidden: nothing on it, or its food is being dragged.
    bool getMachineisfree(int slot) const { return slotIsFree(slot); }

    void touchMaterial(int slot) override { liftSlot(slot); }
    void removeMaterial(int slot) override { emptySlot(slot); }
    void fallingToMachine(engine::ImageView* image, int slot) override { flyBackSlot(image, slot); }
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vfoodimg; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    // Nothing runs on the tray.
    void pauseMachine() override {}
    void resumeMachine() override {}

private:
    // The slot pictures as images; the tray's lists hold them.
    std::vector<engine::ImageView*> m_vfoodimg;
};
