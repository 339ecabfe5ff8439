#pragma once

#include <vector>

#include "level/machines/PlateStation.h"

namespace engine {
class Panel;
}

// The ice-cream restaurant's six assembly plates (equipment 2012): each open plate holds its base food or
// the dish made on it, and gets its base again once the dish has gone. The scene calls it by name.
class IceSlaver : public PlateStation<engine::Node> {
public:
    static IceSlaver* create(int shopId, int chapterId, int equipmentId);

    IceSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    using PlateStation::initData;
    void touchIceCream(int index);
    void removeIceCream(int index);
    const std::vector<engine::Panel*>& getCollisionVec() { return getCollisionPanelVec(); }
};
