/*
 * Runs a pan whose slots each cook one food through timed stages, with the visuals delegated to a
 * look class and the variations taken from rules. Set-up reads the times and slot count, gathers
 * the slot nodes and starts a repeating tick; it must succeed before food is added. Each food
 * taken gets a record in m_vmeatdata, and the tick counts its wait down, then either changes its
 * stage in place or clears the slot and posts the food onward. Records are addressed by position,
 * which shifts when an earlier one leaves and is not the slot number; the slot is stored inside
 * the record. A drag freezes its record through m_ndragmeat until the food is removed or has flown
 * back.
 */
#include "level/machines/CookingPan.h"

#include <algorithm>
#include <type_traits>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

// Scheduling and unscheduling must use the same key, or pausePan would leave the tick running.
const char* const kTickKey = "updateProcess";
// Seconds between ticks. The countdown subtracts the elapsed time it is handed, not this constant,
// so changing it alters how finely waits are measured, not how long they are set to last.
constexpr float kTickInterval = 0.1f;
// While the tutorial waits on a pan, each of its stages takes this long.
constexpr float kGuideWait = 1.0f;

// Kept as an int in each record. The order matters: a stage change may add one to the old status,
// and the tick compares with >= kBurnt.
enum Status { kCooking = 0, kCooked = 1, kBurnt = 2 };

// Shown (and started) or hidden (and stopped) only on a change, so a call every tick restarts nothing.
void showParticle(ParticleSystem* particle, bool shown) {
    if (particle->isVisible() == shown) return;
    particle->setVisible(shown);
    if (shown)
        particle->resetSystem();
    else
        particle->stopSystem();
}

// Scale lists may be shorter than the slot count: with {0.8}, slot 0 gets 0.8 and slot 1 gets 1.0,
// which leaves its size alone.
float factorAt(const std::vector<float>& factors, int slot) {
    return static_cast<size_t>(slot) < factors.size() ? factors[static_cast<size_t>(slot)] : 1.0f;
}

// A wait shortened below nothing (a negative total) still shows within the bar.
// A panel of the layout; no name: the layout's root, below which its nodes are found.
Node* panelOf(Node* root, const std::string& name) {
    // A null result means a named panel was not found, which makes findSlotNodes fail.
    return name.empty() ? root : StationLayout::find<Node>(root, name);
}

// Looks that show a food handed over with a list as a node of its own.
template <class L, class = void>
struct ShowsFoods : std::false_type {};
// Chosen only when L has a member showFoods whose address can be taken. The calls sit under if
// constexpr, so a look without that member still compiles.
template <class L>
struct ShowsFoods<L, std::void_t<decltype(&L::showFoods)>> : std::true_type {};

// A pan without bars shows no progress.
void percentTo(LoadingBar* bar, float percent) {
    if (bar) bar->setPercent(percent);
}

// The share of the wait already served: total 5 with 2 left gives 60. A zero total returns early
// to avoid dividing by zero. A negative total, such as -3 with its remainder stored as 0, gives
// 100.
float percentOf(float total, float left) {
    if (total == 0.0f) return 0.0f;
    return std::clamp(static_cast<float>((static_cast<double>(total) - left) * 100.0 / total), 0.0f, 100.0f);
}

}  // namespace

// Looks and rules are only stored here; no node exists for the pan until initPan has run.
template <class Look>
CookingPanOf<Look>::CookingPanOf(PanRules rules, Look look)
    : m_look(std::move(look)), m_rules(std::move(rules)) {}

template <class Look>
CookingPanOf<Look>::~CookingPanOf() {
    // Balances the RetainedNodes::append calls of findSlotNodes and addFood. Entries of the two
    // operate lists that left earlier were already taken out by eraseRecord.
    RetainedNodes::releaseAll(m_vloadingbar, m_vcollisionpanel, m_vsmoke, m_vlockimg, m_voperateimg,
                              m_voperatepanel);
}

// False means the pan is not usable: no tick has been scheduled. The slot count must be stored
// before findSlotNodes, which reads it and may lower it.
template <class Look>
bool CookingPanOf<Look>::initPan(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    // A pan heated by a companion reads only its slot count from its own level, or its "time" as well.
    Node* root = setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level,
                              m_rules.timeEquipment == 0 || m_rules.ownTime ? EquipmentLevel::Keys::TimeAndNum
                                                                            : EquipmentLevel::Keys::Num);
    // Leaves before any slot node is looked up, so a pan that is not owned keeps empty slot lists.
    if (m_rules.absentWhenNotOwned && !level.owned()) return false;
    m_ftime = m_rules.wholeTime && level.owned() ? static_cast<float>(level.seconds()) : level.time;
    m_nslotnum = level.num;
    PanLookContext context{shopId, level.level};
    int openSlots = m_nslotnum;
    // When a companion heats the pan, its time replaces the one read above. If the companion is
    // not owned, the time stays as read and the slots start closed.
    if (m_rules.timeEquipment != 0) {
        const EquipmentLevel heat =
            EquipmentLevel::read(shopId, m_rules.timeEquipment, EquipmentLevel::Keys::Time);
        context.panLevel = heat.level;
        if (heat.owned())
            m_ftime = m_rules.wholeTime ? static_cast<float>(heat.seconds()) : heat.time;
        else
            openSlots = 0;  // nothing heats the slots
    }
    m_ndragmeat = -1;
    if (!findSlotNodes(root, context, openSlots)) return false;
    m_vmeatdata.clear();
    m_bpause = false;
    scheduleTick();
    return true;
}

// Fills the per-slot lists in slot order, so that a slot number indexes them directly. On a
// missing node it stops with false, and the entries gathered so far stay until the destructor
// releases them.
template <class Look>
bool CookingPanOf<Look>::findSlotNodes(Node* root, const PanLookContext& context, int openSlots) {
    if (!root) return false;
    const PanNodeNames& names = m_rules.names;
    Node* bars = panelOf(root, names.barPanel);
    Node* panels = panelOf(root, names.collisionPanel);
    Node* smokes = panelOf(root, names.smokePanel);
    Node* locks = m_rules.locks ? panelOf(root, names.lockPanel) : nullptr;
    if (!bars || !panels || !smokes || (m_rules.locks && !locks)) return false;
    m_pcollisionpanel = panels;
    int slots = m_rules.slots;
    if (m_rules.slotsFromNum) {
        slots = std::max(m_nslotnum, 0);
        // A "num" past the layout's slots uses the slots it has.
        for (int slot = 0; slot < slots; ++slot) {
            // Checked before the main loop, since a missing panel there would fail the whole
            // set-up. With a count of 5 and panels for 3, both slots and m_nslotnum become 3.
            if (!StationLayout::has(panels, StationLayout::slotName("Collision_Panel%d", slot))) {
                Log::warn("Level", "pan %d: its level's %d slots, of which its layout holds %d",
                          m_nequipmentid, slots, slot);
                slots = slot;
                m_nslotnum = slot;
                break;
            }
        }
    }
    for (int slot = 0; slot < slots; ++slot) {
        auto* bar = names.bar.empty() ? nullptr
                                      : StationLayout::find<LoadingBar>(
                                            bars, StationLayout::slotName(names.bar.c_str(), slot));
        auto* panel = StationLayout::find<Panel>(panels, StationLayout::slotName("Collision_Panel%d", slot));
        auto* smoke = names.smoke.empty() ? nullptr
                                          : StationLayout::find<ParticleSystem>(
                                                smokes, StationLayout::slotName(names.smoke.c_str(), slot));
        auto* lock =
            locks ? StationLayout::find<ImageView>(locks, StationLayout::slotName(names.lock.c_str(), slot))
                  : nullptr;
        // A node is required only if the rules name it. Bars and smoke without a name leave their
        // lists empty, and the later code accepts a null entry for them.
        if ((!bar && !names.bar.empty()) || !panel || (!smoke && !names.smoke.empty()) || (locks && !lock) ||
            !m_look.build(root, slot, context))
            return false;
        if (auto* sprite = bar ? dynamic_cast<Sprite*>(bar->getVirtualRenderer()) : nullptr) {
            if (Texture2D* texture = sprite->getTexture()) {
                if (m_rules.smoothBars)
                    texture->setAntiAliasTexParameters();
                else
                    texture->setAliasTexParameters();
            }
        }
        if (bar) RetainedNodes::append(m_vloadingbar, bar);
        RetainedNodes::append(m_vcollisionpanel, panel);
        if (smoke) RetainedNodes::append(m_vsmoke, smoke);
        if (lock) RetainedNodes::append(m_vlockimg, lock);
        // A look that gives each food its node when it arrives has none yet: it stands at the anchor.
        Food* food = m_look.food(slot);
        // The home position that resetSlot and the flight back return the food to, recorded before
        // anything can move it.
        m_vmeatpos.push_back(food ? food->getPosition() : Vec2());
        m_vcollisionpos.push_back(panel->getPosition());
        hideEffects(slot);
        // Runs after hideEffects, so the loop starts on a hidden node. From then on showFryEffect
        // only switches its visibility and the animation is never restarted.
        if (m_rules.fryEffectFromSetUp)
            if (Node* effect = m_look.fryEffect(slot)) startFryTimeline(effect);
        if (bar) {
            bar->setPercent(0.0f);
            bar->setVisible(m_rules.barsOnClosedSlots || slot < openSlots);
        }
        // The tag, not the visibility, marks a slot as occupied, so a new slot has to start at -1
        // to be found free.
        if (food) {
            food->setVisible(false);
            food->setTag(-1);
        }
        // With three slots and two open, only the third lock shows. The lock's visibility is also
        // what getfreefrypanindex reads to tell whether a slot may be used.
        if (lock) lock->setVisible(slot >= openSlots);
        if (slot < openSlots) {
            m_look.open(slot);
        }
    }
    return true;
}

template <class Look>
void CookingPanOf<Look>::scheduleTick() {
    schedule([this](float dt) { updateProcess(dt); }, kTickInterval, kTickKey);
}

template <class Look>
int CookingPanOf<Look>::getfreefrypanindex() const {
    // Takes the lowest usable slot. With locks the answer follows the lock pictures as they are
    // now; without them it follows m_nslotnum.
    for (int slot = 0; slot < static_cast<int>(m_vcollisionpanel.size()); ++slot) {
        const bool usable = m_rules.locks ? !m_vlockimg[slot]->isVisible() : slot < m_nslotnum;
        if (usable && !holdsFood(slot)) return slot;
    }
    return -1;
}

template <class Look>
bool CookingPanOf<Look>::holdsFood(int slot) const {
    // A look may hide a dragged food: the tag tells.
    const Food* food = m_look.food(slot);
    return food && food->getTag() != -1;
}

// True means the food was taken or passed straight on; false leaves it with the caller. The checks
// that can refuse it come before the slot is changed, apart from the look failing to supply a
// node.
template <class Look>
bool CookingPanOf<Look>::addFood(int shopId, int foodId, const VariantList* foods) {
    // A negative m_nmateriallv refuses every food before any data is looked up.
    if (m_nmateriallv < 0) return false;
    const std::vector<int>& only = m_rules.acceptedFoods;
    if (!only.empty() && std::find(only.begin(), only.end(), foodId) == only.end()) return false;
    const VariantMap* row = StationFood::accept(shopId, foodId, m_nshopid, m_nequipmentid);
    if (!row) return false;
    const int slot = getfreefrypanindex();
    if (slot < 0) return false;
    auto waitKey = row->find("wt");
    if (waitKey == row->end()) {
        // Nothing to wait for here: the food goes straight on, but only through a free slot.
        StationFood::postFoodJump(foodId);
        return true;
    }
    const VariantList noFoods;
    const VariantList& list = foods ? *foods : noFoods;
    // Checked on entry because the dish is looked up again from the stored list when the raw stage
    // ends.
    if (m_rules.nextStage == PanRules::NextStage::Composed && !composesDish(list)) return false;
    const float wt = waitKey->second.asFloat();
    // The row's wait is shortened by the pan's time: wt 10 with m_ftime 3 gives 7. The value -1
    // means the pan's time is itself the wait, here 3.
    float wait = wt == -1.0f ? m_ftime : wt - m_ftime;

    showPicture(slot, foodId, *row, false);
    // The look may create the food's node in this call, so the node is fetched only afterwards.
    m_look.filled(slot, foodId);
    Food* food = m_look.food(slot);
    // The look could not give the food a node (logged): the slot stays free.
    if (!food) {
        m_look.emptied(slot);
        return false;
    }
    setBar(slot, m_rules.firstStageBar);
    food->setVisible(true);
    food->setTag(foodId);
    showFryEffect(slot, true);
    if constexpr (ShowsFoods<Look>::value) m_look.showFoods(slot, kCooking, foodId, list);
    const int audioId = MachineSounds::startLoop(m_rules.heatingLoop);
    // Replaces whatever wait was worked out above, and must come before the record stores it
    // twice, as total and as remainder.
    if (StationGuide::standsAtAny(m_rules.quickAddKeys)) wait = kGuideWait;

    VariantMap record{{"index", slot},
                      {m_rules.foodKey, foodId},
                      {"totalwaittime", wait},
                      {"waittime", wait},
                      {m_rules.statusKey, static_cast<int>(kCooking)},
                      {"audioid", audioId}};
    if (!m_rules.listKey.empty()) record[m_rules.listKey] = list;
    m_vmeatdata.emplace_back(std::move(record));
    // These two lists run parallel to m_vmeatdata: position n in each belongs to record n. They
    // must be appended and erased together.
    RetainedNodes::append(m_voperateimg, food);
    RetainedNodes::append(m_voperatepanel, m_vcollisionpanel[slot]);
    // The panel stays parked through the raw stage; updatemeatstatus brings it home at the first
    // stage change, which makes the food reachable.
    if (m_rules.touchableFromCooked) MachineParking::park(m_vcollisionpanel[slot]);
    // Needs the record already appended, since updateEffect reads slot and status from it. Pans
    // with everyTickLook get the same update from the next tick.
    if (!m_rules.everyTickLook) updateEffect(static_cast<int>(m_vmeatdata.size()) - 1);
    if (m_rules.fryEffectFromAddOnly) {
        if (Node* effect = m_look.fryEffect(slot)) {
            effect->setVisible(true);
            startFryTimeline(effect);
        }
    }
    // The tutorial points at the first slot.
    if (slot == 0)
        if (const GuideStep* step = StationGuide::current(m_rules.addSteps)) StationGuide::post(step->posts);
    return true;
}

template <class Look>
bool CookingPanOf<Look>::composesDish(const VariantList& foods) const {
    const int dish = DataManager::shareDataManager()->getComposeId(m_nshopid, foods);
    const VariantMap* row =
        dish < 0 ? nullptr : DataManager::shareDataManager()->getFoodData(m_nshopid, dish);
    if (row && row->count("did")) return true;
    // It could never be baked into anything: refused, so it goes back to where it came from.
    Log::warn("Level", "shop %d: %zu foods compose %s, refused", m_nshopid, foods.size(),
              dish < 0 ? "no dish" : "a dish without a station");
    return false;
}

// Changes nothing for looks without food pictures or rules without row pictures. Otherwise the
// slot's food node must already exist, as it is used without a null test.
template <class Look>
void CookingPanOf<Look>::showPicture(int slot, int foodId, const VariantMap& row, bool stageChange) {
    if constexpr (Look::kFoodPictures) {
        if (!m_rules.rowPictures) return;
        auto entries = row.find("img");
        if (entries == row.end()) return;
        const VariantList& list = entries->second.asList();
        const VariantMap* entry = FoodPicture::entryAt(list, FoodPicture::ingredientLevel(m_nshopid, foodId));
        float factor = factorAt(stageChange ? m_rules.stageScales : m_rules.addScales, slot);
        // A stage change whose list has no entry for the ingredient's level falls back to the
        // first picture, and then takes the scale meant for newly added food.
        if (!entry && stageChange && !list.empty()) {
            entry = &list.front().asMap();
            factor = factorAt(m_rules.addScales, slot);
        }
        // Past the list a new food keeps the picture the slot has, and so does a stage without pictures.
        if (!entry) return;
        ImageView* picture = m_look.food(slot);
        picture->setUnifySizeEnabled(true);
        FoodPicture::show(picture, m_nshopid, *entry);
        picture->setScale(picture->getScale() * factor);
    }
}

template <class Look>
void CookingPanOf<Look>::updateProcess(float dt) {
    updateMeatprocess(dt);
}

// Takes dt off each record that is not dragged and acts on those that reach zero. The size is read
// again on every pass because handOn erases records during the loop.
template <class Look>
void CookingPanOf<Look>::updateMeatprocess(float dt) {
    for (size_t i = 0; i < m_vmeatdata.size(); ++i) {
        const int item = static_cast<int>(i);
        // A dragged food's wait stands still.
        if (item == m_ndragmeat) continue;
        VariantMap& record = m_vmeatdata[i].asMap();
        const int status = record.at(m_rules.statusKey).asInt();
        // Burnt is the last status when statuses simply count up, so such a record is no longer
        // counted.
        if (m_rules.statusFromOldStatus && status >= kBurnt) continue;
        const float total = record.at("totalwaittime").asFloat();
        const float left = record.at("waittime").asFloat() - dt;
        // The overshoot is dropped: 0.05 left minus a dt of 0.1 is stored as 0, not -0.05. The
        // unclamped value still decides below whether the stage is due.
        const float stored = std::max(left, 0.0f);
        record["waittime"] = stored;
        const int slot = record.at("index").asInt();
        LoadingBar* bar = RetainedNodes::entryOf(m_vloadingbar, slot);
        if (m_rules.everyTickLook) {
            percentTo(bar, percentOf(total, stored));
            updateEffect(item);
        }
        if (left > 0.0f) {
            if (!m_rules.everyTickLook) percentTo(bar, percentOf(total, stored));
            continue;
        }

        bool inPlace = true;
        const int nextId = nextFoodOf(record, inPlace);
        // A final stage stays until the food is taken; changing nothing, it ends no tick.
        if (nextId < 0) {
            if (!m_rules.everyTickLook) percentTo(bar, 0.0f);
            continue;
        }
        // Decided from the status read before the stage change, which overwrites it in the record.
        // Ending the tick here means later records miss this dt, so their waits last one tick
        // longer.
        const bool endsTick = m_rules.endTickAfterRawStage && status == kCooking;
        if (inPlace) {
            updatemeatstatus(item, nextId);
            if (endsTick) return;
            // The stage that was due is full: a new stage's bar starts empty.
            if (!m_rules.everyTickLook) percentTo(bar, 0.0f);
            continue;
        }
        // Erases the record, so the reference taken at the top of the loop must not be used past
        // this call.
        handOn(item);
        if (m_rules.endTickAfterHandOn || endsTick) return;
        // Going on: the record that moved into this position waits for the next tick, or is counted now
        // (the unsigned step back wraps and the loop's step brings it to the same position).
        if (m_rules.handOnTicksNext) --i;
    }
}

// Returns the id of the next stage, or a negative value when there is none. inPlace turns false
// only when the next food's "did" differs from the current one's, as with 4 going to 7; composed
// and UpidInPlace pans always keep the food.
template <class Look>
int CookingPanOf<Look>::nextFoodOf(const VariantMap& record, bool& inPlace) const {
    inPlace = true;
    if (m_rules.nextStage == PanRules::NextStage::Composed) {
        if (record.at(m_rules.statusKey).asInt() != kCooking) return m_rules.burntFood;
        return DataManager::shareDataManager()->getComposeId(m_nshopid, record.at(m_rules.listKey).asList());
    }
    const VariantMap& food = StationFood::require(m_nshopid, record.at(m_rules.foodKey).asInt());
    auto next = food.find("upid");
    if (next == food.end()) return -1;
    const int nextId = next->second.asInt();
    if (m_rules.nextStage == PanRules::NextStage::UpidInPlace) return nextId;
    const int nextStation =
        ConfigValue::require(StationFood::require(m_nshopid, nextId), "did", "food").asInt();
    inPlace = nextStation == ConfigValue::require(food, "did", "food").asInt();
    return nextId;
}

// Also hands back the next food's row, which updatemeatstatus uses for the picture. A null row
// means the picture is left as it is.
template <class Look>
float CookingPanOf<Look>::stageWait(int oldStatus, int nextFoodId, const VariantMap*& nextRow) const {
    nextRow = nullptr;
    // A composed food burns without its burnt food's row: it waits "time", and burnt waits for ever.
    if (m_rules.nextStage == PanRules::NextStage::Composed && oldStatus != kCooking) return m_ftime;
    const VariantMap& next = StationFood::require(m_nshopid, nextFoodId);
    if (m_rules.nextStage != PanRules::NextStage::UpidInPlace) ConfigValue::require(next, "did", "food");
    nextRow = &next;
    auto waitKey = next.find("wt");
    if (waitKey == next.end()) return m_rules.missingWaitIsTime ? m_ftime : 0.0f;
    const float wt = waitKey->second.asFloat();
    // Without minusOneWaitAtStageChange, -1 has no special meaning here: with m_ftime 3 it gives
    // -4, which counts as due on the next tick. With the rule it gives 3.
    return m_rules.minusOneWaitAtStageChange && wt == -1.0f ? m_ftime : wt - m_ftime;
}

template <class Look>
void CookingPanOf<Look>::handOn(int item) {
    // The food, slot and sound ids are read out before eraseRecord, which ends the life of the
    // record this reference names.
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(item)].asMap();
    const int foodId = record.at(m_rules.foodKey).asInt();
    resetSlot(record.at("index").asInt(), record.at("audioid").asInt());
    eraseRecord(item);
    // The dragged record moved down with the others.
    if (m_ndragmeat > item) --m_ndragmeat;
    // Posted once the pan is consistent again: the listener may send foods to stations right away.
    StationFood::postFoodJump(foodId);
}

// Moves a record to its next stage without moving it in the list. The tag, bar, record, effects,
// sounds and tutorial all have to follow the new status, so it is worked out once, early on.
template <class Look>
void CookingPanOf<Look>::updatemeatstatus(int item, int nextFoodId) {
    VariantMap& record = m_vmeatdata.at(static_cast<size_t>(item)).asMap();
    const int slot = record.at("index").asInt();
    const int oldStatus = record.at(m_rules.statusKey).asInt();
    const VariantMap* next = nullptr;
    float wait = stageWait(oldStatus, nextFoodId, next);
    if (next) showPicture(slot, nextFoodId, *next, true);
    m_look.food(slot)->setTag(nextFoodId);
    // A zero wait is left alone because, when the status is not counted up from the old one, zero
    // is what marks the stage as burnt. Setting it to 1 s would turn a burnt food into a cooked
    // one.
    if (wait != 0.0f && StationGuide::standsAtAny(m_rules.quickStageKeys)) wait = kGuideWait;

    // Counting up gives 0, 1, 2 and stays at 2. Otherwise the wait decides: any non-zero wait,
    // even a negative one, means cooked.
    const int status = m_rules.statusFromOldStatus ? std::min(oldStatus + 1, static_cast<int>(kBurnt))
                                                   : (wait != 0.0f ? kCooked : kBurnt);
    // Without a bar of its own, the burnt stage uses the picture of the later stages.
    const std::string& bar =
        status == kBurnt && !m_rules.burntStageBar.empty() ? m_rules.burntStageBar : m_rules.laterStageBar;
    setBar(slot, bar);
    record[m_rules.foodKey] = nextFoodId;
    record["totalwaittime"] = wait;
    record["waittime"] = wait;
    record[m_rules.statusKey] = status;
    showFryEffect(slot, false);
    // The list is read back from the record, so rules used with a look that has showFoods must
    // name a listKey.
    if constexpr (ShowsFoods<Look>::value)
        m_look.showFoods(slot, status, nextFoodId, record.at(m_rules.listKey).asList());
    m_look.staged(slot, status);
    if (m_rules.touchableFromCooked) MachineParking::goHome(m_vcollisionpanel[slot], m_vcollisionpos[slot]);

    const std::vector<GuideStep>* steps = &m_rules.cookedSteps;
    if (status == kCooked) {
        MachineSounds::playOnce(m_rules.cookedTip);
        if (m_rules.cookedStopsLoop) MachineSounds::stop(record.at("audioid").asInt());
        // The old loop is stopped before its id is overwritten, since the record holds the only id
        // through which it can be stopped.
        if (!m_rules.cookedLoop.empty()) {
            MachineSounds::stop(record.at("audioid").asInt());
            record["audioid"] = MachineSounds::startLoop(m_rules.cookedLoop);
        }
    } else {
        steps = &m_rules.burntSteps;
        MachineSounds::playOnce(m_rules.burntTip);
        if (!m_rules.burntLoop.empty() || m_rules.burntStopsLoop)
            MachineSounds::stop(record.at("audioid").asInt());
    }
    const GuideStep* step = StationGuide::current(*steps);
    if (step) {
        // The tutorial's next overlay shows the food's new effects.
        updateEffect(item);
        StationGuide::post(step->posts);
    }
    // At a burnt tutorial step the loop stays silent unless burntLoopAtStep allows it. The
    // previous loop was already stopped above.
    if (status == kBurnt && (!step || m_rules.burntLoopAtStep) && !m_rules.burntLoop.empty())
        record["audioid"] = MachineSounds::startLoop(m_rules.burntLoop);
    if (!m_rules.everyTickLook) updateEffect(item);
}

// Brings effects into line with the record's status. It can run every tick, because the fry effect
// and particles are touched only when their visibility has to change.
template <class Look>
void CookingPanOf<Look>::updateEffect(int item) {
    if (!validItem(item, "updateEffect")) return;
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(item)].asMap();
    const int slot = record.at("index").asInt();
    const int status = record.at(m_rules.statusKey).asInt();
    if (Node* effect = m_rules.fryEffectFromSetUp ? nullptr : m_look.fryEffect(slot)) {
        // A pan frying only new foods starts the effect when one arrives, never here.
        const bool frying = status != kBurnt && !m_rules.fryEffectFromAddOnly;
        if (frying && !effect->isVisible()) {
            effect->setVisible(true);
            startFryTimeline(effect);
        } else if (!frying && status != kCooking && effect->isVisible()) {
            // Raw food is left out on purpose: in a pan that fries only new foods, the effect
            // started by addFood must survive until the food is cooked.
            effect->setVisible(false);
            effect->stopAllActions();
        }
    }
    showParticle(m_look.steam(slot), status == kCooked || (m_rules.heatWhileRaw && status == kCooking));
    if (ParticleSystem* smoke = RetainedNodes::entryOf(m_vsmoke, slot)) showParticle(smoke, status == kBurnt);
    m_look.showStatus(slot, status);
}

// Starts a drag, which must end in removeSlicedMeat or fallingToFrypan; until then the record's
// wait stands still and the slot stays occupied.
template <class Look>
void CookingPanOf<Look>::dragfromFrypan(int item) {
    if (!validItem(item, "dragfromFrypan")) return;
    m_ndragmeat = item;
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(item)].asMap();
    const int slot = record.at("index").asInt();
    const int status = record.at(m_rules.statusKey).asInt();
    m_look.lifted(slot, status);
    MachineParking::park(m_vcollisionpanel[slot]);
    MachineSounds::pause(record.at("audioid").asInt());
    // Effects not running from set-up are stopped outright, and updateEffect brings back on
    // landing what the status calls for. A looping one is only hidden, and only for cooked food.
    if (!m_rules.fryEffectFromSetUp) {
        hideEffects(slot);
        return;
    }
    if (status == kCooked) showFryEffect(slot, false);
    hideParticles(slot);
}

template <class Look>
void CookingPanOf<Look>::removeSlicedMeat(int item) {
    // Resolved before m_ndragmeat is cleared, because namedItem prefers that value to the position
    // passed in.
    const int at = namedItem(item, "removeSlicedMeat");
    m_ndragmeat = -1;
    if (at < 0) return;
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(at)].asMap();
    resetSlot(record.at("index").asInt(), record.at("audioid").asInt());
    eraseRecord(at);
}

template <class Look>
void CookingPanOf<Look>::fallingToFrypan(ImageView* dragged, int item) {
    const int at = namedItem(item, "fallingToFrypan");
    if (at < 0) {
        // Nothing to fly back to; the picture must not stay on screen.
        m_ndragmeat = -1;
        dragged->removeFromParent();
        return;
    }
    const int slot = m_vmeatdata[static_cast<size_t>(at)].asMap().at("index").asInt();
    Food* food = m_look.food(slot);
    // Keeps the wait frozen during the flight as well; the landing callback below releases it. The
    // callback captures the slot, which does not change, rather than the position, which may.
    m_ndragmeat = at;
    FlyBack::start(dragged, food->getParent(), m_vmeatpos[slot], food, this, [this, slot] {
        if (Food* home = m_look.food(slot)) MachineParking::goHome(home, m_vmeatpos[slot]);
        MachineParking::goHome(m_vcollisionpanel[slot], m_vcollisionpos[slot]);
        // Earlier records may have left during the flight: the dragged one is wherever m_ndragmeat says.
        const int landed = m_ndragmeat;
        m_ndragmeat = -1;
        // The drag may have been ended by removeSlicedMeat during the flight, leaving -1 and no
        // record to restore.
        if (landed < 0 || landed >= static_cast<int>(m_vmeatdata.size())) return;
        const VariantMap& record = m_vmeatdata[static_cast<size_t>(landed)].asMap();
        const int status = record.at(m_rules.statusKey).asInt();
        if (status == kCooked) showFryEffect(slot, true);
        m_look.landed(slot, status);
        updateEffect(landed);
        // A pan paused during the flight keeps the sound silent; resumePan restarts the loops
        // later.
        if (!m_bpause) MachineSounds::resume(record.at("audioid").asInt());
    });
}

template <class Look>
void CookingPanOf<Look>::pausePan() {
    // The flag outlasts the unscheduling because a flight that lands while the pan is paused has
    // to consult it.
    m_bpause = true;
    unschedule(kTickKey);
    MachineSounds::pauseEach(m_vmeatdata);
}

template <class Look>
void CookingPanOf<Look>::resumePan() {
    m_bpause = false;
    scheduleTick();
    MachineSounds::resumeEach(m_vmeatdata);
}

// The caller's position may be out of date. If record 2 is dragged and record 0 is handed on,
// m_ndragmeat becomes 1, so a caller still passing 2 is led to record 1. Without a drag the passed
// position is used; an invalid one gives -1.
template <class Look>
int CookingPanOf<Look>::namedItem(int item, const char* operation) const {
    const int at = m_ndragmeat >= 0 ? m_ndragmeat : item;
    return validItem(at, operation) ? at : -1;
}

template <class Look>
void CookingPanOf<Look>::setBar(int slot, const std::string& pictureFormat) {
    LoadingBar* bar = RetainedNodes::entryOf(m_vloadingbar, slot);
    if (!bar) return;
    bar->loadTexture(PanLook::withShop(pictureFormat, m_nshopid));
    bar->setPercent(0.0f);
}

template <class Look>
void CookingPanOf<Look>::hideEffects(int slot) {
    if (Node* effect = m_look.fryEffect(slot)) {
        effect->setVisible(false);
        // An effect looping from set-up keeps its timeline.
        if (!m_rules.fryEffectFromSetUp) effect->stopAllActions();
    }
    hideParticles(slot);
}

// Every look must supply a steam particle for each slot, as it is used without a null test. Smoke
// is optional.
template <class Look>
void CookingPanOf<Look>::hideParticles(int slot) {
    ParticleSystem* steam = m_look.steam(slot);
    steam->setVisible(false);
    steam->stopSystem();
    if (ParticleSystem* smoke = RetainedNodes::entryOf(m_vsmoke, slot)) {
        smoke->setVisible(false);
        smoke->stopSystem();
    }
}

// Acts only on effects that loop from set-up; in other pans updateEffect, addFood and hideEffects
// control them.
template <class Look>
void CookingPanOf<Look>::showFryEffect(int slot, bool shown) {
    if (!m_rules.fryEffectFromSetUp) return;
    if (Node* effect = m_look.fryEffect(slot)) effect->setVisible(shown);
}

template <class Look>
void CookingPanOf<Look>::startFryTimeline(Node* effect) {
    // If no timeline can be created, the effect keeps its visibility and simply does not move.
    if (ActionTimeline* timeline = LayoutLoader::createTimeline(m_rules.fryTimeline)) {
        effect->runAction(timeline);
        timeline->play(m_rules.fryAnimation, true);
    }
}

// Makes the slot free again but leaves the record in place, so both callers follow it with
// eraseRecord. The sound id is passed by value for the same reason it is read early: the record is
// about to go.
template <class Look>
void CookingPanOf<Look>::resetSlot(int slot, int audioId) {
    if (Food* food = m_look.food(slot)) {
        MachineParking::goHome(food, m_vmeatpos[slot]);
        food->setVisible(false);
        food->setTag(-1);
    }
    MachineParking::goHome(m_vcollisionpanel[slot], m_vcollisionpos[slot]);
    percentTo(RetainedNodes::entryOf(m_vloadingbar, slot), 0.0f);
    hideEffects(slot);
    m_look.emptied(slot);
    MachineSounds::stop(audioId);
}

// Removes one position from all three parallel lists. Later records move down by one, so the
// caller must correct or clear m_ndragmeat.
template <class Look>
void CookingPanOf<Look>::eraseRecord(int item) {
    const size_t at = static_cast<size_t>(item);
    m_vmeatdata.erase(m_vmeatdata.begin() + item);
    RetainedNodes::erase(m_voperateimg, at);
    RetainedNodes::erase(m_voperatepanel, at);
}

// The member definitions live in this source file, so each look used elsewhere needs a line here;
// a new look without one fails at link time.
template class CookingPanOf<ImageSlotLook>;
template class CookingPanOf<OilPlaceLook>;
template class CookingPanOf<SkeletonPotLook>;
template class CookingPanOf<PictureTableLook>;
template class CookingPanOf<HolderSlotLook>;
