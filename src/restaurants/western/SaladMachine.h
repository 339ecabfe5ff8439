#pragma once

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
}  // namespace engine

// The western restaurant's salad machine (equipment 2018): a tap starts one salad (food 1049), stirred under
// a cover for its wait, counted on a 0.1 s tick; the tick after the wait is over hands the salad on to the
// bowls and the machine is idle again. It exists only while the player owns it.
class SaladMachine : public StationNode<engine::Node> {
public:
    // Null when the machine is not owned.
    static SaladMachine* create(int shopId, int equipmentId);

    virtual bool init(int shopId, int equipmentId);
    virtual void pauseMachine();
    virtual void resumeMachine();

    // The state record from the salad's food row, the machine idle.
    void initData();
    // The tap area.
    engine::Node* getCollisionPanel() const { return m_pcollision; }
    // Starts a salad; false when the machine is not idle.
    bool activeMachine();
    void activeMachineGuideEvent();
    // The 0.1 s tick.
    void updateProcess(float elapsed);
    // Hands the finished salad on and makes the machine idle.
    void removeSaladMachine();
    void FinishJamGuideEvent();

    const engine::VariantMap& getSaladData() const { return m_mapsaladdata; }

private:
    void startTick();

    int m_ntime = -1;
    engine::Node* m_psaladeffect = nullptr;
    engine::ImageView* m_pcoverimage = nullptr;
    engine::ImageView* m_plightimage = nullptr;
    engine::Node* m_pcollision = nullptr;
    engine::VariantMap m_mapsaladdata;
};
