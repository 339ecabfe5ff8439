#pragma once

#include <string>
#include <vector>

#include "level/machines/TrayMachine.h"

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
class BbcKeepHot : public TrayMachine {
public:
    static constexpr int kEquipment = 2090;

    static BbcKeepHot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BbcKeepHot"; }

    BbcKeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // The open slots' pictures, the empty one while a slot is free.
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;

private:
    // A slot's picture is replaced whenever its food changes; the list is read afresh.
    std::vector<engine::ImageView*> m_vfoodimg;
};
