#pragma once

#include "level/machines/KeepWarmTray.h"

// The keep-warm tray of the hamburger restaurant (equipment 2005): three slots that hold finished food
// without burning it. The scene calls it by name.
class KeepHot : public KeepWarmTray {
public:
    static KeepHot* create(int shopId, int chapterId, int equipmentId);

    KeepHot();
    virtual bool init(int shopId, int chapterId, int equipmentId);
};
