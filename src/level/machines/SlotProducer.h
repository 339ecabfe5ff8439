#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "level/machines/StationNode.h"

namespace engine {
class ImageView;
}  // namespace engine

// What one per-slot producer states about itself; the cycles, the counting, the taking and giving back are
// the same for all of them.
struct SlotProducerRules {
    // "%d": the owned level's entry + 1; a name without "%d" serves every level.
    std::string layout;
    // The food it makes, by itself; a ready product carries the food's "upid".
    int foodId = -1;
    // Per-slot nodes, "%d" the slot + 1.
    std::string picture = "MaterialImage%d";
    std::string collision = "Collision_Panel%d";
    // The ready product's sprite frames by the food's level; a level past the list shows the last (logged).
    std::vector<std::string> pictures;
    std::string makingLoop;
    std::string ripeSound = "voice/foodripe1";
    // Played when a slot's product is ready.
    std::string readySound = "voice/In_Plate";
    std::string pickSound;
    // While the tutorial stands at this key, a cycle started takes one tick.
    std::string quickKey;
};

// A machine of slots that each make one food by themselves, every slot on its own cycle counted in whole
// seconds: a ready product waits in its slot, tagged with the food it carries, until it is dragged away; a
// use starts the slot's next cycle at once, a failed drop flies the product back and it stays ready. It is
// built only when owned. One record per slot, in slot order. Members state their rules and show their
// slots at work and ready.
template <class Base>
class SlotProducer : public StationNode<Base> {
public:
    ~SlotProducer() override;

    // The slot records, the ready pictures and the tick.
    void initData();
    // Starts a cycle in the slot when it is idle and the machine owned.
    void actionMachine(int slot);
    // The 1.0 s tick.
    void updateProcess(float elapsed);
    // The slot's cycle is done: its product shows, ready to be taken.
    void updateMaterialstatus(int slot);

    const engine::VariantList& getSlotData() const { return m_vslotdata; }

protected:
    explicit SlotProducer(SlotProducerRules rules);

    // Builds the machine and runs initData; false when it is not owned.
    bool initSlots(int shopId, int chapterId, int equipmentId);

    // A drag of the slot's product begins: the slot cannot be touched until it ends.
    void pickProduct(int slot);
    // The dragged product was used: the slot starts again.
    void deliverProduct(int slot);
    // The dragged product was dropped nowhere and flies back; the slot stays ready.
    void flyBackProduct(engine::ImageView* dragged, int slot);
    void pauseSlots();
    void resumeSlots();

    // A member's own nodes of a slot below the layout's root (false, logged, when the layout lacks one),
    // and its look while the slot makes and once it is ready.
    virtual bool findSlot(engine::Node* root, int slot) = 0;
    virtual void showMaking(int slot) = 0;
    virtual void showReady(int slot) = 0;

    // The tutorial stands at the rules' quick key.
    bool standsAtQuickKey() const;

    // The level entry's "time" and "num".
    int m_ntime = -1;
    int m_nnum = -1;
    int m_nfoodlv = 0;
    engine::VariantList m_vslotdata;
    std::vector<engine::Vec2> m_vcollisionpos;
    std::vector<engine::ImageView*> m_vmaterialimage;
    std::vector<engine::Node*> m_vcollision;

private:
    bool validSlot(int slot, const char* operation) const {
        return this->holdsItem(slot, m_vslotdata.size(), operation);
    }
    void panelHome(int slot);

    SlotProducerRules m_rules;
};
