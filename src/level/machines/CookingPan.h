#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class LoadingBar;
class Panel;
class ParticleSystem;
}  // namespace engine

// What one cooking pan states about itself; the family's algorithm is the same for all of them.
struct PanRules {
    std::string layout;
    // The fry effect's timeline and its looped animation.
    std::string fryTimeline = "Scene/HamburgerScene/FryingPan/MeatFry/MeatFry.csb";
    std::string fryAnimation = "MeatFry";
    // Bar pictures of the first stage and of the later ones; "%d" takes the shop id.
    std::string firstStageBar;
    std::string laterStageBar;
    bool smoothBars = false;
    int slots = 4;

    std::string heatingLoop = "voice/Steak_Heating";
    std::string cookedTip = "voice/Steak_Tips";
    std::string burntTip = "voice/Steak_Fail_Tips";
    std::string burntLoop = "voice/Steak_Heating_Fail";

    // Tutorial: keys at which a new food, or a later stage with a wait, takes 1 s; the keys a food turning
    // cooked or burnt completes (a completed burnt step keeps the pan quiet afterwards).
    std::vector<std::string> quickAddKeys;
    std::vector<std::string> quickStageKeys;
    std::vector<GuideStep> cookedSteps;
    std::vector<GuideStep> burntSteps;

    // A "wt" of -1 at a stage change waits "time", as it does when a food is added.
    bool minusOneWaitAtStageChange = false;
    // A stage change raises the status by one (raw, cooked, burnt) instead of reading it from the next
    // stage's wait (a wait of 0 burns).
    bool statusFromOldStatus = false;
    // A food handed on to another station ends the tick; the records after it count down next tick.
    bool endTickAfterHandOn = true;
};

// A cooking pan: foods wait in slots through the stages of their "upid" chain, one record per occupied
// slot in filling order, with the slot pictures and hit panels of the records in two parallel lists. The
// position in these lists is the item index by which the scene names a pan item. A stage that belongs to
// another station ("did") hands the food on. Members state their rules and name their operations.
class CookingPan : public StationNode<BaseMachine> {
public:
    ~CookingPan() override;

    // Into the first free usable slot; refused or lost as the data says.
    void addSlicedMeat(int shopId, int foodId);
    // The first free usable slot in slot order, -1 when none.
    int getfreefrypanindex() const;

    // The 0.1 s tick.
    void updateProcess(float dt);
    void updateMeatprocess(float dt);
    void updatemeatstatus(int item, int nextFoodId);
    void updateEffect(int item);

    std::vector<engine::ImageView*>& getOperateImgVec() { return m_voperateimg; }
    std::vector<engine::Panel*>& getOperColVec() { return m_voperatepanel; }
    const engine::VariantList& getMeatData() const { return m_vmeatdata; }

    // A drag of item's food begins: its slot is parked and its wait stands still.
    void dragfromFrypan(int item);
    // The dragged food was used.
    void removeSlicedMeat(int item);
    // The dragged food was dropped nowhere and flies back.
    void fallingToFrypan(engine::ImageView* dragged, int item);

protected:
    explicit CookingPan(PanRules rules);

    bool initPan(int shopId, int chapterId, int equipmentId);
    void pausePan();
    void resumePan();

    float m_ftime = -1.0f;
    int m_nslotnum = -1;
    bool m_bpause = false;
    int m_ndragmeat = -1;
    std::vector<engine::LoadingBar*> m_vloadingbar;
    std::vector<engine::Node*> m_veffectnode;
    std::vector<engine::ImageView*> m_vmeatimg;
    std::vector<engine::Panel*> m_vcollisionpanel;
    std::vector<engine::ParticleSystem*> m_vparticle;
    std::vector<engine::ParticleSystem*> m_vsmoke;
    std::vector<engine::ImageView*> m_vlockimg;
    std::vector<engine::Vec2> m_vmeatpos;
    std::vector<engine::Vec2> m_vcollisionpos;
    engine::VariantList m_vmeatdata;
    std::vector<engine::ImageView*> m_voperateimg;
    std::vector<engine::Panel*> m_voperatepanel;

private:
    bool findSlotNodes(engine::Node* root);
    void scheduleTick();
    // The record the scene means: while a drag runs, the dragged one, wherever it has moved since.
    int namedItem(int item, const char* operation) const;
    bool validItem(int item, const char* operation) const {
        return holdsItem(item, m_vmeatdata.size(), operation);
    }
    void setBar(int slot, const std::string& pictureFormat);
    void hideEffects(int slot);
    // The slot free again: picture and panel home, picture hidden and untagged, bar empty, effects and
    // sound off.
    void resetSlot(int slot, int audioId);
    void eraseRecord(int item);
    void handOn(int item);

    PanRules m_rules;
};
