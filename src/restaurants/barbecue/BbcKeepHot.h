#pragma once

#include <string>
#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/KeepWarmTray.h"

namespace engine {
class ImageView;
}

// The barbecue restaurant's keep-warm tray (equipment 2090, drag kind 68): the first "num" of the layout's
// three slots, each slot's picture showing whether it is open. A food of the shop with a "did", in "cids"
// when the equipment has that list, goes onto a free slot (its picture tagged -1) under "Node_%d", the
// grilled skewer a little up and left; a slot whose food is being dragged is still taken. The warming
// particle shows and restarts at a landing and when a food given back lands. "voice/In_Plate" at both,
// "voice/pickup_bottle" when a food is lifted. At "Gt11_20_4" only food 1256 on the first slot posts
// "Gt11_20_5".
class BbcKeepHot : public KeepWarmTray<BaseMachine> {
public:
    static constexpr int kEquipment = 2090;

    static BbcKeepHot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BbcKeepHot"; }

    BbcKeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // True when the food now lies in that slot.
    bool addMaterial(int shopId, int foodId, int slot) { return dropFood(shopId, foodId, slot); }
    // Whether the slot's picture is tagged -1: nothing on it (a food being dragged still takes it).
    bool getMachineisfree(int slot) const { return slotIsFree(slot); }

    void touchMaterial(int slot) override { liftSlot(slot); }
    void removeMaterial(int slot) override { emptySlot(slot); }
    void fallingToMachine(engine::ImageView* image, int slot) override { flyBackSlot(image, slot); }
    // The open slots' pictures, the empty one while a slot is free.
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    // Nothing runs on the tray.
    void pauseMachine() override {}
    void resumeMachine() override {}

private:
    // A slot's picture is replaced whenever its food changes; the list is read afresh.
    std::vector<engine::ImageView*> m_vfoodimg;
};
