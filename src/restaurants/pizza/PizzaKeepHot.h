#pragma once

#include <string>
#include <vector>

#include "level/machines/TrayMachine.h"

namespace engine {
class Node;
}

// The pizza restaurant's keep-warm tray (equipment 2068, drag kind 52): the first "num" of the layout's
// three slots, the others not there at all. Each slot's "Material_Image%d" is a holder: a food of the shop
// with a "did", in "cids" when the equipment has that list, goes into a free holder (tag -1) as its
// composed picture, the food's id on the holder; a holder whose food is being dragged is still taken, and
// an emptied one stays hidden and childless until the next food. The particle is restarted at a landing
// and when a food given back lands. "voice/In_Plate" at both, "voice/Food_Click" when a food is lifted. At
// "Gt9_8_5_1" only food 4646 on the first slot posts "Gt9_8_6".
class PizzaKeepHot : public TrayMachine {
public:
    static PizzaKeepHot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PizzaKeepHot"; }

    PizzaKeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);
    void initData() {}

    const std::vector<engine::Node*>* getOperateMaterialVec() override { return &m_vfoodimage; }
};
