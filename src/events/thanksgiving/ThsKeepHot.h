#pragma once

#include <string>

#include "level/machines/OpenSlotTray.h"

// The Thanksgiving keep-warm tray (equipment 2071, drag kind 58), an open-slot tray on the picture
// "ths33". While the tutorial stands at "Gt13_1_12" only food 1209 on the first slot is taken, posting
// "Gt13_1_13".
class ThsKeepHot : public OpenSlotTray {
public:
    static constexpr int kEquipment = 2071;

    static ThsKeepHot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ThsKeepHot"; }

    ThsKeepHot();

protected:
    std::string trayPicture() const override { return "AllRes/Picture/Material/13/ths33.png"; }
};
