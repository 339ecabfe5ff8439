#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class ParticleSystem;
}  // namespace engine

// What one per-slot timed machine states about itself: its layout, the names of its slot nodes, its
// pictures, sounds and tutorial keys, and the few points where the members' looks differ. The counting,
// stage changes, hand-ons, taking and giving back are the same for all.
struct OvenRules {
    // "%d": the owned level + 1, 0 when not owned.
    std::string layout;
    // Per-slot nodes, "%d" the slot + 1; an empty name: the member has no such node.
    std::string picture;  // the food, tagged with it ("Chicken_Image%d")
    std::string light = "Light_Image%d";
    std::string glow;    // pulses while working ("BakeLight_Image%d")
    std::string effect;  // carries the working animation ("Effect_Node%d")
    std::string particle = "Particle_%d";
    std::string cover = "Cover_Image%d";  // the closed door or cover, shown while working
    std::string coverOpen;                // the open door, shown while not working ("CoverOpen_Image%d")
    std::string collision = "Collision_Panel%d";
    // The light while idle and while working; "%d" takes the shop id.
    std::string idleLight;
    std::string workingLight;
    // The working animation on the effect node: its timeline and looped animation.
    std::string effectTimeline;
    std::string effectAnimation;
    std::string workingLoop = "voice/Roast_Turkey";
    std::string ripeSound = "voice/foodripe1";
    // While the tutorial stands at this key, a food put in waits 1 s.
    std::string quickKey;
    // The tutorial step a stage change in place completes.
    GuideStep finishStep = {"", ""};
    // The cover shows only when the food's picture could be set; else whatever the picture gave.
    bool coverOnlyWithPicture = false;
    // At the end of a wait the door opens (closed one hidden, open one shown); else the cover is left.
    bool coverOpensAtEnd = true;
    // A stage change in place that sets the next picture hides the cover.
    bool stageHidesCover = false;
    // A stage change in place sizes the picture by its new frame.
    bool unifySizeAtStage = false;
};

// A machine of slots that each take one food for a wait counted in whole seconds (one record per occupied
// slot, in adding order): at the end of the wait the food turns into its next stage in place, or goes on to
// the next stage's station and frees its slot. A slot is occupied while its picture is tagged with a food.
// Nothing burns: a stage finished in place is no longer counted. Members state their rules and name their
// operations.
template <class Base>
class BakingOven : public StationNode<Base> {
public:
    ~BakingOven() override;

    // The 1.0 s tick.
    void updateProcess(float elapsed);
    // Position of the record of slot, -1 when the slot has none.
    int getholdDataIndex(int slot) const;
    const engine::VariantList& getSlotData() const { return m_vslotdata; }

protected:
    explicit BakingOven(OvenRules rules);

    bool initOven(int shopId, int chapterId, int equipmentId);
    // Into the first free slot; refused, or passed on when it has no wait, as the data says.
    void addFood(int shopId, int foodId);
    // The first free slot, -1 when none.
    int freeSlot() const;
    // The record at recordPos becomes its next stage, which stays here.
    void finishInPlace(int recordPos, int nextFoodId);
    void finishGuideStep();
    bool standsAtQuickKey() const;

    // A drag of slot's food begins.
    void takeFood(int slot);
    // The dragged food was used: the slot is free.
    void emptySlot(int slot);
    // The dragged food was dropped nowhere and flies back.
    void flyBack(engine::ImageView* dragged, int slot);

    void pauseOven();
    void resumeOven();

    int m_ntime = -1;
    int m_nnum = -1;
    engine::VariantList m_vslotdata;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::ImageView*> m_vmaterialimage;
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::ImageView*> m_vlightimage;
    std::vector<engine::ImageView*> m_vbakelight;
    std::vector<engine::Node*> m_veffectnode;
    std::vector<engine::ParticleSystem*> m_vparticle;
    std::vector<engine::ImageView*> m_vcoverimage;
    std::vector<engine::ImageView*> m_vcoveropen;

private:
    // The slot's nodes; false (logged) when the layout lacks one, which ends the slots there.
    bool findSlot(engine::Node* root, int slot);
    bool validSlot(int slot, const char* operation) const {
        return this->holdsItem(slot, m_vmaterialimage.size(), operation);
    }
    // The picture of a food's "img" entry at its raw material's level; false when there is none.
    bool showFoodPicture(int slot, int foodId, const engine::VariantMap& row, bool unifySize);
    void startWorking(int slot, bool pictureSet);
    void stopWorking(int slot);
    // Free: picture hidden and untagged, hit panel home, no steam.
    void clearSlot(int slot);
    std::string withShop(const std::string& format) const;

    OvenRules m_rules;
};
