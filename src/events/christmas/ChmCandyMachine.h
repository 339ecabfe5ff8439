#pragma once

#include <string>
#include <vector>

#include "level/machines/SelfRunningMachine.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

// The Christmas restaurant's candy machine (equipment 2102, drag kind 78): it makes candies (food 1287) by
// itself, one at a time into the lowest free of its first "num" tray slots (three at most), on a 0.2 s
// tick counting down in single precision. Each slot has its own hit panel and sparkle; the skeleton plays
// "play" while a candy is made and "daiji" while idle, and keeps playing through a pause. Built whether
// owned or not: unowned, it has no slot and makes nothing.
class ChmCandyMachine : public SelfRunningMachine {
public:
    static constexpr int kSlots = 3;

    static ChmCandyMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChmCandyMachine"; }

    ChmCandyMachine();
    ~ChmCandyMachine() override;

    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    int getMachineFreeindex() const { return freeSlot(); }
    engine::SkeletonAnimation* skeleton() const { return m_pskeleton; }

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showProduct(int slot) override;
    void showEmpty(int slot) override;
    void showWorking(bool working) override;

private:
    int m_nfoodid = 1287;
    int m_nfoodlv = 0;  // read, not used
    engine::SkeletonAnimation* m_pskeleton = nullptr;
    std::vector<engine::ParticleSystem*> m_vparticle;
};
