#pragma once

#include <string>
#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/KeepWarmTray.h"

// The cake shop's keep-warm tray (equipment 2060, drag kind 46): the first "num" of the layout's three
// slots, the others not there at all. A food of the shop with a "did", in "cids" when the equipment has
// that list, lands on a slot tagged -1 (one whose food is being dragged is still taken), shown by its "img"
// entry in the material folder at its own size, its particle restarted. "voice/In_Plate" at a landing and
// when a food given back lands, "voice/Food_Click" when one is lifted. The tray shows its level on
// "Machine_Image" (cake24 to cake26, cake173 when not owned). At "Gt8_10_5" only food 1180 on the first
// slot posts "Gt8_10_6".
class CakeKeepHot : public KeepWarmTray<BaseMachine> {
public:
    static CakeKeepHot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "CakeKeepHot"; }

    CakeKeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    void initData() {}

    // True when the food now lies in that slot.
    bool addMaterial(int shopId, int foodId, int slot) { return dropFood(shopId, foodId, slot); }
    // Whether the slot's picture is tagged -1: nothing on it (a food being dragged still takes it).
    bool getMachineisfree(int slot) const { return slotIsFree(slot); }

    void touchMaterial(int slot) override { liftSlot(slot); }
    void removeMaterial(int slot) override { emptySlot(slot); }
    void fallingToMachine(engine::ImageView* image, int slot) override { flyBackSlot(image, slot); }
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vfoodimg; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    // Nothing runs on the tray.
    void pauseMachine() override {}
    void resumeMachine() override {}

    // The tray's picture at an equipment level: past the table its last entry (logged), cake173 below 0.
    static std::string levelPicture(int level);

private:
    // The slot pictures as images; the tray's lists hold them.
    std::vector<engine::ImageView*> m_vfoodimg;
};
