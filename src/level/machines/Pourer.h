#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "level/machines/PourCycle.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class Panel;
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

// What one single-cup pourer states about itself besides how its cup pours; the pour cycle is the same for
// all of them.
struct PourRules : PourCycleRules {
    PourRules() { fullSound = "voice/Add_Cola_Over"; }

    // The layout's key; "%d" takes the number that layoutNumber names.
    std::string layout;
    enum class LayoutNumber {
        None,        // one layout for every pourer of the kind
        Given,       // the number the pourer is created with (its place among its twins, from 1)
        OwnedLevel,  // the equipment's "lv" entry + 1; an unowned pourer has no layout and is not built
    };
    LayoutNumber layoutNumber = LayoutNumber::None;
    // The node of the layout that holds the cup.
    std::string cupNode = "Cup_Node";
    // The food poured: its row gives the pour's wait and the full cup's food ("upid"); the cup carries its
    // id while it pours.
    int foodId = -1;
    // The skeleton's name before ".json" and ".atlas", "%d" taking the player's level of the food + 1.
    std::string skeleton;
    // The lamp "Dot_Image" shows these frames ("%d" the shop) while pouring, from the build on, and once
    // full. Without them it is hidden while pouring and shown only while a full cup waits.
    std::string lampPouring;
    std::string lampFull;
    // Steam over the cup (a particle of the layout): shown and restarted when a pour starts and when a cup
    // has flown back, hidden and stopped when the cup is picked or used. Empty: none.
    std::string smoke;
    // While the tutorial stands at this key, a pour lasts 1 / guideSpeed of a second.
    std::string guideKey;
    float guideSpeed = 1.0f;
};

// A pourer fills one cup by itself, again and again (one pour cycle): a new pour starts as soon as the cup
// is used. There is no tick: the cup's time scale makes one "play" last the pour's wait. Members state their
// rules and may show more at the two turns of the cycle.
class Pourer : public StationNode<engine::Node> {
public:
    ~Pourer() override;

    // The pour's length and the full cup's food; cup and stream hidden.
    void initData();
    // Starts a pour, whatever the cup was doing.
    void activeMachine();

    // The cup's listeners; each acts only for "play".
    void startFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    void FinishFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    void CompleteFlow(engine::SkeletonAnimation* cup, engine::TrackEntry* entry);
    // The pouring sound ended by itself.
    void voiceEndCallback(int audioId, const std::string& path);

    engine::Panel* getCollisionPanel() const { return m_pcollisionpanel; }
    // A drag of the full cup begins: the cup leaves its place.
    void touchMaterial();

    float getPourTime() const { return m_fpourtime; }

protected:
    explicit Pourer(PourRules rules);

    // cupNumber names the layout of a pourer whose layout goes by its number.
    bool initPourer(int shopId, int equipmentId, int cupNumber = 0);
    // The cup when it is full, else null.
    engine::SkeletonAnimation* fullCup() const;
    // The full cup was used: the next pour starts.
    void useCup();
    // The full cup was dropped nowhere: the dragged picture flies back and the cup is full again.
    void flyBack(engine::ImageView* dragged);
    void pauseCup();
    void resumeCup();

    // What a member shows besides what its rules say when a pour starts and when the cup is full.
    virtual void showPouring() {}
    virtual void showFull() {}

    std::unique_ptr<PourCycle> m_cycle;
    engine::ImageView* m_pdotimg = nullptr;
    engine::ParticleSystem* m_psmoke = nullptr;
    engine::Panel* m_pcollisionpanel = nullptr;
    int m_ntime = 0;
    float m_fpourtime = 0.0f;

private:
    std::string layoutOf(const EquipmentLevel& level, int cupNumber) const;
    void showLamp(bool pouring);
    void showSmoke(bool shown);

    PourRules m_rules;
};
