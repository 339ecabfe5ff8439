#pragma once

#include <vector>

#include "level/machines/SlotProducerMachine.h"

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
}  // namespace engine

// The pasta restaurant's soda machine (equipment 2045, drag kind 37): each slot makes a soda (food 1120)
// by itself, its skeleton pouring while it makes; a ready soda carries 1121 until it is dragged away. Not
// built when not owned.
class PaSodaMachine : public SlotProducerMachine {
public:
    static PaSodaMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaSodaMachine"; }

    PaSodaMachine();
    ~PaSodaMachine() override;

    virtual bool init(int shopId, int chapterId, int equipmentId);

    bool isguideEvent() const { return standsAtQuickKey(); }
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
