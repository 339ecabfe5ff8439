#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/SlotProducer.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// A per-slot producer standing as a machine of the map: a pick, a use, a failed drop and the pause go to
// the producer, and its slot pictures and hit panels are what the machine hands out.
class SlotProducerMachine : public SlotProducer<BaseMachine> {
public:
    void touchMaterial(int slot) override { pickProduct(slot); }
    void removeMaterial(int slot) override { deliverProduct(slot); }
    void fallingToMachine(engine::ImageView* dragged, int slot) override { flyBackProduct(dragged, slot); }
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vmaterialimage; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    void pauseMachine() override { pauseSlots(); }
    void resumeMachine() override { resumeSlots(); }

protected:
    using SlotProducer::SlotProducer;
};
