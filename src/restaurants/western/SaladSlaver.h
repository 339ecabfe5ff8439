#pragma once

#include <vector>

#include "level/machines/KeepWarmTray.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The western restaurant's three salad bowls (equipment 2022): the salad machine's finished salads land in
// the first empty bowl and wait there for the player. Every bowl shows the bowl of the salad's owned level.
class SaladSlaver : public KeepWarmTray<engine::Node> {
public:
    static SaladSlaver* create(int shopId, int chapterId, int equipmentId);

    SaladSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // Any food of the restaurant goes into the first empty bowl; with every bowl full it is lost.
    void addSalad(int shopId, int foodId) { routeFood(shopId, foodId); }
    int getfreeSaladBowlindex() const { return freeSlot(); }

    // The bowls and their hit panels by bowl; a bowl's tag is the food it holds, -1 when empty.
    const std::vector<engine::Node*>& getOperateVec() const { return m_vfoodimage; }
    const std::vector<engine::Node*>& getCollisionVec() const { return m_vcollision; }

    void touchSalad(int bowl) { liftSlot(bowl); }
    void removeSalad(int bowl) { emptySlot(bowl); }
    void SaladfallingToHolder(engine::ImageView* dragged, int bowl) { flyBackSlot(dragged, bowl); }
};
