#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/SlotProducer.h"

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
}  // namespace engine

// The pasta restaurant's soda machine (equipment 2045, drag kind 37): each slot makes a soda (food 1120)
// by itself, its skeleton pouring while it makes; a ready soda carries 1121 until it is dragged away. Not
// built when not owned.
class PaSodaMachine : public SlotProducer<BaseMachine> {
public:
    static PaSodaMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaSodaMachine"; }

    PaSodaMachine();
    ~PaSodaMachine() override;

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

    const std::vector<engine::SkeletonAnimation*>& getSkeletons() const { return m_vskeleton; }

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showMaking(int slot) override;
    void showReady(int slot) override;

private:
    std::vector<engine::Node*> m_vanimnode;
    std::vector<engine::SkeletonAnimation*> m_vskeleton;
};
