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

    const ProducerRules& rules() const { return m_rules; }

    int m_ntime = -1;
    int m_nnum = -1;
    int m_nmakingindex = -1;
    bool m_bmaking = false;
    engine::LoadingBar* m_ploadingbar = nullptr;
    engine::Node* m_pcollision = nullptr;
    engine::Vec2 m_collisionpos;
    std::vector<engine::ImageView*> m_vmaterialimage;
    engine::VariantList m_vslotdata;

private:
    bool validSlot(int slot, const char* operation) const {
        return this->holdsItem(slot, m_vslotdata.size(), operation);
    }
    void setBar(double percent);
    void panelHome();

    ProducerRules m_rules;
};
