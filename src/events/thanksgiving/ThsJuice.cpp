/*
 * Runs a row of cups that refill themselves. init builds a pour cycle per cup and notes where its
 * hit panel stands; initData then gives the cycles their food and pour time and writes one record
 * per cup. The cupPouring and cupFull hooks switch the one lamp, while touchMaterial,
 * removeMaterial and fallingToMachine take a drink out and back. A cup's index serves cycles,
 * records, panels and home positions alike, so those lists must keep the same order.
 */
#include "events/thanksgiving/ThsJuice.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/WholeNumber.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/MachineParking.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* const kLayout = "Scene/ThanksGiving/ThsJuice/ThsJuice.csb";
const char* const kSkeleton = "ThsJuicer/gnyinliao";
const char* const kPouringLamp = "AllRes/Picture/Material/13/ths15.png";
const char* const kFullLamp = "AllRes/Picture/Material/13/ths16.png";
const char* const kQuickKey = "Gt1_1_1";

PourCycleRules cupRules() {
    PourCycleRules rules;
    rules.pourSound = "voice/Infused_red_wine";
    rules.pourSoundLoops = true;
    rules.fullSound = "voice/Add_Cola_Over";
    return rules;
}

}  // namespace

ThsJuice* ThsJuice::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<ThsJuice>(
        [=](ThsJuice& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

ThsJuice::ThsJuice() : PourStationsOf(cupRules()) {}

// Gives back the panels init handed to RetainedNodes; after an init that stopped midway the list
// holds just those appended so far.
ThsJuice::~ThsJuice() {
    RetainedNodes::releaseAll(m_vcollision);
}

bool ThsJuice::init(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStationByLevel(
        shopId, chapterId, equipmentId,
        [](const EquipmentLevel& owned) { return owned.owned() ? std::string(kLayout) : std::string(); },
        level);
    // The lambda above gives an empty layout path for equipment the player does not own, and setup
    // ends here before any cup is made.
    if (!root) return false;
    // Set before initData, which passes it to readFood to work out the wait.
    m_ntime = level.seconds();
    m_nnum = level.num;
    m_bguidespeed = false;
    m_pdotimg = StationLayout::find<ImageView>(root, "Dot_Image");
    if (!m_pdotimg) return false;
    // Names count from 0: with "num" 2 the layout must hold Cup_Node0 and Cup_Node1 and the
    // matching flow nodes and panels. A "num" of 0 makes no cups and init still succeeds.
    for (int index = 0; index < m_nnum; ++index) {
        Node* cupNode = StationLayout::find<Node>(root, StationLayout::slotName("Cup_Node%d", index));
        Node* flowNode = StationLayout::find<Node>(root, StationLayout::slotName("Flow_Node%d", index));
        auto* collision =
            StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", index));
        if (!cupNode || !flowNode || !collision) return false;
        PourCycle* cycle = addCup(kSkeleton, cupNode, flowNode, kJuice);
        if (!cycle) return false;
        // Idle until its first pour starts.
        cycle->cup()->setVisible(false);
        // Panel and home position are added together, so one index finds both.
        RetainedNodes::append(m_vcollision, static_cast<Node*>(collision));
        m_vcollisionpos.push_back(collision->getPosition());
    }
    initData();
    return true;
}

void ThsJuice::initData() {
    const PourCycle::Food food = PourCycle::readFood(m_nshopid, kJuice, m_ntime);
    m_vslotdata.clear();
    for (size_t index = 0; index < m_vcycles.size(); ++index) {
        PourCycle* cycle = m_vcycles[index].get();
        cycle->setFullFood(food.full);
        cycle->pourIn(static_cast<float>(food.wait));
        m_vslotdata.emplace_back(VariantMap{{"index", static_cast<int>(index)},
                                            {"materialid", kJuice},
                                            {"jumpid", food.full},
                                            {"totalwaittime", static_cast<float>(food.wait)},
                                            {"waittime", static_cast<float>(food.wait)},
                                            {"animationtime", cycle->playDuration()},
                                            {"audioid", -1}});
    }
}

void ThsJuice::activeMachine(int index) {
    if (PourCycle* cycle = cycleOf(index, "activeMachine")) cycle->pour();
}

void ThsJuice::cupPouring(int index) {
    PourCycle* cycle = m_vcycles[static_cast<size_t>(index)].get();
    // After a tutorial pour the next ones go at the natural pace again.
    if (m_bguidespeed) cycle->pourIn(record(index).at("waittime").asFloat());
    // Must follow the pourIn above, which would otherwise undo the tutorial pace. m_bguidespeed
    // stays true once set, so later pours keep restoring the natural pace first.
    GuideChangeAni(cycle->cup());
    m_pdotimg->loadTexture(kPouringLamp);
}

void ThsJuice::GuideChangeAni(SkeletonAnimation* cup) {
    if (!GlobalData::shareGlobalData()->isGuideEvent(kQuickKey) || m_vslotdata.empty()) return;
    // The first cup's record sets the pace for whichever cup starts. A "play" of 2.8 s truncates
    // to a pace of 2 and so runs in 1.4 s; one of 0.6 s truncates to 0 and is left alone below.
    const int pace = truncateToWhole<int>(record(0).at("animationtime").asFloat());
    // A "play" shorter than a second would stand still at a pace of 0: it keeps its pace.
    if (pace < 1) {
        Log::warn("Level", "juice dispenser %d: a \"play\" of under a second keeps its pace in the tutorial",
                  m_nequipmentid);
        return;
    }
    cup->setTimeScale(static_cast<float>(pace));
    m_bguidespeed = true;
}

// The lamp follows the latest event of any cup: one filling up shows the full picture even while
// another still pours.
void ThsJuice::cupFull(int) {
    m_pdotimg->loadTexture(kFullLamp);
}

void ThsJuice::touchMaterial(int index) {
    PourCycle* cycle = cycleOf(index, "touchMaterial");
    if (!cycle) return;
    cycle->pick();
    // The panel stays parked until removeMaterial or the callback in fallingToMachine brings it
    // home.
    MachineParking::park(m_vcollision[static_cast<size_t>(index)]);
}

void ThsJuice::removeMaterial(int index) {
    PourCycle* cycle = cycleOf(index, "removeMaterial");
    if (!cycle) return;
    const size_t at = static_cast<size_t>(index);
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    cycle->pour();
}

void ThsJuice::fallingToMachine(ImageView* image, int index) {
    PourCycle* cycle = cycleOf(index, "fallingToMachine");
    if (!cycle) {
        // With no cycle to fly back to, the dropped picture is taken off its parent here, or it
        // would stay behind.
        if (image) image->removeFromParent();
        return;
    }
    const size_t at = static_cast<size_t>(index);
    cycle->flyBack(image, this,
                   [this, at] { MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]); });
}

void ThsJuice::pauseMachine() {
    for (const auto& cycle : m_vcycles)
        if (cycle) cycle->pause();
}

void ThsJuice::resumeMachine() {
    for (const auto& cycle : m_vcycles)
        if (cycle) cycle->resume();
}
