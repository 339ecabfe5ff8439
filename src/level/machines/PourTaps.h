#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "level/BaseMachine.h"
#include "level/machines/PourCycle.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

// What a row of taps on the machine map states about itself; every tap pours the same food.
struct PourTapRules : PourCycleRules {
    PourTapRules() { fullSound = "voice/Add_Cola_Over"; }

    // The layout's key, "%d" the equipment's level + 1.
    std::string layout;
    int foodId = -1;
    // The skeleton's name before ".json" and ".atlas", "%d" the player's level of the food + 1.
    std::string skeleton;
    // While the tutorial stands at this key, a pour lasts its "play" over that length's whole seconds.
    std::string guideKey;
    // A tap's nodes, "%d" the tap's number from 1. Without a flow node the stream stands in the cup's node.
    std::string flowNode = "Flow_Node%d";
    // A lamp shown exactly while the tap's cup is full (also while that cup is dragged); empty: none.
    std::string dotNode;
    // A picture of each tap that is hidden at the build and left so; empty: none.
    std::string hiddenPicture;
    // Played when a full cup is picked; empty: none.
    std::string pickSound;
    // Built cups stand shown and empty; otherwise they are hidden, their first pour running unseen.
    bool emptyAtBuild = false;
    // A cup shows once its pour completes (so the unseen first pour ends shown); otherwise only a pour's
    // start or a fly-back shows it.
    bool showWhenFull = true;
    // A layout of this many taps whatever the level: those above the level's "num" stay closed with their
    // picture hidden ("%d" the tap's number from 1). 0: the layout holds the level's taps alone.
    int layoutTaps = 0;
    std::string closedPicture;
};

// A row of taps, each pouring its cup by itself (one pour cycle a tap) while the scene's machine map offers
// the cups to the player. A full cup carries the jump id ("upid" of the food, -1 for none, which no drag
// takes) and rests until it is used, when a new pour starts. There is no tick: each cup's time scale makes
// a pour last the base wait, or its own length when that wait is not positive.
class PourTaps : public StationNode<BaseMachine> {
public:
    ~PourTaps() override;

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::SkeletonAnimation*>* getOperateAnivec() override { return &m_vcupani; }
    const std::vector<engine::Node*>* getCollisionVec() override { return &m_vcollision; }
    void pauseMachine() override;
    void resumeMachine() override;

    // The cup records and each cup's normal pour speed.
    void initData();
    // The cups' listeners; each acts only for the pour.
    void startFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    void FinishFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    void CompleteFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    // The tap of a cup, -1 for any other skeleton.
    int getAnimationIndex(const engine::SkeletonAnimation* cup) const;
    // The tutorial's speed for a pour that starts under the tutorial's key.
    void GuideChangeAni(engine::SkeletonAnimation* cup);

    const engine::VariantList& getCupData() const { return m_vcupdata; }
    const std::vector<engine::SkeletonAnimation*>& getFlowAnis() const { return m_vflowani; }
    const std::vector<engine::ImageView*>& getDotImages() const { return m_vdotimg; }
    bool isGuideSpeedSet() const { return m_bguidespeed; }

protected:
    explicit PourTaps(PourTapRules rules);

    // The node's init, the levels, the layout and one cup (and stream) per tap; false when the machine is
    // not owned or its layout lacks a node. A tap whose skeleton cannot be read is left out (logged).
    bool initTaps(int shopId, int chapterId, int equipmentId);
    // The tap's cup starts a pour at once, whatever it was doing.
    void pourOn(int index);
    void showDot(int index, bool shown);
    engine::VariantMap& record(int index) { return m_vcupdata[static_cast<size_t>(index)].asMap(); }
    PourCycle& cycle(int index) { return *m_vcycles[static_cast<size_t>(index)]; }
    // Whether index names a tap; others are logged.
    bool holdsTap(int index, const char* operation) const;

    // A member's own steps: as a pour counts (before the record is read), and once a cup is full.
    virtual void pourStarting(int) {}
    virtual void cupFull(int) {}

    // The layout's root, once built.
    engine::Node* layoutRoot() const { return m_playout; }

    int m_nfoodid = -1;
    int m_nfoodlv = -1;
    int m_ntime = -1;
    int m_nnum = -1;
    bool m_bguidespeed = false;
    engine::VariantList m_vcupdata;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::SkeletonAnimation*> m_vcupani;
    std::vector<engine::SkeletonAnimation*> m_vflowani;
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::ImageView*> m_vdotimg;

private:
    bool buildTap(engine::Node* root, int index);
    // A tap above the level's "num" in a layout of fixed taps.
    bool closeTap(engine::Node* root, int index);
    // L / W when W > 0, else 1 (also for a pour of no length).
    void normalSpeed(int index);

    PourTapRules m_rules;
    engine::Node* m_playout = nullptr;
    std::vector<std::unique_ptr<PourCycle>> m_vcycles;
};
