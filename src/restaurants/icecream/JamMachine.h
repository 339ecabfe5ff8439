#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"
#include "level/machines/PourStations.h"

namespace engine {
class ImageView;
class Panel;
class SkeletonAnimation;
}  // namespace engine

// The sauce machine of the ice-cream restaurant (equipment 2013): four stations, one per sauce. A tap on a
// station's switch makes its sauce on a 0.1 s tick, then pours it into the station's cup; the full cup
// waits to be dragged, and a used cup waits empty for the next tap. Every list is indexed by station; a
// station whose sauce the player does not own is covered and has no cup (an empty entry).
class JamMachine : public PourStations {
public:
    static constexpr int kStations = 4;

    static JamMachine* create(int shopId, int equipmentId);

    JamMachine();
    ~JamMachine() override;
    virtual bool init(int shopId, int equipmentId);
    virtual void pauseMachine();
    virtual void resumeMachine();

    // The stations' records and the cups' pace.
    void initData();
    // A tap on a station's switch: true when the station starts making its sauce.
    bool activeMachine(int station);
    // The 0.1 s tick.
    void updateProcess(float dt);

    // The tutorial's side of a start and of a full cup.
    void activeMachineGuideEvent(int station);
    void FinishJamGuideEvent(int station);

    const std::vector<engine::ImageView*>& getSwitchJamMachine() const { return m_vswitchimage; }
    // By station, null where there is no cup.
    const std::vector<engine::SkeletonAnimation*>& getOperateJamMachine() const { return cups(); }
    const std::vector<engine::Panel*>& getCollisionVec() const { return m_vcollision; }

    // A drag of the station's full cup begins.
    void dragfromMachine(int station);
    // The dragged cup was used: the station shows an empty cup and waits for a tap.
    void removeJamMachine(int station);
    // The dragged cup was dropped nowhere: it flies back, still full.
    void fallingToJamMachine(engine::ImageView* dragged, int station);

protected:
    void cupFull(int station) override;

private:
    bool findStation(engine::Node* root, int station);
    // The station's cup, none where the sauce is not owned; false when the layout lacks its nodes.
    bool buildCup(engine::Node* root, int station);
    // One pour lasts a third of the station's whole wait; below a second of wait, the cup's own pace.
    void setPourPace(int station);
    void scheduleTick();

    std::vector<int> m_vsauceid;
    int m_ntime = 0;
    std::vector<engine::ImageView*> m_vmaterialimage;
    std::vector<engine::ImageView*> m_vmaterialendimage;
    std::vector<engine::Node*> m_vmaterialeffect;
    std::vector<engine::ImageView*> m_vcoverimage;
    std::vector<engine::ImageView*> m_vlightimage;
    std::vector<engine::ImageView*> m_vlidimage;
    std::vector<engine::Panel*> m_vcollision;
    std::vector<engine::ImageView*> m_vswitchimage;
    engine::VariantList m_vinitslotdata;
    bool m_bguideshort = false;
};
