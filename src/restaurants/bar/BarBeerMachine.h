#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/SlotProducer.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// The bar's beer taps (equipment 2053, drag kind 40): each unlocked tap fills a glass of beer (food 1150)
// by itself, the glass in sight but untouchable while foam and flow run; a full glass carries the beer's
// next stage until it is dragged away. The layout always has three taps; those past the level's "num" show
// their locks and are no slots. Not built when not owned.
class BarBeerMachine : public SlotProducer<BaseMachine> {
public:
    static constexpr int kTaps = 3;

    static BarBeerMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BarBeerMachine"; }

    BarBeerMachine();
    ~BarBeerMachine() override;

    void touchMaterial(int slot) override { pickProduct(slot); }
    void removeMaterial(int slot) override { deliverProduct(slot); }
    void fallingToMachine(engine::ImageView* dragged, int slot) override { flyBackProduct(dragged, slot); }
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vmaterialimage; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    void pauseMachine() override { pauseSlots(); }
    void resumeMachine() override { resumeSlots(); }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    bool isguideEvent() const;
    void FinishMachineGuideEvent() {}

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showMaking(int slot) override;
    void showReady(int slot) override;

private:
    std::vector<engine::ParticleSystem*> m_vfoam;
    std::vector<engine::ParticleSystem*> m_vflow;
};
