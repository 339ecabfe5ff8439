#pragma once

#include <string>

#include "level/machines/OpenSlotTray.h"

// The cake shop's keep-warm tray (equipment 2060, drag kind 46), an open-slot tray. It shows its level on
// "Machine_Image" (cake24 to cake26, cake173 when not owned). At "Gt8_10_5" only food 1180 on the first
// slot posts "Gt8_10_6".
class CakeKeepHot : public OpenSlotTray {
public:
    static CakeKeepHot* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "CakeKeepHot"; }

    CakeKeepHot();

    // The tray's picture at an equipment level: past the table its last entry (logged), cake173 below 0.
    static std::string levelPicture(int level);

protected:
    std::string trayPicture() const override { return levelPicture(m_nmateriallv); }
};
