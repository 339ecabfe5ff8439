#pragma once

#include <string>
#include <vector>

#include "level/machines/SelfRunningMachine.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// The Chinese restaurant's meat-bun maker (equipment 2079, drag kind 63): it makes meat buns (food 1222) by
// itself into its three baskets, one at a time, the lowest empty basket first, whatever its level's "num"
// says; one hit panel serves them all. A basket shows its bun when done, with its steam started again, and
// an empty basket's picture once its bun was taken, both by the bun's level. Not built when not owned.
class ChMeatClipBuns : public SelfRunningMachine {
public:
    static constexpr int kFood = 1222;
    static constexpr int kSlots = 3;

    static ChMeatClipBuns* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChMeatClipBuns"; }

    ChMeatClipBuns();
    ~ChMeatClipBuns() override;

    engine::Node* getCollision() override { return m_pcollision; }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // The basket's picture: a finished bun (tagged 1222, its steam restarted) or an empty basket (-1).
    void updateMaterialImg(int slot, bool finished);
    bool isguideEvent() const { return standsAtQuickKey(); }
    void FinishMachineGuideEvent() {}

    // The basket's sprite frame by what it holds and the bun's level; a level past the table shows its
    // nearest entry (logged).
    static std::string basketPicture(bool finished, int foodLevel);

    const std::vector<engine::ParticleSystem*>& getParticles() const { return m_vparticle; }

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showProduct(int slot) override { updateMaterialImg(slot, true); }
    void showEmpty(int slot) override { updateMaterialImg(slot, false); }

private:
    int m_nfoodlv = 0;
    std::vector<engine::ParticleSystem*> m_vparticle;
};
