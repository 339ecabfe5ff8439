#pragma once

#include <vector>

#include "level/machines/PlateStation.h"

namespace engine {
class Panel;
}

// The western restaurant's four assembly plates (equipment 2019): each open plate holds its base food or
// the dish made on it, and gets its base again once the dish has gone. The scene calls it by name.
class WesternSlaver : public PlateStation<engine::Node> {
public:
    static WesternSlaver* create(int shopId, int chapterId, int equipmentId);

    WesternSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    using PlateStation::initData;
    void touchSlaver(int index);
    void removeWesternSlaver(int index);
    const std::vector<engine::Panel*>& getCollisionVec() { return getCollisionPanelVec(); }
};
