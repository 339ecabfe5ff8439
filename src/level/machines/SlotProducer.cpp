/*
 * Runs an idle, making, ready cycle in each slot of a machine. initSlots finds the nodes and calls
 * initData, which creates the records and starts one tick shared by all slots. actionMachine sets
 * an idle slot making, updateProcess counts it down, and updateMaterialstatus makes it ready.
 * pickProduct then begins a drag that ends in deliverProduct, which starts the next cycle, or in
 * flyBackProduct, which leaves the slot ready. Records, pictures, panels and panel positions are
 * parallel lists indexed by slot.
 */
#include "level/machines/SlotProducer.h"

#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/BaseMachine.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "level/machines/WholeSecondTick.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// Start, pause and resume must all name the tick by this same key.
const char* const kTickKey = "updateProcess";

// A slot moves idle, making, ready and back to idle; actionMachine accepts a start from idle
// alone.
enum Status { kIdle = 0, kMaking = 1, kReady = 2 };

}  // namespace

template <class Base>
SlotProducer<Base>::SlotProducer(SlotProducerRules rules) : m_rules(std::move(rules)) {}

template <class Base>
SlotProducer<Base>::~SlotProducer() {
    RetainedNodes::releaseAll(m_vmaterialimage, m_vcollision);
}

template <class Base>
bool SlotProducer<Base>::initSlots(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root = this->setUpStationByLevel(
        shopId, chapterId, equipmentId,
        [this](const EquipmentLevel& owned) {
            // Entry 0 gives the layout numbered 1; a machine that is not owned gets an empty
            // layout name.
            return owned.owned() ? StationLayout::numbered(m_rules.layout, owned.entry + 1) : std::string();
        },
        level);
    if (!level.owned()) return false;
    m_ntime = level.seconds();
    m_nnum = level.num;
    StationLayout::findSlots(root, m_nnum, equipmentId, [this, root](int slot) {
        bool complete = true;
        auto* picture = StationLayout::findSlotNode<ImageView>(root, m_rules.picture, slot, complete);
        auto* collision = StationLayout::findSlotNode<Panel>(root, m_rules.collision, slot, complete);
        // The member's findSlot runs before anything is appended, so a rejected slot adds nothing
        // to the lists here and their indexes stay aligned.
        if (!complete || !picture || !collision || !findSlot(root, slot)) return false;
        picture->setVisible(false);
        picture->setTag(-1);
        RetainedNodes::append(m_vmaterialimage, picture);
        RetainedNodes::append(m_vcollision, static_cast<Node*>(collision));
        // The home position has to be read now, before pickProduct parks the panel; panelHome
        // restores it from this list.
        m_vcollisionpos.push_back(collision->getPosition());
        return true;
    });
    // Comes after the slot search because initData creates one record per picture found.
    initData();
    return true;
}

template <class Base>
void SlotProducer<Base>::initData() {
    // These stay when the food has no data or lacks the entry: no wait, and -1 as the tag of a
    // ready product.
    int wait = 0;
    int jumpId = -1;
    if (const VariantMap* food =
            DataManager::shareDataManager()->getFoodData(this->m_nshopid, m_rules.foodId)) {
        auto wt = food->find("wt");
        if (wt != food->end()) wait = WholeSecondTick::stageWait(wt->second.asInt(), m_ntime);
        auto next = food->find("upid");
        if (next != food->end()) jumpId = next->second.asInt();
    }
    // Every record starts idle, and the tick skips idle slots, so the first cycle needs a call of
    // actionMachine.
    m_vslotdata.clear();
    for (size_t slot = 0; slot < m_vmaterialimage.size(); ++slot)
        m_vslotdata.emplace_back(VariantMap{{"index", static_cast<int>(slot)},
                                            {"materialid", m_rules.foodId},
                                            {"jumpid", jumpId},
                                            {"totalwaittime", wait},
                                            {"waittime", wait},
                                            {"status", static_cast<int>(kIdle)},
                                            {"audioid", -1}});
    m_nfoodlv = FoodPicture::foodLevel(this->m_nshopid, m_rules.foodId);
    if (!m_rules.pictures.empty()) {
        const std::string& frame = PanLook::byLevel(m_rules.pictures, m_nfoodlv, "ready product picture");
        for (ImageView* picture : m_vmaterialimage) {
            picture->setUnifySizeEnabled(true);
            picture->loadTexture(frame);
        }
    }
    // It ticks from now on; a slot counts only while it makes.
    WholeSecondTick::start(this, kTickKey, [this](float elapsed) { updateProcess(elapsed); });
}

template <class Base>
bool SlotProducer<Base>::standsAtQuickKey() const {
    return !m_rules.quickKey.empty() && GlobalData::shareGlobalData()->isGuideEvent(m_rules.quickKey);
}

template <class Base>
void SlotProducer<Base>::actionMachine(int slot) {
    if (this->m_nmateriallv < 0 || !validSlot(slot, "a start")) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(slot)].asMap();
    // A start while making or ready is ignored; otherwise it would reset the countdown and
    // overwrite the audio id needed to stop the running loop.
    if (record.at("status").asInt() != kIdle) return;
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(this->m_nshopid, m_rules.foodId);
    if (!food) return;
    auto wt = food->find("wt");
    if (wt == food->end()) {
        // Nothing to make here: the food goes on to its next stage's station; the slot stays idle.
        StationFood::postFoodJump(m_rules.foodId);
        return;
    }
    // The wait is worked out anew for each cycle, since the tutorial may have reached or left the
    // quick key since the last one.
    const int wait = WholeSecondTick::makingWait(wt->second.asInt(), m_ntime, standsAtQuickKey());
    record["status"] = static_cast<int>(kMaking);
    record["waittime"] = wait;
    // The id is kept in the record so that updateProcess can stop this slot's loop when its count
    // ends.
    record["audioid"] = MachineSounds::startLoop(m_rules.makingLoop);
    showMaking(slot);
}

template <class Base>
void SlotProducer<Base>::updateProcess(float elapsed) {
    const int seconds = WholeSecondTick::secondsIn(elapsed);
    for (size_t slot = 0; slot < m_vslotdata.size(); ++slot) {
        VariantMap& record = m_vslotdata[slot].asMap();
        if (record.at("status").asInt() != kMaking) continue;
        const int wait = WholeSecondTick::countDown(record.at("waittime").asInt(), seconds);
        record["waittime"] = wait;
        // If each tick counts one second, a waittime of 2 becomes 1 and stops here; the next tick
        // brings it to 0 and finishes the slot.
        if (wait > 0) continue;
        MachineSounds::playOnce(m_rules.ripeSound);
        // The loop has to stop before updateMaterialstatus, which overwrites its id with -1.
        MachineSounds::stop(record.at("audioid").asInt());
        updateMaterialstatus(static_cast<int>(slot));
    }
}

template <class Base>
void SlotProducer<Base>::updateMaterialstatus(int slot) {
    if (!validSlot(slot, "a finish")) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(slot)].asMap();
    // The record is set before showReady, so a member that reads it there already sees the slot as
    // ready.
    record["status"] = static_cast<int>(kReady);
    record["audioid"] = -1;
    showReady(slot);
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(true);
    picture->setTag(record.at("jumpid").asInt());
    MachineSounds::playOnce(m_rules.readySound);
}

// The record stays ready during the drag, so actionMachine cannot start a new cycle in the slot
// before the product is used.
template <class Base>
void SlotProducer<Base>::pickProduct(int slot) {
    if (!validSlot(slot, "a pick")) return;
    if (!m_rules.pickSound.empty()) MachineSounds::playOnce(m_rules.pickSound);
    m_vmaterialimage[static_cast<size_t>(slot)]->setVisible(false);
    MachineParking::park(m_vcollision[static_cast<size_t>(slot)]);
}

template <class Base>
void SlotProducer<Base>::deliverProduct(int slot) {
    if (!validSlot(slot, "a use")) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(slot)].asMap();
    // Has to be idle before the actionMachine call at the end, which would otherwise return
    // without starting the next cycle.
    record["status"] = static_cast<int>(kIdle);
    record["waittime"] = record.at("totalwaittime").asInt();
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(false);
    picture->setTag(-1);
    panelHome(slot);
    actionMachine(slot);
}

template <class Base>
void SlotProducer<Base>::flyBackProduct(ImageView* dragged, int slot) {
    // Without the item the picture is removed.
    const Node* home = validSlot(slot, "a give-back") ? m_vmaterialimage[static_cast<size_t>(slot)] : nullptr;
    // Picture and panel are restored in the callback, not at the drop. The pick left status and
    // tag unchanged, so nothing else needs putting back.
    FlyBack::toItem(dragged, home, this, [this, slot] {
        m_vmaterialimage[static_cast<size_t>(slot)]->setVisible(true);
        panelHome(slot);
    });
}

template <class Base>
void SlotProducer<Base>::pauseSlots() {
    WholeSecondTick::pause(this, kTickKey, m_vslotdata);
}

template <class Base>
void SlotProducer<Base>::resumeSlots() {
    WholeSecondTick::resume(this, kTickKey, m_vslotdata, [this](float elapsed) { updateProcess(elapsed); });
}

template <class Base>
void SlotProducer<Base>::panelHome(int slot) {
    const size_t at = static_cast<size_t>(slot);
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
}

// The template's bodies are in this source file, so a producer on another base links only if that
// base is instantiated here too.
template class SlotProducer<engine::Node>;
template class SlotProducer<BaseMachine>;
