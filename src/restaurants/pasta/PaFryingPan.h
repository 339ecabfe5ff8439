#pragma once

#include <string>
#include <vector>

#include "level/machines/MaterialPan.h"

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
}  // namespace engine

// The pasta restaurant's noodle pot (equipment 2048, drag kind 35): six pots, as many usable as the pot's
// level gives, in which noodles boil, are cooked and then burn. Equipment 2049 heats them: its level picks
// the pot picture and its time comes off every wait; while it is not owned the wait is 1 s longer, no pot
// picture or bar shows, and the pots still take noodles. Each noodle is an animation of the cache of its
// kind (1139 and 1143 have their own), which comes back to the cache when the noodle leaves.
// The machine map's operations drive it; a food comes in only through addMaterial.
class PaFryingPan : public MaterialPan<SkeletonPotLook> {
public:
    static constexpr int kHeater = 2049;

    static PaFryingPan* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaFryingPan"; }

    PaFryingPan();

    void touchMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::SkeletonAnimation*>* getOperateAnivec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void updateMaterialprocess(float dt) { updateMeatprocess(dt); }
    // A free animation of a kind (0 to 2), one more in its cache when none is free.
    engine::SkeletonAnimation* getFreeAniFromCache(int kind) { return m_look.freeAnimation(kind); }
    const std::vector<engine::SkeletonAnimation*>& getAniCache(int kind) const { return m_look.cache(kind); }
    // The lowest pot holding nothing, usable or not; -1 when none.
    int getMachineFreeindex() const;
    // What the tutorial makes of a stage wait: 1 s at its pot step for a wait that is not 0, else -1.
    float getGuideTime(float seconds) const;

private:
    // The item hit panels as the interface's node list, refreshed on each ask.
    std::vector<engine::Node*> m_vcollisionnode;
};
