/*
 * Runs four sauce stations, each with a record whose status drives it: -1 without a cup, 0 idle, 1
 * making, 2 pouring, 3 full. A tap on the switch calls activeMachine, the tick in updateProcess
 * counts the making down and starts the pour, cupFull marks the end, and removeJamMachine makes
 * the station idle again. The node lists, the cup cycles and the records are all indexed by
 * station, so they must keep one entry per station. The tutorial shortens one run through the same
 * records.
 */
#include "restaurants/icecream/JamMachine.h"

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* const kLayout = "Scene/IceCream/JamMachine/JamMachine.csb";
const char* const kTickKey = "updateProcess";
constexpr float kTickInterval = 0.1f;

// Indexed by station, as is kEffects below; a sauce and its effect have to be moved together.
const int kSauces[JamMachine::kStations] = {1044, 1045, 1046, 1047};
const char* const kEffects[JamMachine::kStations] = {
    "Scene/IceCream/JamMachine/Chocolates/Chocolates.csb",
    "Scene/IceCream/JamMachine/Strawberry/Strawberry.csb",
    "Scene/IceCream/JamMachine/Blueberry/Blueberry.csb",
    "Scene/IceCream/JamMachine/Apple/Apple.csb",
};
const char* const kMaking = "Make";
const char* const kMakingSound = "voice/Chocolate_Sauce";
const char* const kMadeSound = "voice/Chocolate_Sauce_Tips";
const char* const kMakingLamp = "AllRes/Picture/Material/%d/ic53.png";
const char* const kFullLamp = "AllRes/Picture/Material/%d/ic54.png";
// The last of the sauce shrinks away while it pours.
constexpr float kSauceEndScale = 0.88f;
constexpr float kSauceGoneScale = 0.01f;

// Each pair holds the step the tutorial must stand at and the step that is then posted.
const GuideStep kQuickStart{"Gt2_1_4", "Gt2_1_5"};
const GuideStep kFirstCupFull{"Gt2_1_6", "Gt2_1_7"};
// Under the tutorial the started station makes its sauce in 1 s and pours it in 1 s.
constexpr double kQuickTotal = 3.0;
constexpr double kQuickMaking = 1.0;

// A station's node, below the panel that holds that node of every station.
template <typename T>
T* below(Node* root, const char* panel, const char* pattern, int station) {
    Node* parent = StationLayout::find<Node>(root, panel);
    // Null means that the panel or the node is missing, and findStation turns either into a failed
    // init.
    return parent ? StationLayout::find<T>(parent, StationLayout::slotName(pattern, station)) : nullptr;
}

PourCycleRules sauceCupRules() {
    PourCycleRules rules;
    rules.pourSound = "voice/cola1";
    rules.fullSound = "voice/colaover";
    return rules;
}

}  // namespace

JamMachine* JamMachine::create(int shopId, int equipmentId) {
    return createAndInitWith<JamMachine>(
        [=](JamMachine& machine) { return machine.init(shopId, equipmentId); });
}

JamMachine::JamMachine()
    : PourStations(sauceCupRules()), m_vsauceid(std::begin(kSauces), std::end(kSauces)) {}

JamMachine::~JamMachine() {
    // Releases what findStation retained. After an init that failed halfway the lists are shorter
    // but still hold complete stations.
    RetainedNodes::releaseAll(m_vmaterialimage, m_vmaterialendimage, m_vmaterialeffect, m_vcoverimage,
                              m_vlightimage, m_vlidimage, m_vcollision, m_vswitchimage);
}

bool JamMachine::init(int shopId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStation(shopId, 0, equipmentId, kLayout, level);
    if (!root) return false;
    for (int station = 0; station < kStations; ++station) {
        // One missing node fails the whole machine, since the later code indexes the lists without
        // checking for gaps.
        if (!findStation(root, station)) return false;
    }
    for (int station = 0; station < kStations; ++station) {
        if (!buildCup(root, station)) return false;
    }
    // An unowned machine gets 0 seconds. This has to be set before initData, which reads the waits
    // with it.
    m_ntime = level.owned() ? level.seconds() : 0;
    initData();
    // The tick comes last because updateProcess reads a record for each station, and initData has
    // just made them.
    scheduleTick();
    return true;
}

bool JamMachine::findStation(Node* root, int station) {
    auto* material = below<ImageView>(root, "OriginalMaterial_Panel", "Material_Image%d", station);
    auto* end = below<ImageView>(root, "MaterialEnd_Panel", "MaterialEnd_Image%d", station);
    auto* effect = below<Node>(root, "MaterialEffect_Panel", "MaterialEffect%d", station);
    auto* cover = below<ImageView>(root, "Cover_Panel", "Cover_Image%d", station);
    auto* light = below<ImageView>(root, "Light_Panel", "Light_Image%d", station);
    auto* lid = below<ImageView>(root, "Lid_Panel", "Lid_Image%d", station);
    auto* collision = below<Panel>(root, "Lid_Panel", "Collision_Panel%d", station);
    auto* switchImage = below<ImageView>(root, "Switch_Panel", "Switch_Image%d", station);
    // The eight nodes are checked together before the first is retained. Appending them one by one
    // as they are found could leave lists of different lengths, and one station index would no
    // longer fit them all.
    if (!material || !end || !effect || !cover || !light || !lid || !collision || !switchImage) return false;
    RetainedNodes::append(m_vmaterialimage, material);
    RetainedNodes::append(m_vmaterialendimage, end);
    RetainedNodes::append(m_vmaterialeffect, effect);
    RetainedNodes::append(m_vcoverimage, cover);
    RetainedNodes::append(m_vlightimage, light);
    RetainedNodes::append(m_vlidimage, lid);
    RetainedNodes::append(m_vcollision, collision);
    RetainedNodes::append(m_vswitchimage, switchImage);
    return true;
}

bool JamMachine::buildCup(Node* root, int station) {
    const size_t at = static_cast<size_t>(station);
    const int sauce = m_vsauceid[at];
    Node* cupNode = below<Node>(root, "Station_Panel", "Cup_Node%d", station);
    Node* flowNode = below<Node>(root, "Station_Panel", "Flow_Node%d", station);
    if (!cupNode || !flowNode) return false;
    // A negative level means the sauce is not owned, and addNoCup then fills the station's place
    // so that m_vcycles stays in step with the stations. The skeleton name counts from 1: level 0
    // at station 2 gives "JamMachine/guojiangbei1_3".
    const int sauceLevel = FoodPicture::foodLevel(m_nshopid, sauce);
    PourCycle* cycle = nullptr;
    if (sauceLevel >= 0)
        cycle = addCup(
            "JamMachine/guojiangbei" + std::to_string(sauceLevel + 1) + "_" + std::to_string(station + 1),
            cupNode, flowNode, sauce);
    else
        addNoCup();
    // A sauce not owned, or a cup that cannot be made, leaves the station covered and its switch off.
    const bool open = cycle != nullptr;
    m_vcoverimage[at]->setVisible(!open);
    m_vlidimage[at]->setVisible(!open);
    m_vmaterialimage[at]->setVisible(open);
    m_vswitchimage[at]->setVisible(open);
    // The tag carries the sauce id of an open station, or -1 for a closed one.
    m_vswitchimage[at]->setTag(open ? sauce : -1);
    m_vmaterialendimage[at]->setVisible(false);
    m_vmaterialeffect[at]->setVisible(false);
    return true;
}

void JamMachine::initData() {
    m_vslotdata.clear();
    for (int station = 0; station < kStations; ++station) {
        const int sauce = m_vsauceid[static_cast<size_t>(station)];
        const PourCycle::Food food = PourCycle::readFood(m_nshopid, sauce, m_ntime);
        PourCycle* cycle = m_vcycles[static_cast<size_t>(station)].get();
        // The making takes two thirds of the wait and the pour the last third: a wait of 9 s gives
        // 6 s and 3 s. A station without a cup starts at status -1, which activeMachine refuses
        // because it accepts only 0.
        m_vslotdata.emplace_back(VariantMap{{"index", station},
                                            {"meatid", sauce},
                                            {"jumpid", food.full},
                                            {"totalwaittime", static_cast<double>(food.wait)},
                                            {"waittime", 2.0 * food.wait / 3.0},
                                            {"status", cycle ? 0 : -1},
                                            {"cuptime", cycle ? cycle->playDuration() : 1.0f},
                                            {"audioid", -1}});
        // A closed station keeps its record, so that station numbers still match, but has no cup
        // to prepare.
        if (!cycle) continue;
        cycle->setFullFood(food.full);
        setPourPace(station);
        cycle->showEmpty();
    }
    // activeMachineGuideEvent takes the normal times back from here, so this must be stored before
    // a tutorial start changes the records.
    m_vinitslotdata = m_vslotdata;
    m_bguideshort = false;
}

void JamMachine::setPourPace(int station) {
    const double total = record(station).at("totalwaittime").asDouble();
    // A total of 9 s pours for 3 s; a total under 1 s passes 0 instead of a third.
    m_vcycles[static_cast<size_t>(station)]->pourIn(total >= 1.0 ? static_cast<float>(total / 3.0) : 0.0f);
}

void JamMachine::scheduleTick() {
    // pauseMachine removes the tick by this same key.
    schedule([this](float dt) { updateProcess(dt); }, kTickInterval, kTickKey);
}

bool JamMachine::activeMachine(int station) {
    if (!holdsItem(station, m_vslotdata.size(), "activeMachine")) return false;
    const size_t at = static_cast<size_t>(station);
    VariantMap& slot = record(station);
    // Only an idle station with a visible switch can start. While it makes, pours or holds a full
    // cup this returns false, and the scene goes on to the other switches and the cups.
    if (slot.at("status").asInt() != 0 || !m_vswitchimage[at]->isVisible()) return false;
    slot["status"] = 1;
    m_vmaterialimage[at]->setVisible(false);
    m_vcoverimage[at]->setVisible(true);
    m_vswitchimage[at]->runAction(
        Sequence::create(RotateTo::create(0.3f, 30.0f), RotateTo::create(0.3f, 0.0f)));
    Node* effect = m_vmaterialeffect[at];
    effect->setVisible(true);
    // The id is stored because updateProcess needs it to stop the loop, and pauseMachine and
    // resumeMachine to halt and continue it.
    slot["audioid"] = MachineSounds::startLoop(kMakingSound);
    if (ActionTimeline* timeline = LayoutLoader::createTimeline(kEffects[at])) {
        effect->runAction(timeline);
        // Plays in a loop until updateProcess stops the effect's actions. Without a timeline the
        // effect is shown but not animated.
        timeline->play(kMaking, true);
    }
    m_vlightimage[at]->loadTexture(StationLayout::numbered(kMakingLamp, m_nshopid));
    // Comes after the status change and before the next tick, so the times it may write already
    // count for this run.
    activeMachineGuideEvent(station);
    return true;
}

void JamMachine::updateProcess(float dt) {
    for (int station = 0; station < kStations; ++station) {
        VariantMap& slot = record(station);
        if (slot.at("status").asInt() != 1) continue;
        // Counted in double precision: ten ticks of 0.1 s make a whole second.
        const double left = slot.at("waittime").asDouble() - dt;
        slot["waittime"] = left;
        // A wait of 6 s takes about 60 ticks of 0.1 s. Time past zero is dropped and does not
        // shorten the pour.
        if (left > 0.0) continue;

        const size_t at = static_cast<size_t>(station);
        slot["status"] = 2;
        MachineSounds::stop(slot.at("audioid").asInt());
        // Cleared so that the record no longer names a loop that has been stopped.
        slot["audioid"] = -1;
        MachineSounds::playOnce(kMadeSound);
        m_vmaterialeffect[at]->stopAllActions();
        m_vmaterialeffect[at]->setVisible(false);
        ImageView* end = m_vmaterialendimage[at];
        // An unfinished shrink has to end first, or it would go on changing the scale that is set
        // next.
        end->stopAllActions();
        end->setScale(kSauceEndScale);
        end->setVisible(true);
        end->runAction(
            ScaleTo::create(static_cast<float>(slot.at("totalwaittime").asDouble() / 3.0), kSauceGoneScale));
        // The shrink above lasts a third of the total, the same share setPourPace gives the cup,
        // so the sauce vanishes as the cup fills. Status 2 then holds until cupFull.
        m_vcycles[at]->pour();
    }
}

void JamMachine::cupFull(int station) {
    const size_t at = static_cast<size_t>(station);
    // The station stays at 3, and its switch refused, until removeJamMachine sets it back to 0.
    record(station)["status"] = 3;
    ImageView* end = m_vmaterialendimage[at];
    end->stopAllActions();
    end->setScale(kSauceEndScale);
    end->setVisible(false);
    m_vlightimage[at]->loadTexture(StationLayout::numbered(kFullLamp, m_nshopid));
    FinishJamGuideEvent(station);
}

void JamMachine::activeMachineGuideEvent(int station) {
    PourCycle* cycle = cycleOf(station, "activeMachineGuideEvent");
    if (!cycle) return;
    VariantMap& slot = record(station);
    if (GlobalData::shareGlobalData()->isGuideEvent(kQuickStart.at)) {
        StationGuide::post(kQuickStart.posts);
        // The total is 3 although making and pouring take 1 s each, because updateProcess shrinks
        // the sauce over a third of it. That gives 1 s, which matches the pourIn below.
        slot["totalwaittime"] = kQuickTotal;
        slot["waittime"] = kQuickMaking;
        cycle->pourIn(1.0f);
        m_bguideshort = true;
    } else if (m_bguideshort) {
        // The first start after the tutorial's gives the started station its own times back.
        const VariantMap& initial = m_vinitslotdata[static_cast<size_t>(station)].asMap();
        for (const char* key : {"totalwaittime", "waittime", "cuptime"}) slot[key] = initial.at(key);
        // Must follow the loop above, as it works out the pace from the restored total.
        setPourPace(station);
        m_bguideshort = false;
    }
}

// The station is ignored: whichever cup fills first at that step moves the tutorial on.
void JamMachine::FinishJamGuideEvent(int) {
    if (GlobalData::shareGlobalData()->isGuideEvent(kFirstCupFull.at))
        StationGuide::post(kFirstCupFull.posts);
}

void JamMachine::dragfromMachine(int station) {
    // Lifting the cup leaves the status at 3, so the switch cannot start a new sauce while the cup
    // is being dragged.
    if (PourCycle* cycle = cycleOf(station, "dragfromMachine")) cycle->pick();
}

void JamMachine::removeJamMachine(int station) {
    PourCycle* cycle = cycleOf(station, "removeJamMachine");
    if (!cycle) return;
    const size_t at = static_cast<size_t>(station);
    VariantMap& slot = record(station);
    slot["status"] = 0;
    // Every making after the first counts the whole wait.
    slot["waittime"] = slot.at("totalwaittime");
    cycle->showEmpty();
    // Undoes the swap of material and cover that activeMachine made.
    m_vmaterialimage[at]->setVisible(true);
    m_vcoverimage[at]->setVisible(false);
}

void JamMachine::fallingToJamMachine(ImageView* dragged, int station) {
    // The record is not touched, so a cup that flies back still counts as full and can be lifted
    // again.
    if (PourCycle* cycle = cycleOf(station, "fallingToJamMachine")) cycle->flyBack(dragged, this, nullptr);
}

void JamMachine::pauseMachine() {
    // With the tick gone the remaining waittime stays as it is, and the making continues from
    // there after resumeMachine.
    unschedule(kTickKey);
    for (int station = 0; station < kStations; ++station) {
        PourCycle* cycle = m_vcycles[static_cast<size_t>(station)].get();
        if (!cycle) continue;
        // While it makes its sauce a station plays its own loop; while it pours, the cup's sound.
        if (record(station).at("status").asInt() == 1)
            MachineSounds::pause(record(station).at("audioid").asInt());
        cycle->pause();
        // The shrinking sauce is halted together with the cup, so the two still end together after
        // a pause.
        m_vmaterialendimage[static_cast<size_t>(station)]->pause();
    }
}

void JamMachine::resumeMachine() {
    // Puts back the tick that pauseMachine removed; the stations then continue by the status in
    // their records.
    scheduleTick();
    for (int station = 0; station < kStations; ++station) {
        PourCycle* cycle = m_vcycles[static_cast<size_t>(station)].get();
        // Closed stations have no cycle and were skipped by pauseMachine too.
        if (!cycle) continue;
        if (record(station).at("status").asInt() == 1)
            MachineSounds::resume(record(station).at("audioid").asInt());
        cycle->resume();
        m_vmaterialendimage[static_cast<size_t>(station)]->resume();
    }
}
