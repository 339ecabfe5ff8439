#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/SelfRunningProducer.h"

namespace engine {
class ImageView;
}  // namespace engine

// A self-running producer standing as a machine of the map: a pick, a use, a failed drop and the pause go
// to the producer, and its slot pictures are what the machine hands out. Members hand out their hit panels.
class SelfRunningMachine : public SelfRunningProducer<BaseMachine> {
public:
    void touchMaterial(int slot) override { pickProduct(slot); }
    void removeMaterial(int slot) override { deliverProduct(slot); }
    void fallingToMachine(engine::ImageView* dragged, int slot) override { flyBackProduct(dragged, slot); }
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vmaterialimage; }
    void pauseMachine() override { pauseProducer(); }
    void resumeMachine() override { resumeProducer(); }

protected:
    using SelfRunningProducer::SelfRunningProducer;
};
