#pragma once

#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationNode.h"

namespace engine {
class Button;
class ImageView;
class Panel;
class ProgressTimer;
}  // namespace engine

// The sushi restaurant's row of three making stations (equipment 2027). A station takes ingredients one
// at a time, the base 1072 first, shows each among its nine ingredient pictures and works out through the
// composition table what they will make; its Make button rolls the dish for 1 s, counts down and unrolls
// it for 1 s, together the level's "time". The dish waits on the station until it is taken; ingredients
// that make no known dish give the failed dish 4425. Stations at or past the level's "num" stay locked.
// One record per station, in station order: "index", "status" (-1 locked, 0 open, 1 rolling, 2 countdown,
// 3 unrolling, 4 finished), "materialid" (-2 nothing laid, -1 unknown, else the content or, once made,
// the dish), "jumpid" (the dish it will make), "waittime", "animatiiontime", "audioid".
class SuShiSlaver : public StationNode<engine::Node> {
public:
    static SuShiSlaver* create(int shopId, int chapterId, int equipmentId);

    SuShiSlaver();
    ~SuShiSlaver() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);
    virtual void pauseMachine();
    virtual void resumeMachine();

    void initData();

    // Whether the station takes the ingredient now: open, and one of its pictures carries the food hidden.
    bool isUsefullMaterial(int foodId, int station);
    // Lays the ingredient on the station; true when it was laid.
    bool addMaterial(int foodId, int station);
    bool addmaterialGuideEvent(int station, int foodId);

    // The station's Make button was clicked; true when the making started.
    bool activeMachine(int station);
    bool activeMachineGuideEvent(int station);

    // The 0.1 s tick.
    void updateProcess(float elapsed);
    void FinishMakeFoodGuideEvent(int station);

    // The dish pictures, tagged with the dish from the start of its making until the station is emptied.
    const std::vector<engine::ImageView*>& getOperateSuShiSlaver() const { return m_vdishimage; }
    const std::vector<engine::Panel*>& getCollisionVec() const { return m_vcollision; }
    const engine::VariantList& getStationData() const { return m_vstationdata; }

    // A drag of the finished dish begins: its picture hides and the hit panel is parked.
    void dragfromMachine(int station);
    // The dragged dish was served, laid on the keep-warm tray or thrown away: the station is empty.
    void removeSuShiSlaver(int station);
    // The dragged dish was dropped nowhere and flies back; the station stays finished.
    void fallingToSuShiSlaver(engine::ImageView* dragged, int station);

private:
    bool findStationNodes(engine::Node* root, int station);
    void loadChecklist(int station);
    bool validStation(int station, const char* operation) const {
        return holdsItem(station, m_vstationdata.size(), operation);
    }
    // The station's making animation, loaded anew and played once on its effect node.
    void playEffect(int station, const char* animation);
    // The picture becomes the station's dish, alone under its food node.
    void putDishPicture(int station, engine::ImageView* picture);
    // The countdown's whole length, "time" less the two animations, and the share of it left.
    float countdownLength() const;
    float countdownShare(float waitTime) const;
    void scheduleTick();

    int m_ntime = -1;
    int m_nnum = -1;
    float m_fanimationtime = 1.0f;
    int m_nfaileddishid = 4425;
    engine::VariantList m_vstationdata;
    std::vector<engine::Button*> m_vmakebutton;
    std::vector<engine::ProgressTimer*> m_vprogresstimer;
    std::vector<engine::ImageView*> m_vcircleimage;
    std::vector<engine::Panel*> m_vcutpanel;
    std::vector<engine::Size> m_vcutpanelsize;
    std::vector<engine::Node*> m_veffectnode;
    std::vector<engine::Panel*> m_vmaterialpanel;
    std::vector<std::vector<engine::ImageView*>> m_vchecklist;
    std::vector<engine::Node*> m_vfoodnode;
    std::vector<engine::ImageView*> m_vdishimage;
    std::vector<engine::Panel*> m_vcollision;
    std::vector<engine::Vec2> m_vcollisionpos;
};
