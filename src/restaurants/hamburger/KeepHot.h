#pragma once

#include <vector>

#include "level/machines/KeepWarmTray.h"

// The keep-warm tray of the hamburger restaurant (equipment 2005): three slots that hold finished food
// without burning it, one record per occupied slot in filling order. The scene calls it by name.
class KeepHot : public KeepWarmTray<engine::Node> {
public:
    static KeepHot* create(int shopId, int chapterId, int equipmentId);

    KeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // True when the slot (a position of the drop areas) took the food.
    bool addSlicedMeat(int shopId, int foodId, int slot) { return addRecord(shopId, foodId, slot); }

    // The drop areas: the panels of the usable slots, in slot order.
    std::vector<engine::Panel*>& getCollisionVec() { return m_vopenpanel; }
    std::vector<engine::ImageView*>& getOperateImgVec() { return m_voperateimg; }
    std::vector<engine::Panel*>& getOperCollisionVec() { return m_voperatepanel; }
    const engine::VariantList& getMeatData() const { return m_vmeatdata; }

    void touchMaterial(int item) { liftRecord(item); }
    void removeSlicedMeat(int item) { removeRecord(item); }
    void fallingToFrypan(engine::ImageView* dragged, int item) { flyBackRecord(dragged, item); }
};
