#pragma once

#include <vector>

#include "level/machines/PlateStation.h"

namespace engine {
class Panel;
}

// The seafood restaurant's three shrimp plates (equipment 2038): each open plate holds an empty base plate or
// the dish made on it, and gets a new base plate once the dish has gone. The scene calls it by name.
class ShrimpSlaver : public PlateStation<engine::Node> {
public:
    static ShrimpSlaver* create(int shopId, int chapterId, int equipmentId);

    ShrimpSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void touchSlaver(int plate);
    void removeShrimpSlaver(int plate);
    const std::vector<engine::Panel*>& getCollisionVec() { return getCollisionPanelVec(); }
};
