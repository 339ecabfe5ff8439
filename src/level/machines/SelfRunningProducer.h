#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
class LoadingBar;
}  // namespace engine

// What one self-running producer states about itself; the making is the same for all of them.
struct ProducerRules {
    // "%d": the number of the owned level's entry + 1, 0 when not owned.
    std::string layout;
    // The food it makes, by itself.
    int foodId = -1;
    std::string bar = "Make_LoadingBar";
    // The one hit panel of all slots.
    std::string collision = "Collision_Panel";
    std::string makingLoop = "voice/Roast_Turkey";
    std::string ripeSound = "voice/foodripe1";
    // Played when the finished product shows in its slot; empty: nothing.
    std::string placedSound;
    std::string pickSound;
    // While the tutorial stands at this key, a making started takes one tick.
    std::string quickKey;
    // A making of no length (or less) shows the bar full; else it shows none.
    bool noWaitShowsFull = false;

    // The tick's interval. With realCountdown the wait counts down by the interval in single precision
    // (a making starts at a whole number of seconds) and the records hold it as a float; otherwise it is
    // counted in whole seconds.
    float tick = 1.0f;
    bool realCountdown = false;
    // Per-slot hit panels ("%d": the slot + 1) instead of the one of all slots; a pick parks only the
    // picked slot's, so the other products stay pickable.
    std::string slotCollision;
    // Progress shown by so many pictures ("%d": from 1) instead of the bar: the first floor(made / total x
    // count) shown, a making of no length or less showing all of them. Empty: the bar.
    std::string progressPictures;
    int progressCount = 0;
    // The most slots whatever the level's "num" (logged when more are asked); 0: no limit.
    int maxSlots = 0;
    // So many slots whatever the level's "num" (which is read all the same); 0: the level's "num".
    int fixedSlots = 0;
    // A finished product carries the food's "upid" (the record's "jumpid"; -1 without one) instead of the
    // food itself.
    bool handsOnNextStage = false;
};

// A machine that makes one food by itself, one slot at a time, always into the lowest empty slot, with one
// progress bar and a making loop, its wait counted in whole seconds; a finished product waits in its slot
// until it is dragged away, and a finish or a delivery starts the next making, until every slot holds a
// product. One record per slot, in slot order. Members state their rules and show their slots' products.
template <class Base>
class SelfRunningProducer : public StationNode<Base> {
public:
    ~SelfRunningProducer() override;

    // The slot records and the tick.
    void initData();
    // Starts making in the lowest empty slot when the machine is owned and idle.
    void actionMachine();
    // The 1.0 s tick.
    void updateProcess(float elapsed);
    // The slot's making is done: its product shows and the next making starts.
    void updateMaterialstatus(int slot);

    const engine::VariantList& getSlotData() const { return m_vslotdata; }
    // The percent the bar shows of a making of total seconds with left to go; a making of no length shows
    // none, or, with noWaitFull, a making of no length or less shows full.
    static double percentMade(int total, int left, bool noWaitFull = false);
    // How many of count progress pictures a making of total seconds shows, left to go after a tick of
    // elapsed seconds: floor((total - left + elapsed) / total x count) in single precision, at most count;
    // a making of no length or less shows all of them.
    static int picturesMade(float total, float left, float elapsed, int count);

protected:
    explicit SelfRunningProducer(ProducerRules rules);

    // Builds the machine and runs initData.
    bool initProducer(int shopId, int chapterId, int equipmentId);
    // -1 while a making runs, else the lowest empty slot, -1 when none.
    int freeSlot() const;
    // A drag of the slot's product begins: nothing of the machine can be touched until it ends.
    void pickProduct(int slot);
    // The dragged product was used: the slot is empty and making goes on.
    void deliverProduct(int slot);
    // The dragged product was dropped nowhere and flies back; the slot stays finished.
    void flyBackProduct(engine::ImageView* dragged, int slot);
    void pauseProducer();
    void resumeProducer();

    // A member's slot pictures: the slot's place in the layout (false, logged, when the layout lacks it),
    // its product when made (tagged with the food, shown) and its empty look (tagged -1, hidden); each sets
    // m_vmaterialimage[slot].
    virtual bool findSlot(engine::Node* root, int slot) = 0;
    virtual void showProduct(int slot) = 0;
    virtual void showEmpty(int slot) = 0;
    // A member's look of the machine as a making starts (true) and as it ends (false); none by default.
    virtual void showWorking(bool /*working*/) {}

    const ProducerRules& rules() const { return m_rules; }
    // The tutorial stands at the rules' quick key.
    bool standsAtQuickKey() const;

    int m_ntime = -1;
    int m_nnum = -1;
    int m_nmakingindex = -1;
    bool m_bmaking = false;
    engine::LoadingBar* m_ploadingbar = nullptr;
    engine::Node* m_pcollision = nullptr;
    engine::Vec2 m_collisionpos;
    std::vector<engine::ImageView*> m_vmaterialimage;
    engine::VariantList m_vslotdata;
    // With per-slot hit panels: each open slot's panel and its home.
    std::vector<engine::Node*> m_vcollision;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::Node*> m_vloadimg;
    // What a finished product is tagged with.
    int m_njumpid = -1;

private:
    bool validSlot(int slot, const char* operation) const {
        return this->holdsItem(slot, m_vslotdata.size(), operation);
    }
    bool findSlotPanel(engine::Node* root, int slot);
    void setBar(double percent);
    void showProgress(int shown);
    void panelHome(int slot);
    void startTick();
    // A wait in the records' kind: a float with realCountdown, else an int.
    engine::Variant waitValue(float seconds) const;

    ProducerRules m_rules;
};
