/*
 * Builds a row of taps from a layout, then lets skeleton events and the player's touches drive
 * each tap through pouring, resting full and pouring again. initTaps makes the cups and ends with
 * initData, which fills the records that the listeners index. A start event sets speed, sound and
 * lamp, a completion event marks the cup full, and removeMaterial begins the next pour. Cycles,
 * cups, streams, collision nodes and their home positions are parallel lists under one index, so
 * they must grow together.
 */
#include "level/machines/PourTaps.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

PourTaps::PourTaps(PourTapRules rules) : m_rules(std::move(rules)) {}

// Balances the RetainedNodes::append calls of buildTap; the cup and stream lists are filled with
// plain pointers and need no release here.
PourTaps::~PourTaps() {
    RetainedNodes::releaseAll(m_vcollision, m_vdotimg);
}

bool PourTaps::initTaps(int shopId, int chapterId, int equipmentId) {
    m_nfoodid = m_rules.foodId;
    m_bguidespeed = false;
    EquipmentLevel level;
    Node* root = setUpStationByLevel(
        shopId, chapterId, equipmentId,
        [this](const EquipmentLevel& owned) {
            // Entries count from 0 and layouts from 1, so entry 2 loads the layout numbered 3.
            return owned.owned() ? StationLayout::numbered(m_rules.layout, owned.entry + 1) : std::string();
        },
        level);
    if (!root) return false;
    m_playout = root;
    m_ntime = level.seconds();
    m_nnum = level.num;
    m_nfoodlv = FoodPicture::foodLevel(shopId, m_nfoodid);
    // With layoutTaps 4 and a level of 2, taps 0 and 1 are built and 2 and 3 closed; a level of 6
    // is cut to 4. With layoutTaps 0 the closing loop has nothing to do.
    const int open = m_rules.layoutTaps > 0 ? std::min(m_nnum, m_rules.layoutTaps) : m_nnum;
    for (int index = 0; index < open; ++index)
        if (!buildTap(root, index)) return false;
    // The clamp keeps a negative num from starting this loop below tap 0.
    for (int index = std::max(open, 0); index < m_rules.layoutTaps; ++index)
        if (!closeTap(root, index)) return false;
    // Comes after the building loops because it makes one record for each cycle in the list.
    initData();
    return true;
}

bool PourTaps::buildTap(Node* root, int index) {
    bool complete = true;
    Node* cupNode = StationLayout::findSlotNode<Node>(root, "Cup_Node%d", index, complete);
    Node* flowNode = StationLayout::findSlotNode<Node>(root, m_rules.flowNode, index, complete);
    auto* collision = StationLayout::findSlotNode<Panel>(root, "Collision_Panel%d", index, complete);
    auto* dot = StationLayout::findSlotNode<ImageView>(root, m_rules.dotNode, index, complete);
    auto* hidden = StationLayout::findSlotNode<ImageView>(root, m_rules.hiddenPicture, index, complete);
    // One flag collects the result of the five lookups. The flow node and the two pictures may
    // still be null after it, hence their own tests.
    if (!complete) return false;
    if (hidden) hidden->setVisible(false);

    PourCycle::Cup cup;
    cup.skeleton = StationLayout::numbered(m_rules.skeleton, m_nfoodlv + 1);
    cup.cupNode = cupNode;
    cup.flowNode = flowNode ? flowNode : cupNode;
    // Counts the cups made, not the layout's index: if the second of three taps is left out, the
    // third becomes station 1, in step with the lists filled further down.
    cup.station = static_cast<int>(m_vcycles.size());
    cup.food = m_nfoodid;
    cup.start = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { startFlow(skeleton, entry); };
    cup.end = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { FinishFlow(skeleton, entry); };
    cup.complete = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { CompleteFlow(skeleton, entry); };
    // A pouring sound that ended by itself is no longer the record's to pause.
    cup.soundEnded = [this, station = cup.station](int audioId, const std::string&) {
        // The records do not exist until initData has run, so a sound that ends earlier has
        // nothing to clear.
        if (static_cast<size_t>(station) >= m_vcupdata.size()) return;
        VariantMap& fields = record(station);
        // The ids are compared so that a late callback for an old sound does not erase the id of a
        // newer pour.
        if (fields.at("audioid").asInt() == audioId) fields["audioid"] = -1;
    };
    std::unique_ptr<PourCycle> made = PourCycle::create(m_rules, cup);
    // A cup that cannot be made leaves its tap out; the other taps pour.
    if (!made) return true;
    if (m_rules.emptyAtBuild) {
        // Uses track 0, as pourOn does, so the empty pose replaces a running pour there and a
        // later pourOn replaces the pose.
        made->cup()->setAnimation(0, m_rules.emptyAnimation, false);
    } else {
        if (dot) dot->setVisible(false);
        made->cup()->setVisible(false);
    }
    made->stream()->setVisible(false);
    // The pointers are taken before the cycle is moved into its list, which leaves made null.
    m_vcupani.push_back(made->cup());
    m_vflowani.push_back(made->stream());
    m_vcycles.push_back(std::move(made));
    RetainedNodes::append(m_vcollision, static_cast<Node*>(collision));
    if (dot) RetainedNodes::append(m_vdotimg, dot);
    // Remembered as the panel's home, because a pick parks the panel elsewhere.
    m_vcollisionpos.push_back(collision->getPosition());
    return true;
}

bool PourTaps::closeTap(Node* root, int index) {
    bool complete = true;
    auto* picture = StationLayout::findSlotNode<ImageView>(root, m_rules.closedPicture, index, complete);
    if (!complete) return false;
    if (picture) picture->setVisible(false);
    return true;
}

void PourTaps::initData() {
    const PourCycle::Food food = PourCycle::readFood(m_nshopid, m_nfoodid, m_ntime);
    const float wait = static_cast<float>(food.wait);
    m_vcupdata.clear();
    for (size_t index = 0; index < m_vcycles.size(); ++index) {
        PourCycle& tap = *m_vcycles[index];
        const float length = tap.playDuration();
        if (length <= 0.0f)
            Log::warn("Assets", "taps %d: a pour of no length runs at time scale 1", m_nequipmentid);
        tap.setFullFood(food.full);
        m_vcupdata.emplace_back(VariantMap{{"index", static_cast<int>(index)},
                                           {"materialid", m_nfoodid},
                                           {"jumpid", food.full},
                                           {"totalwaittime", wait},
                                           {"waittime", wait},
                                           {"animationtime", length},
                                           {"audioid", -1}});
        // Reads "waittime" back from the record, so the record has to be added first.
        normalSpeed(static_cast<int>(index));
    }
}

// A 3.5 second animation with a "waittime" of 7 runs at time scale 0.5.
void PourTaps::normalSpeed(int index) {
    cycle(index).pourIn(record(index).at("waittime").asFloat());
}

int PourTaps::getAnimationIndex(const SkeletonAnimation* cup) const {
    const PourCycle* tap = PourCycle::of(m_vcycles, cup);
    return tap ? tap->station() : -1;
}

bool PourTaps::holdsTap(int index, const char* operation) const {
    return holdsItem(index, m_vcycles.size(), operation);
}

void PourTaps::startFlow(SkeletonAnimation* cup, TrackEntry* entry) {
    const int index = getAnimationIndex(cup);
    // The name is tested here, ahead of startPour, because the steps before that call must not run
    // for the full or empty animation.
    if (index < 0 || !entry || entry->getAnimationName() != m_rules.pourAnimation) return;
    pourStarting(index);
    // Once a tutorial pour has set the flag, later pours first get their normal speed back;
    // GuideChangeAni then overrides it if the tutorial still stands at the key. The reverse order
    // would undo the tutorial's speed.
    if (m_bguidespeed) normalSpeed(index);
    GuideChangeAni(cup);
    cycle(index).startPour(entry);
    showDot(index, false);
    // Read after startPour, which starts this pour's sound.
    record(index)["audioid"] = cycle(index).audioId();
}

void PourTaps::FinishFlow(SkeletonAnimation*, TrackEntry*) {}

void PourTaps::CompleteFlow(SkeletonAnimation* cup, TrackEntry* entry) {
    const int index = getAnimationIndex(cup);
    if (index < 0 || !cycle(index).completePour(entry)) return;
    VariantMap& fields = record(index);
    fields["audioid"] = -1;
    // Without a full food the cup rests untakeable.
    cup->setTag(fields.at("jumpid").asInt());
    if (m_rules.showWhenFull) cup->setVisible(true);
    showDot(index, true);
    // Runs last, so a member's step finds the tag, the lamp and the record already settled.
    cupFull(index);
}

// Sets the cup's time scale directly and takes the length from tap 0, whichever tap pours. An
// "animationtime" of 3.7 truncates to scale 3, so the pour lasts about 1.23 seconds.
void PourTaps::GuideChangeAni(SkeletonAnimation* cup) {
    if (m_rules.guideKey.empty() || !GlobalData::shareGlobalData()->isGuideEvent(m_rules.guideKey)) return;
    // The whole seconds of the first cup's pour; a pour under a second would never end sooner, so it keeps
    // its own pace.
    int scale = static_cast<int>(record(0).at("animationtime").asFloat());
    if (scale < 1) {
        Log::warn("Assets", "taps %d: a pour under a second keeps time scale 1 in the tutorial",
                  m_nequipmentid);
        scale = 1;
    }
    cup->setTimeScale(static_cast<float>(scale));
    m_bguidespeed = true;
}

// Only the animation is started here; tag, sound, lamp and record follow when the start event
// reaches startFlow.
void PourTaps::pourOn(int index) {
    if (!holdsTap(index, "pour")) return;
    cycle(index).cup()->setAnimation(0, m_rules.pourAnimation, false);
}

void PourTaps::showDot(int index, bool shown) {
    // The list is empty when the rules name no lamp, which makes this call do nothing.
    if (!m_vdotimg.empty()) m_vdotimg[static_cast<size_t>(index)]->setVisible(shown);
}

void PourTaps::touchMaterial(int index) {
    if (!holdsTap(index, "touchMaterial")) return;
    if (!m_rules.pickSound.empty()) MachineSounds::playOnce(m_rules.pickSound);
    cycle(index).pick();
    // The panel stays parked until removeMaterial or the end of a fly-back brings it home.
    MachineParking::park(m_vcollision[static_cast<size_t>(index)]);
}

void PourTaps::removeMaterial(int index) {
    if (!holdsTap(index, "removeMaterial")) return;
    const size_t at = static_cast<size_t>(index);
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    // The cup was used, so its tap pours anew; a fly-back starts no pour.
    pourOn(index);
}

void PourTaps::fallingToMachine(ImageView* image, int index) {
    if (!holdsTap(index, "fallingToMachine")) return;
    const size_t at = static_cast<size_t>(index);
    // The panel goes home when the picture has landed, not when the flight begins. Passing this as
    // owner covers the pointer the callback captures.
    cycle(index).flyBack(image, this,
                         [this, at] { MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]); });
}

void PourTaps::pauseMachine() {
    // No null test is needed: buildTap adds a cycle only when it was made.
    for (const auto& tap : m_vcycles) tap->pause();
}

void PourTaps::resumeMachine() {
    for (const auto& tap : m_vcycles) tap->resume();
}
