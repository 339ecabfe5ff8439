#pragma once

#include <vector>

#include "level/machines/TrayMachine.h"

// The pasta restaurant's drain tray (equipment 2050, drag kind 38): three slots of the layout's own, the
// first "num" open, the others under their locks. A food of the restaurant with a "did", in "cids" when
// the equipment has that list, lands on a slot whose picture is hidden, shown by its "img" entry; its
// particle runs while it lies there. "voice/In_Plate" at a landing; at "Gt6_14_4" any landing posts
// "Gt6_14_5". Made also without the equipment, every slot locked.
class PaWaterTrap : public TrayMachine {
public:
    static PaWaterTrap* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaWaterTrap"; }

    PaWaterTrap();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    void initData() {}

    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vfoodimg; }

private:
    // The slot pictures as images; the tray's lists hold them.
    std::vector<engine::ImageView*> m_vfoodimg;
};
