/*
 * Runs an oven whose slots bake foods over time and either turn them into their next stage or send
 * them on to another station. addFood fills a slot and adds a record to m_vslotdata; updateProcess
 * counts the records down on a whole-second tick and ends a stage through stopWorking, then
 * finishInPlace or clearSlot. A pick has two halves: takeFood just hides the food, after which
 * emptySlot makes the removal final or flyBack undoes it. The node lists are indexed by slot,
 * whereas the records stand in order of arrival.
 */
#include "level/machines/BakingOven.h"

#include "data/ConfigValue.h"
#include "engine/actions/Actions.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/BaseMachine.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "level/machines/WholeSecondTick.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// Start, pause and resume must use this same key to reach the same scheduled tick.
const char* const kTickKey = "updateProcess";
// The glow breathes between these opacities, half a second each way.
constexpr uint8_t kGlowHigh = 255;
constexpr uint8_t kGlowLow = 50;
constexpr float kGlowHalfBeat = 0.5f;

// The countdown handles just kBaking records; a kFinished one rests in its slot until the food is
// taken.
enum Status { kBaking = 1, kFinished = 2 };

// The reset comes first so that a system stopped by hideParticles emits again from its beginning.
void showParticles(ParticleSystem* particles) {
    particles->resetSystem();
    particles->setVisible(true);
}

void hideParticles(ParticleSystem* particles) {
    particles->stopSystem();
    particles->setVisible(false);
}

}  // namespace

template <class Base>
BakingOven<Base>::BakingOven(OvenRules rules) : m_rules(std::move(rules)) {}

template <class Base>
BakingOven<Base>::~BakingOven() {
    // A node list newly filled through RetainedNodes::append has to be added here as well.
    RetainedNodes::releaseAll(m_vmaterialimage, m_vcollision, m_vlightimage, m_vbakelight, m_veffectnode,
                              m_vparticle, m_vcoverimage, m_vcoveropen);
}

template <class Base>
std::string BakingOven<Base>::withShop(const std::string& format) const {
    return StationLayout::numbered(format, this->m_nshopid);
}

template <class Base>
bool BakingOven<Base>::initOven(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    // An unowned machine has its own layout, number 0; a missing layout (logged) leaves it without slots.
    Node* root = this->setUpStationByLevel(
        shopId, chapterId, equipmentId,
        [this](const EquipmentLevel& owned) {
            // Entries count from 0 and layout 0 belongs to the unowned machine, so entry 0 uses
            // layout 1.
            return StationLayout::numbered(m_rules.layout, owned.entry + 1);
        },
        level);
    // -1 stands for an unowned machine, which has no baking time of its own.
    m_ntime = level.owned() ? level.seconds() : -1;
    m_nnum = level.num;
    // Records refer to slots by number, so old ones must not survive into a newly built set of
    // slots.
    m_vslotdata.clear();
    StationLayout::findSlots(root, m_nnum, equipmentId,
                             [this, root](int slot) { return findSlot(root, slot); });
    WholeSecondTick::start(this, kTickKey, [this](float elapsed) { updateProcess(elapsed); });
    return true;
}

// Nothing is appended until the required nodes have been checked. A rejected slot thus leaves no
// partial entry, and the lists of pictures, collisions, lights, particles, covers and positions
// stay equally long.
template <class Base>
bool BakingOven<Base>::findSlot(Node* root, int slot) {
    bool complete = true;
    auto* picture = StationLayout::findSlotNode<ImageView>(root, m_rules.picture, slot, complete);
    auto* collision = StationLayout::findSlotNode<Panel>(root, m_rules.collision, slot, complete);
    auto* light = StationLayout::findSlotNode<ImageView>(root, m_rules.light, slot, complete);
    auto* glow = StationLayout::findSlotNode<ImageView>(root, m_rules.glow, slot, complete);
    auto* effect = StationLayout::findSlotNode<Node>(root, m_rules.effect, slot, complete);
    auto* particle = StationLayout::findSlotNode<ParticleSystem>(root, m_rules.particle, slot, complete);
    auto* cover = StationLayout::findSlotNode<ImageView>(root, m_rules.cover, slot, complete);
    auto* coverOpen = StationLayout::findSlotNode<ImageView>(root, m_rules.coverOpen, slot, complete);
    // Glow, effect and open cover may be absent without failing the slot, which is why their lists
    // are read through entryOf and tested for null later.
    if (!complete || !picture || !collision || !light || !particle || !cover) return false;

    // Tag -1 marks the slot as free; a food's id replaces it in addFood.
    picture->setTag(-1);
    picture->setVisible(false);
    light->loadTexture(withShop(m_rules.idleLight));
    hideParticles(particle);
    cover->setVisible(false);
    RetainedNodes::append(m_vmaterialimage, picture);
    RetainedNodes::append(m_vcollision, static_cast<Node*>(collision));
    RetainedNodes::append(m_vlightimage, light);
    RetainedNodes::append(m_vparticle, particle);
    RetainedNodes::append(m_vcoverimage, cover);
    if (glow) {
        glow->setVisible(false);
        RetainedNodes::append(m_vbakelight, glow);
    }
    if (effect) {
        effect->setVisible(false);
        RetainedNodes::append(m_veffectnode, effect);
    }
    if (coverOpen) {
        coverOpen->setVisible(true);
        RetainedNodes::append(m_vcoveropen, coverOpen);
    }
    // Taken before any parking moves the panel, this is the position that goHome later restores.
    m_vcollisionpos.push_back(collision->getPosition());
    return true;
}

template <class Base>
int BakingOven<Base>::freeSlot() const {
    return this->firstFree(m_vmaterialimage);
}

// Translates a slot number into a record position, or -1 if the slot has no record. The two
// differ: with slots 0 and 1 baking, emptying slot 0 and filling it again leaves slot 1 at
// position 0 and slot 0 at position 1.
template <class Base>
int BakingOven<Base>::getholdDataIndex(int slot) const {
    for (size_t i = 0; i < m_vslotdata.size(); ++i)
        if (m_vslotdata[i].asMap().at("index").asInt() == slot) return static_cast<int>(i);
    return -1;
}

// Without a quick key in the rules the answer is false and the guide is not consulted.
template <class Base>
bool BakingOven<Base>::standsAtQuickKey() const {
    return !m_rules.quickKey.empty() && GlobalData::shareGlobalData()->isGuideEvent(m_rules.quickKey);
}

// Returns false with the picture untouched when the food has no "img" list or no entry for its
// ingredient level. Callers carry on in that case, because baking does not depend on the picture.
template <class Base>
bool BakingOven<Base>::showFoodPicture(int slot, int foodId, const VariantMap& row, bool unifySize) {
    auto entries = row.find("img");
    if (entries == row.end()) return false;
    const int level = FoodPicture::ingredientLevel(this->m_nshopid, foodId);
    const VariantMap* entry = FoodPicture::entryAt(entries->second.asList(), level);
    if (!entry) return false;
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    if (unifySize) picture->setUnifySizeEnabled(true);
    FoodPicture::show(picture, this->m_nshopid, *entry);
    return true;
}

template <class Base>
void BakingOven<Base>::addFood(int shopId, int foodId) {
    // A negative material level makes the oven ignore deliveries.
    if (this->m_nmateriallv < 0) return;
    const VariantMap* row = StationFood::accept(shopId, foodId, this->m_nshopid, this->m_nequipmentid);
    if (!row) return;
    const int slot = freeSlot();
    if (slot < 0) return;
    auto wt = row->find("wt");
    if (wt == row->end()) {
        // Nothing to wait for here: the food goes straight on, but only through a free slot.
        StationFood::postFoodJump(foodId);
        return;
    }
    const int wait = WholeSecondTick::makingWait(wt->second.asInt(), m_ntime, standsAtQuickKey());

    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    // The slot's previous picture is hidden, and it stays hidden if no new one could be chosen, so
    // an old food is not shown under a new tag.
    const bool pictureSet = showFoodPicture(slot, foodId, *row, true);
    if (pictureSet) picture->setVisible(true);
    // The tag is what occupies the slot, also when no picture could be chosen.
    picture->setTag(foodId);
    startWorking(slot, pictureSet);
    const int audioId = MachineSounds::startLoop(m_rules.workingLoop);
    // Both waits start equal; updateProcess lowers just "waittime", so "totalwaittime" keeps the
    // full length of the stage. "audioid" is kept so the working loop can be stopped for this one
    // slot.
    m_vslotdata.emplace_back(VariantMap{{"index", slot},
                                        {"status", static_cast<int>(kBaking)},
                                        {"materialid", foodId},
                                        {"totalwaittime", wait},
                                        {"waittime", wait},
                                        {"audioid", audioId}});
}

template <class Base>
void BakingOven<Base>::startWorking(int slot, bool pictureSet) {
    m_vlightimage[static_cast<size_t>(slot)]->loadTexture(withShop(m_rules.workingLight));
    if (ImageView* glow = RetainedNodes::entryOf(m_vbakelight, slot)) {
        glow->setVisible(true);
        glow->setOpacity(kGlowHigh);
        // One cycle takes a second, from 255 down to 50 and back. It repeats without end, so
        // stopWorking has to stop it explicitly.
        glow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(kGlowHalfBeat, kGlowLow),
                                                               FadeTo::create(kGlowHalfBeat, kGlowHigh))));
    }
    // With coverOnlyWithPicture set, a slot without a picture stays uncovered; otherwise the cover
    // closes regardless.
    if (pictureSet || !m_rules.coverOnlyWithPicture)
        m_vcoverimage[static_cast<size_t>(slot)]->setVisible(true);
    if (ImageView* open = RetainedNodes::entryOf(m_vcoveropen, slot)) open->setVisible(false);
    if (Node* effect = RetainedNodes::entryOf(m_veffectnode, slot)) {
        effect->setVisible(true);
        if (ActionTimeline* timeline = LayoutLoader::createTimeline(m_rules.effectTimeline)) {
            // The timeline is attached to the node before it plays, and it loops until stopWorking
            // stops the node's actions.
            effect->runAction(timeline);
            timeline->play(m_rules.effectAnimation, true);
        }
    }
}

// Undoes the look set by startWorking and shows the particles of a ripe food. The sound loop is
// not its business: updateProcess stops that separately.
template <class Base>
void BakingOven<Base>::stopWorking(int slot) {
    m_vlightimage[static_cast<size_t>(slot)]->loadTexture(withShop(m_rules.idleLight));
    if (ImageView* glow = RetainedNodes::entryOf(m_vbakelight, slot)) {
        glow->stopAllActions();
        // The fade may be stopped at any point down to 50, so full opacity is put back.
        glow->setOpacity(kGlowHigh);
        glow->setVisible(false);
    }
    if (Node* effect = RetainedNodes::entryOf(m_veffectnode, slot)) {
        effect->setVisible(false);
        effect->stopAllActions();
    }
    // Without coverOpensAtEnd the cover remains closed here, and the code that follows the stage's
    // end decides about it.
    if (m_rules.coverOpensAtEnd) {
        m_vcoverimage[static_cast<size_t>(slot)]->setVisible(false);
        if (ImageView* open = RetainedNodes::entryOf(m_vcoveropen, slot)) open->setVisible(true);
    }
    showParticles(m_vparticle[static_cast<size_t>(slot)]);
}

// When a wait runs out, the food's "upid" names its next stage. Say food 101 leads to 102: if both
// have the same "did", the slot now holds 102; if they differ, the slot is cleared and food 101,
// not 102, is posted as the one that jumps.
template <class Base>
void BakingOven<Base>::updateProcess(float elapsed) {
    const int seconds = WholeSecondTick::secondsIn(elapsed);
    for (size_t i = 0; i < m_vslotdata.size(); ++i) {
        VariantMap& record = m_vslotdata[i].asMap();
        if (record.at("status").asInt() != kBaking) continue;
        const int wait = WholeSecondTick::countDown(record.at("waittime").asInt(), seconds);
        record["waittime"] = wait;
        if (wait > 0) continue;

        // Slot, sound and food are copied out because erasing the record below invalidates the
        // reference to it.
        const int slot = record.at("index").asInt();
        const int audioId = record.at("audioid").asInt();
        const int foodId = record.at("materialid").asInt();
        const VariantMap& food = StationFood::require(this->m_nshopid, foodId);
        auto next = food.find("upid");
        // A last stage bakes on, its wait falling below zero.
        if (next == food.end()) continue;
        const int nextId = next->second.asInt();
        MachineSounds::playOnce(m_rules.ripeSound);
        MachineSounds::stop(audioId);
        stopWorking(slot);
        // The "did" values of the two stages are compared to tell whether the next stage still
        // belongs to this station.
        const int nextStation =
            ConfigValue::require(StationFood::require(this->m_nshopid, nextId), "did", "food").asInt();
        if (nextStation == ConfigValue::require(food, "did", "food").asInt()) {
            finishInPlace(static_cast<int>(i), nextId);
            continue;
        }
        // Erasing shifts the later records down by one, so the loop index is no longer valid for
        // them and the method returns after this branch.
        m_vslotdata.erase(m_vslotdata.begin() + static_cast<std::ptrdiff_t>(i));
        // The food has left: its slot is free for the next one at once, and looks it.
        clearSlot(slot);
        // Neither clearSlot nor, without coverOpensAtEnd, stopWorking hides the cover, so it is
        // done here for a food that has left.
        m_vcoverimage[static_cast<size_t>(slot)]->setVisible(false);
        // Posted once the machine is consistent again: the listener may send foods to stations right away.
        StationFood::postFoodJump(foodId);
        // The records after it count on the next tick.
        return;
    }
}

// Frees the slot by resetting the tag and brings a parked collision panel home. The record is not
// touched; callers erase it themselves, before calling this.
template <class Base>
void BakingOven<Base>::clearSlot(int slot) {
    const size_t at = static_cast<size_t>(slot);
    m_vmaterialimage[at]->setVisible(false);
    m_vmaterialimage[at]->setTag(-1);
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    hideParticles(m_vparticle[at]);
}

// Expects a position in m_vslotdata, not a slot number; the slot is read from the record.
template <class Base>
void BakingOven<Base>::finishInPlace(int recordPos, int nextFoodId) {
    if (!this->holdsItem(recordPos, m_vslotdata.size(), "a stage change")) return;
    VariantMap& record = m_vslotdata[static_cast<size_t>(recordPos)].asMap();
    const int slot = record.at("index").asInt();
    // From here on updateProcess skips the record, so the stage change happens once.
    record["status"] = static_cast<int>(kFinished);
    const VariantMap& next = StationFood::require(this->m_nshopid, nextFoodId);
    ConfigValue::require(next, "did", "food");
    auto wt = next.find("wt");
    // A next stage without "wt" gets a wait of 0.
    const int wait = wt == next.end() ? 0 : WholeSecondTick::stageWait(wt->second.asInt(), m_ntime);
    const bool pictureSet = showFoodPicture(slot, nextFoodId, next, m_rules.unifySizeAtStage);
    // The record names the next stage: so does the tag, whatever picture the slot could show.
    m_vmaterialimage[static_cast<size_t>(slot)]->setTag(nextFoodId);
    if (pictureSet && m_rules.stageHidesCover) m_vcoverimage[static_cast<size_t>(slot)]->setVisible(false);
    record["materialid"] = nextFoodId;
    record["totalwaittime"] = wait;
    record["waittime"] = wait;
    // The loop was stopped before this call. Clearing the id keeps emptySlot from stopping that
    // old id a second time.
    record["audioid"] = -1;
    finishGuideStep();
}

template <class Base>
void BakingOven<Base>::finishGuideStep() {
    // The first test reads a character, so finishStep.at must point to a string; an empty one
    // means there is no guide step to report.
    if (*m_rules.finishStep.at && GlobalData::shareGlobalData()->isGuideEvent(m_rules.finishStep.at))
        StationGuide::post(m_rules.finishStep.posts);
}

// Tag and record stay as they are while the food is carried, so the slot still counts as occupied
// and flyBack has something to restore.
template <class Base>
void BakingOven<Base>::takeFood(int slot) {
    if (!validSlot(slot, "a pick")) return;
    const size_t at = static_cast<size_t>(slot);
    m_vmaterialimage[at]->setVisible(false);
    MachineParking::park(m_vcollision[at]);
    hideParticles(m_vparticle[at]);
}

// Makes a removal final, whether or not takeFood hid the food before. A slot without a record is
// still cleared.
template <class Base>
void BakingOven<Base>::emptySlot(int slot) {
    if (!validSlot(slot, "a use")) return;
    const int record = getholdDataIndex(slot);
    if (record >= 0) {
        // A food taken while it still works leaves no sound behind.
        MachineSounds::stop(m_vslotdata[static_cast<size_t>(record)].asMap().at("audioid").asInt());
        m_vslotdata.erase(m_vslotdata.begin() + record);
    }
    clearSlot(slot);
}

template <class Base>
void BakingOven<Base>::flyBack(ImageView* dragged, int slot) {
    // Without the item the picture is removed.
    const Node* home = validSlot(slot, "a give-back") ? m_vmaterialimage[static_cast<size_t>(slot)] : nullptr;
    // Only the look and the collision panel need restoring, since the tag and the record were kept
    // during the drag. The slot is captured by value because the callback may run after this
    // method has returned.
    FlyBack::toItem(dragged, home, this, [this, slot] {
        const size_t at = static_cast<size_t>(slot);
        m_vmaterialimage[at]->setVisible(true);
        MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
        showParticles(m_vparticle[at]);
    });
}

template <class Base>
void BakingOven<Base>::pauseOven() {
    // The records are passed along with the tick key, and resumeOven must hand over the same list.
    WholeSecondTick::pause(this, kTickKey, m_vslotdata);
}

template <class Base>
void BakingOven<Base>::resumeOven() {
    WholeSecondTick::resume(this, kTickKey, m_vslotdata, [this](float elapsed) { updateProcess(elapsed); });
}

// The member templates are defined in this source file, so each base used elsewhere needs its
// instantiation here; another base would fail at link time.
template class BakingOven<engine::Node>;
template class BakingOven<BaseMachine>;
