/*
 * Runs a station that makes one food by itself, one slot after another. initProducer builds the
 * slots from the layout and calls initData, which writes one record per slot and starts the tick;
 * the first making then needs a call of actionMachine. updateProcess counts the running slot's
 * record down and hands it to updateMaterialstatus, which shows the product and calls
 * actionMachine again. A pick only hides the product and parks its panel; a delivery empties the
 * record and asks for the next making, while a fly-back undoes the pick. m_bmaking and
 * m_nmakingindex change together and name the one slot being made.
 */
#include "level/machines/SelfRunningProducer.h"

#include <cmath>

#include <algorithm>
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/BaseMachine.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "level/machines/WholeSecondTick.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The tick is scheduled and unscheduled by this key, so both must use the same one.
const char* const kTickKey = "updateProcess";

// A slot's record goes from empty to making to finished, and back to empty on delivery. The values
// are stored as plain ints in the records, where freeSlot and updateProcess compare them.
enum Status { kEmpty = 0, kMaking = 1, kFinished = 2 };

}  // namespace

template <class Base>
SelfRunningProducer<Base>::SelfRunningProducer(ProducerRules rules) : m_rules(std::move(rules)) {}

// Gives back one reference for each list entry. The slot pictures are put in by the members'
// overrides, so those must take a reference on what they store. The bar and the shared panel are
// plain pointers and are not released.
template <class Base>
SelfRunningProducer<Base>::~SelfRunningProducer() {
    RetainedNodes::releaseAll(m_vmaterialimage, m_vcollision, m_vloadimg);
}

// Must be called after construction, not from this class's constructor, because it reaches the
// members' findSlot, which is pure virtual here. It returns true even when no layout was found.
template <class Base>
bool SelfRunningProducer<Base>::initProducer(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    // An unowned machine has its own layout, number 0; a missing layout (logged) leaves it without slots.
    Node* root = this->setUpStationByLevel(
        shopId, chapterId, equipmentId,
        [this](const EquipmentLevel& owned) {
            return StationLayout::numbered(m_rules.layout, owned.entry + 1);
        },
        level);
    m_ntime = level.owned() ? level.seconds() : -1;
    m_nnum = level.num;
    // The fixed number replaces the level's first and the limit is applied afterwards, so maxSlots
    // also cuts fixedSlots: 5 fixed with a limit of 3 gives 3.
    if (m_rules.fixedSlots > 0 && level.owned()) m_nnum = m_rules.fixedSlots;
    if (m_rules.maxSlots > 0 && m_nnum > m_rules.maxSlots) {
        Log::warn("Level", "station %d: %d slots asked, it has %d", equipmentId, m_nnum, m_rules.maxSlots);
        m_nnum = m_rules.maxSlots;
    }
    m_nmakingindex = -1;
    m_bmaking = false;
    if (root) {
        if (!m_rules.bar.empty()) m_ploadingbar = StationLayout::find<LoadingBar>(root, m_rules.bar);
        // The shared panel is looked up only without per-slot panels; otherwise m_pcollision stays
        // as it was and the per-slot lists are used.
        if (m_rules.slotCollision.empty()) m_pcollision = StationLayout::find<Panel>(root, m_rules.collision);
        for (int k = 0; k < m_rules.progressCount && !m_rules.progressPictures.empty(); ++k) {
            Node* picture =
                StationLayout::find<Node>(root, StationLayout::slotName(m_rules.progressPictures.c_str(), k));
            if (picture) RetainedNodes::append(m_vloadimg, picture);
        }
    }
    setBar(0.0);
    showProgress(0);
    // The home is noted before any pick can park the panel, since panelHome needs it to bring the
    // panel back.
    if (m_pcollision) m_collisionpos = m_pcollision->getPosition();
    // The picture is looked for before the panel, so a slot lacking its panel can leave more
    // pictures than panels; initData allows for that.
    StationLayout::findSlots(root, m_nnum, equipmentId, [this, root](int slot) {
        return findSlot(root, slot) && findSlotPanel(root, slot);
    });
    initData();
    return true;
}

// The panel and its home are appended together, which keeps m_vcollision and m_vcollisionpos at
// the same index for panelHome.
template <class Base>
bool SelfRunningProducer<Base>::findSlotPanel(Node* root, int slot) {
    if (m_rules.slotCollision.empty()) return true;
    auto* panel =
        StationLayout::find<Panel>(root, StationLayout::slotName(m_rules.slotCollision.c_str(), slot));
    if (!panel) return false;
    RetainedNodes::append(m_vcollision, static_cast<Node*>(panel));
    m_vcollisionpos.push_back(panel->getPosition());
    return true;
}

// The callers hand in whole numbers of seconds, so the rule decides the type of the stored value,
// which must match the asFloat or asInt reads in updateProcess.
template <class Base>
Variant SelfRunningProducer<Base>::waitValue(float seconds) const {
    if (m_rules.realCountdown) return Variant(seconds);
    return Variant(truncateToWhole<int>(static_cast<double>(seconds)));
}

// Rebuilds the records from scratch with all slots empty. Without a food row the wait is 0 and the
// product keeps the food's own id; with a row and handsOnNextStage but no "upid" the id becomes
// -1.
template <class Base>
void SelfRunningProducer<Base>::initData() {
    int wait = 0;
    m_njumpid = m_rules.foodId;
    if (const VariantMap* food =
            DataManager::shareDataManager()->getFoodData(this->m_nshopid, m_rules.foodId)) {
        auto wt = food->find("wt");
        if (wt != food->end()) wait = WholeSecondTick::stageWait(wt->second.asInt(), m_ntime);
        if (m_rules.handsOnNextStage) {
            auto upid = food->find("upid");
            m_njumpid = upid == food->end() ? -1 : upid->second.asInt();
        }
    }
    m_vslotdata.clear();
    // Slots whose layout part is missing have no record, so the records and the pictures keep step.
    const size_t slots =
        std::min(m_vmaterialimage.size(),
                 m_rules.slotCollision.empty() ? m_vmaterialimage.size() : m_vcollision.size());
    for (size_t slot = 0; slot < slots; ++slot) {
        VariantMap record{{"index", static_cast<int>(slot)},
                          {"materialid", m_rules.foodId},
                          {"totalwaittime", waitValue(static_cast<float>(wait))},
                          {"waittime", waitValue(static_cast<float>(wait))},
                          {"status", static_cast<int>(kEmpty)},
                          {"audioid", -1}};
        if (m_rules.handsOnNextStage) record["jumpid"] = m_njumpid;
        m_vslotdata.emplace_back(std::move(record));
    }
    // It ticks from now on, and does nothing until a making starts.
    startTick();
}

template <class Base>
void SelfRunningProducer<Base>::startTick() {
    this->schedule([this](float elapsed) { updateProcess(elapsed); }, m_rules.tick, kTickKey);
}

// Finished slots are passed over even while their product is being dragged, because a pick leaves
// the status alone. With slots finished, empty, empty the answer is 1.
template <class Base>
int SelfRunningProducer<Base>::freeSlot() const {
    if (m_bmaking) return -1;
    for (size_t slot = 0; slot < m_vslotdata.size(); ++slot)
        if (m_vslotdata[slot].asMap().at("status").asInt() == kEmpty) return static_cast<int>(slot);
    return -1;
}

template <class Base>
bool SelfRunningProducer<Base>::standsAtQuickKey() const {
    return !m_rules.quickKey.empty() && GlobalData::shareGlobalData()->isGuideEvent(m_rules.quickKey);
}

// Can be called at any time: unowned, busy, full or without a food row it does nothing. These
// checks come before the loop sound starts, so a refused call leaves no sound running.
template <class Base>
void SelfRunningProducer<Base>::actionMachine() {
    if (this->m_nmateriallv < 0 || m_bmaking) return;
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(this->m_nshopid, m_rules.foodId);
    if (!food) return;
    const int slot = freeSlot();
    if (slot < 0) return;
    auto wt = food->find("wt");
    if (wt == food->end()) {
        // Nothing to make here: the food goes on to its next stage's station.
        StationFood::postFoodJump(m_rules.foodId);
        return;
    }
    const int wait = WholeSecondTick::makingWait(wt->second.asInt(), m_ntime, standsAtQuickKey());
    const int audioId = MachineSounds::startLoop(m_rules.makingLoop);
    VariantMap& record = m_vslotdata[static_cast<size_t>(slot)].asMap();
    // Only the remaining wait is set here. "totalwaittime" keeps the value from initData, and
    // progress is measured against it even when the quick key shortens the wait.
    record["status"] = static_cast<int>(kMaking);
    record["waittime"] = waitValue(static_cast<float>(wait));
    record["audioid"] = audioId;
    m_bmaking = true;
    m_nmakingindex = slot;
    showWorking(true);
}

// With total 10 and left 4 this gives (10 - 4) * 100 / 10 = 60. The zero check keeps the division
// from running on a making of no length.
template <class Base>
double SelfRunningProducer<Base>::percentMade(int total, int left, bool noWaitFull) {
    if (noWaitFull && total <= 0) return 100.0;
    if (total == 0) return 0.0;
    return (static_cast<double>(total) - left) * 100.0 / total;
}

// Adding elapsed puts the pictures one tick ahead. With total 8, count 4 and a tick of 1, left 5
// gives (8 - 5 + 1) / 8 * 4 = 2, and left 1 already gives 4. So the full row is seen for a tick
// before the finish hides it again.
template <class Base>
int SelfRunningProducer<Base>::picturesMade(float total, float left, float elapsed, int count) {
    if (total <= 0.0f) return count;
    const float made = std::floor((total - left + elapsed) / total * static_cast<float>(count));
    if (made <= 0.0f) return 0;
    return made >= static_cast<float>(count) ? count : truncateToWhole<int>(static_cast<double>(made));
}

// Counts down the one slot being made and finishes it on the tick that uses up its wait. An idle
// machine returns at once, so the tick can keep running between makings.
template <class Base>
void SelfRunningProducer<Base>::updateProcess(float elapsed) {
    if (!m_bmaking || m_nmakingindex < 0) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(m_nmakingindex)].asMap();
    if (record.at("status").asInt() != kMaking) return;
    if (m_rules.realCountdown) {
        // With a tick of 0.25 a wait of 1 goes 0.75, 0.5, 0.25, 0 and finishes on the fourth tick.
        const float left = record.at("waittime").asFloat() - elapsed;
        record["waittime"] = left;
        showProgress(
            picturesMade(record.at("totalwaittime").asFloat(), left, elapsed, m_rules.progressCount));
        if (left > 0.0f) return;
        MachineSounds::playOnce(m_rules.ripeSound);
        MachineSounds::stop(record.at("audioid").asInt());
        updateMaterialstatus(m_nmakingindex);
        return;
    }
    const int wait =
        WholeSecondTick::countDown(record.at("waittime").asInt(), WholeSecondTick::secondsIn(elapsed));
    record["waittime"] = wait;
    setBar(percentMade(record.at("totalwaittime").asInt(), wait, m_rules.noWaitShowsFull));
    if (wait >= 1) return;
    MachineSounds::playOnce(m_rules.ripeSound);
    // The loop is stopped before the finish, because updateMaterialstatus overwrites "audioid"
    // with -1 and the id would be lost.
    MachineSounds::stop(record.at("audioid").asInt());
    updateMaterialstatus(m_nmakingindex);
}

// The slot is marked finished and m_bmaking cleared before actionMachine runs; otherwise it would
// refuse to start, or freeSlot would not see the true state. The bar and the working look are
// reset first too, so they don't wipe out what the next making shows.
template <class Base>
void SelfRunningProducer<Base>::updateMaterialstatus(int slot) {
    if (!validSlot(slot, "a finish")) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(slot)].asMap();
    record["status"] = static_cast<int>(kFinished);
    record["audioid"] = -1;
    setBar(0.0);
    showProgress(0);
    showProduct(slot);
    if (!m_rules.placedSound.empty()) MachineSounds::playOnce(m_rules.placedSound);
    m_nmakingindex = -1;
    m_bmaking = false;
    showWorking(false);
    actionMachine();
}

// The record stays finished during the drag, so no making can take the slot before the product is
// delivered or flies back.
template <class Base>
void SelfRunningProducer<Base>::pickProduct(int slot) {
    if (!validSlot(slot, "a pick")) return;
    if (!m_rules.pickSound.empty()) MachineSounds::playOnce(m_rules.pickSound);
    m_vmaterialimage[static_cast<size_t>(slot)]->setVisible(false);
    if (m_rules.slotCollision.empty()) {
        if (m_pcollision) MachineParking::park(m_pcollision);
    } else if (static_cast<size_t>(slot) < m_vcollision.size()) {
        MachineParking::park(m_vcollision[static_cast<size_t>(slot)]);
    }
}

// If another slot is being made, actionMachine returns at once and this slot waits, empty, until
// that making finishes.
template <class Base>
void SelfRunningProducer<Base>::deliverProduct(int slot) {
    if (!validSlot(slot, "a use")) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(slot)].asMap();
    record["status"] = static_cast<int>(kEmpty);
    // The next making starts from the whole seconds of the wait.
    record["waittime"] = waitValue(std::trunc(record.at("totalwaittime").asFloat()));
    showEmpty(slot);
    panelHome(slot);
    actionMachine();
}

// The pick changed no record, so bringing back the picture and the panel is enough. Both happen in
// the callback, not here, so the slot stays untouchable meanwhile.
template <class Base>
void SelfRunningProducer<Base>::flyBackProduct(ImageView* dragged, int slot) {
    // Without the item the picture is removed.
    const Node* home = validSlot(slot, "a give-back") ? m_vmaterialimage[static_cast<size_t>(slot)] : nullptr;
    FlyBack::toItem(dragged, home, this, [this, slot] {
        m_vmaterialimage[static_cast<size_t>(slot)]->setVisible(true);
        panelHome(slot);
    });
}

// Without the tick no wait counts down; the records keep their remaining waits, and resumeProducer
// goes on from them.
template <class Base>
void SelfRunningProducer<Base>::pauseProducer() {
    this->unschedule(kTickKey);
    MachineSounds::pauseEach(m_vslotdata);
}

template <class Base>
void SelfRunningProducer<Base>::resumeProducer() {
    startTick();
    MachineSounds::resumeEach(m_vslotdata);
}

template <class Base>
void SelfRunningProducer<Base>::setBar(double percent) {
    if (m_ploadingbar) m_ploadingbar->setPercent(static_cast<float>(percent));
}

// Shows the first pictures and hides the rest: 2 of 4 leaves the last two hidden, 0 hides them
// all.
template <class Base>
void SelfRunningProducer<Base>::showProgress(int shown) {
    for (size_t k = 0; k < m_vloadimg.size(); ++k) m_vloadimg[k]->setVisible(static_cast<int>(k) < shown);
}

// Undoes the parking of pickProduct and must choose between shared and per-slot panels by the same
// rule.
template <class Base>
void SelfRunningProducer<Base>::panelHome(int slot) {
    if (m_rules.slotCollision.empty()) {
        if (m_pcollision) MachineParking::goHome(m_pcollision, m_collisionpos);
        return;
    }
    const size_t at = static_cast<size_t>(slot);
    if (at < m_vcollision.size()) MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
}

// The template's members are defined in this file, so a producer on another base needs its own
// line here to link.
template class SelfRunningProducer<engine::Node>;
template class SelfRunningProducer<BaseMachine>;
