#pragma once

#include <vector>

#include "level/machines/SlotProducerMachine.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// The bar's beer taps (equipment 2053, drag kind 40): each unlocked tap fills a glass of beer (food 1150)
// by itself, the glass in sight but untouchable while foam and flow run; a full glass carries the beer's
// next stage until it is dragged away. The layout always has three taps; those past the level's "num" show
// their locks and are no slots. Not built when not owned.
class BarBeerMachine : public SlotProducerMachine {
public:
    static constexpr int kTaps = 3;

    static BarBeerMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BarBeerMachine"; }

    BarBeerMachine();
    ~BarBeerMachine() override;

    virtual bool init(int shopId, int chapterId, int equipmentId);

    bool isguideEvent() const { return standsAtQuickKey(); }
    void FinishMachineGuideEvent() {}

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showMaking(int slot) override;
    void showReady(int slot) override;

private:
    std::vector<engine::ParticleSystem*> m_vfoam;
    std::vector<engine::ParticleSystem*> m_vflow;
};
