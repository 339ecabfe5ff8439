/*
 * Runs the juice cups as small state machines kept in one record per cup. A record's status goes
 * from 0 (empty) to 1 (filling) in activeMachine, to 2 (full) in cupFull, and back to 0 in
 * removeJuicer, which starts the next fill itself; -1 marks a place without a cup. The inherited
 * PourCycle of each cup does the drawing and timing. init builds the places first and then calls
 * initData, which needs the cups to exist.
 */
#include "restaurants/seafood/Juicer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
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

namespace {

// Indexed by cup, so the position decides which numbered nodes and which skeleton folder a juice
// gets: 1107, at index 2, uses folder "Juicer3".
const int kJuices[Juicer::kCups] = {1103, 1105, 1107, 1109};
// The lamp of every cup by the machine's level.
const char* const kLamps[] = {"sf73", "sf73", "sf74"};
// Counted from the table, so adding a lamp also moves the clamp and the warning in init.
constexpr int kLampLevels = static_cast<int>(sizeof(kLamps) / sizeof(kLamps[0]));
const char* const kQuickKey = "Gt5_1_1";

PourCycleRules juiceCupRules() {
    PourCycleRules rules;
    rules.pourSound = "voice/cola1";
    rules.fullSound = "voice/colaover";
    return rules;
}

}  // namespace

Juicer* Juicer::create(int shopId, int equipmentId) {
    return createAndInitWith<Juicer>([=](Juicer& machine) { return machine.init(shopId, equipmentId); });
}

Juicer::Juicer() : PourStations(juiceCupRules()), m_vjuiceid(std::begin(kJuices), std::end(kJuices)) {}

// Releases the three node lists that buildCup fills through RetainedNodes; the saved positions are
// plain values and need nothing.
Juicer::~Juicer() {
    RetainedNodes::releaseAll(m_vcoverimage, m_vlightimage, m_vcollision);
}

bool Juicer::init(int shopId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStationByLevel(
        shopId, 0, equipmentId,
        [](const EquipmentLevel& owned) {
            // The layout files count from 1 while entry counts from 0: entry 0 loads Juicer1.csb.
            return owned.owned()
                       ? StationLayout::numbered("Scene/SeaFood/Juicer/Juicer%d.csb", owned.entry + 1)
                       : std::string();
        },
        level);
    if (!root) return false;
    for (int index = 0; index < kCups; ++index) {
        if (!buildCup(root, index)) return false;
    }
    // Has to be set before initData, which passes it to readFood for every juice.
    m_ntime = level.seconds();
    if (level.level >= kLampLevels)
        Log::warn("Data", "juice machine %d: level %d has no lamp of its own, the last serves", equipmentId,
                  level.level);
    // The lamp's name is joined in first and the shop id then fills the %d. For shop 5, level 1
    // gives "AllRes/Picture/Material/5/sf73.png"; level 4 is held to index 2 and gives sf74.
    m_lamp = StationLayout::numbered(
        std::string("AllRes/Picture/Material/%d/") + kLamps[std::min(level.level, kLampLevels - 1)] + ".png",
        shopId);
    initData();
    return true;
}

bool Juicer::buildCup(Node* root, int index) {
    Node* cupNode = StationLayout::find<Node>(root, StationLayout::slotName("Cup_Node%d", index));
    Node* flowNode = StationLayout::find<Node>(root, StationLayout::slotName("Flow_Node%d", index));
    auto* collision = StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", index));
    auto* cover = StationLayout::find<ImageView>(root, StationLayout::slotName("Cover_Image%d", index));
    auto* light = StationLayout::find<ImageView>(root, StationLayout::slotName("Light_Image%d", index));
    // All five nodes are checked before anything is stored, so a failed place adds nothing to any
    // list.
    if (!cupNode || !flowNode || !collision || !cover || !light) return false;

    const int juice = m_vjuiceid[static_cast<size_t>(index)];
    const int juiceLevel = FoodPicture::foodLevel(m_nshopid, juice);
    PourCycle* cycle = nullptr;
    if (juiceLevel >= 0) {
        const std::string n = std::to_string(index + 1);
        // Folder and suffix carry the cup number, the middle number the juice's level, all counted
        // from 1: index 2 with juice level 1 gives "Juicer3/yinliao2_3".
        cycle = addCup("Juicer" + n + "/yinliao" + std::to_string(juiceLevel + 1) + "_" + n, cupNode,
                       flowNode, juice);
    } else {
        // The place still takes an entry, because m_vcycles is read by cup index; skipping it
        // would shift every later cup.
        addNoCup();
    }
    // A juice not owned, or a cup that cannot be made, leaves the place covered.
    cover->setVisible(!cycle);
    RetainedNodes::append(m_vcoverimage, cover);
    RetainedNodes::append(m_vlightimage, light);
    RetainedNodes::append(m_vcollision, collision);
    // The home position is saved while the panel still stands where the layout put it; goHome uses
    // it after each drag.
    m_vcollisionpos.push_back(collision->getPosition());
    return true;
}

void Juicer::initData() {
    m_vslotdata.clear();
    for (int index = 0; index < kCups; ++index) {
        const int juice = m_vjuiceid[static_cast<size_t>(index)];
        const PourCycle::Food food = PourCycle::readFood(m_nshopid, juice, m_ntime);
        PourCycle* cycle = m_vcycles[static_cast<size_t>(index)].get();
        // waittime is the value a fill reads, totalwaittime the one removeJuicer restores it from.
        // Status 0 opens the cup to activeMachine, and -1 keeps it shut for good.
        m_vslotdata.emplace_back(VariantMap{{"index", index},
                                            {"materialid", juice},
                                            {"jumpid", food.full},
                                            {"totalwaittime", food.wait},
                                            {"waittime", food.wait},
                                            {"status", cycle ? 0 : -1},
                                            {"audioid", -1}});
        if (!cycle) continue;
        if (food.wait < 1)
            Log::warn("Data",
                      "juice machine %d: juice %d has a wait of %d s, so its cup fills at its own pace",
                      m_nequipmentid, juice, food.wait);
        cycle->setFullFood(food.full);
        cycle->pourIn(static_cast<float>(food.wait));
        cycle->showEmpty();
    }
}

void Juicer::showLamp(int index) {
    m_vlightimage[static_cast<size_t>(index)]->loadTexture(m_lamp);
}

// Only status 0 gets through. This also protects the cycle call below, since a place with a null
// cycle has status -1.
bool Juicer::activeMachine(int index) {
    if (!holdsItem(index, m_vslotdata.size(), "activeMachine")) return false;
    VariantMap& slot = record(index);
    if (slot.at("status").asInt() != 0) return false;
    slot["status"] = 1;
    showLamp(index);
    m_vcycles[static_cast<size_t>(index)]->pour();
    activeMachineGuideEvent(index);
    return true;
}

// Runs after pour because it sets the pace of a fill under way. In step Gt5_1_1 the fill takes 1
// second; otherwise a waittime of 6 makes it last 6 seconds.
void Juicer::activeMachineGuideEvent(int index) {
    PourCycle* cycle = cycleOf(index, "activeMachineGuideEvent");
    if (!cycle) return;
    // A wait below a second fills at the cup's own pace.
    cycle->pourIn(GlobalData::shareGlobalData()->isGuideEvent(kQuickKey)
                      ? 1.0f
                      : static_cast<float>(record(index).at("waittime").asInt()));
}

void Juicer::cupFull(int index) {
    record(index)["status"] = 2;
    showLamp(index);
}

// The status stays 2 during the drag, so a juice that flies back needs no change to its record.
// The parked panel comes home in removeJuicer or fallingToJuicer.
void Juicer::dragfromMachine(int index) {
    PourCycle* cycle = cycleOf(index, "dragfromMachine");
    if (!cycle) return;
    MachineSounds::playOnce("voice/Cup_pickUp");
    cycle->pick();
    MachineParking::park(m_vcollision[static_cast<size_t>(index)]);
}

// The status must be 0 and the wait restored before activeMachine is called, or it would refuse
// the start.
bool Juicer::removeJuicer(int index) {
    PourCycle* cycle = cycleOf(index, "removeJuicer");
    if (!cycle) return false;
    const size_t at = static_cast<size_t>(index);
    VariantMap& slot = record(index);
    slot["status"] = 0;
    slot["waittime"] = slot.at("totalwaittime");
    cycle->showEmpty();
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    return activeMachine(index);
}

// The panel goes home in the callback handed to flyBack, not at the drop itself.
void Juicer::fallingToJuicer(ImageView* dragged, int index) {
    PourCycle* cycle = cycleOf(index, "fallingToJuicer");
    if (!cycle) return;
    const size_t at = static_cast<size_t>(index);
    cycle->flyBack(dragged, this,
                   [this, at] { MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]); });
}

void Juicer::pauseMachine() {
    // Places without a cup hold null here, hence the check.
    for (const auto& cycle : m_vcycles)
        if (cycle) cycle->pause();
}

void Juicer::resumeMachine() {
    for (const auto& cycle : m_vcycles)
        if (cycle) cycle->resume();
}
