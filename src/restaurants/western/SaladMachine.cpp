/*
 * Runs a one-salad machine as a small state cycle held in one record: idle, making, finished and
 * back to idle. A tap moves it from idle to making, and a repeating tick counts the wait down,
 * marks the salad finished and on its next run hands it on and resets the record. The cover,
 * light, sound and stirring follow the same changes. Pausing stops the tick, so the record keeps
 * the wait that is left.
 */
#include "restaurants/western/SaladMachine.h"

#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationLayout.h"
#include "level/machines/WholeSecondTick.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const int kSalad = 1049;
const char* const kTickKey = "updateProcess";
constexpr float kTickInterval = 0.1f;
// While the tutorial waits on the machine, the salad started takes this long.
constexpr float kGuideWait = 1.0f;

const char* const kLayout = "Scene/WesternFood/SaladMachine/SaladMachine%d.csb";
const char* const kEffectTimeline = "Scene/WesternFood/SaladMachine/SaladEffect.csb";
const char* const kIdleLight = "AllRes/Picture/Material/%d/wf104.png";
const char* const kWorkingLight = "AllRes/Picture/Material/%d/wf105.png";

enum Status { kIdle = 0, kMaking = 1, kFinished = 2 };

}  // namespace

SaladMachine* SaladMachine::create(int shopId, int equipmentId) {
    return createAndInitWith<SaladMachine>(
        [=](SaladMachine& machine) { return machine.init(shopId, equipmentId); });
}

bool SaladMachine::init(int shopId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStationByLevel(
        shopId, 0, equipmentId,
        [](const EquipmentLevel& owned) {
            // Level entries count from 0 and layout files from 1, so entry 0 loads
            // SaladMachine1.csb. An unowned machine gets an empty path.
            return owned.owned() ? StationLayout::numbered(kLayout, owned.entry + 1) : std::string();
        },
        level, EquipmentLevel::Keys::Time);
    if (!level.owned() || !root) return false;
    // Must be set before initData, which works the salad's wait out of it.
    m_ntime = level.seconds();

    // Without one of its nodes (logged) the machine cannot work and is not built.
    m_psaladeffect = StationLayout::find<Node>(root, "SaladEffect");
    m_pcoverimage = StationLayout::find<ImageView>(root, "Cover_Image");
    m_plightimage = StationLayout::find<ImageView>(root, "Light_Image");
    m_pcollision = StationLayout::find<Panel>(root, "Collision_Panel");
    if (!m_psaladeffect || !m_pcoverimage || !m_plightimage || !m_pcollision) return false;
    m_psaladeffect->setVisible(true);
    m_pcoverimage->setVisible(false);
    m_plightimage->loadTexture(StationLayout::numbered(kIdleLight, m_nshopid));

    initData();
    startTick();
    return true;
}

void SaladMachine::initData() {
    const VariantMap& salad = StationFood::require(m_nshopid, kSalad);
    auto wt = salad.find("wt");
    // A food row without "wt" gives a wait of 0, and the salad is then finished on the first tick
    // after the tap.
    const int wait = wt == salad.end() ? 0 : WholeSecondTick::stageWait(wt->second.asInt(), m_ntime);
    auto next = salad.find("upid");
    // "totalwaittime" keeps the full wait, while "waittime" is the copy that the tick uses up and
    // that removeSaladMachine refills.
    m_mapsaladdata = VariantMap{{"originid", kSalad},
                                {"jumpid", next == salad.end() ? -1 : next->second.asInt()},
                                {"totalwaittime", wait},
                                {"waittime", wait},
                                {"status", static_cast<int>(kIdle)},
                                {"audioid", -1}};
}

void SaladMachine::startTick() {
    // The key lets pauseMachine take off exactly this tick and resumeMachine put it back.
    schedule([this](float elapsed) { updateProcess(elapsed); }, kTickInterval, kTickKey);
}

bool SaladMachine::activeMachine() {
    // A finished salad also refuses the tap: the machine accepts a new one only after the tick has
    // handed the old one on.
    if (m_mapsaladdata.at("status").asInt() != kIdle) return false;
    m_mapsaladdata["status"] = static_cast<int>(kMaking);
    m_pcoverimage->setVisible(true);
    // The id of the loop is kept so that the end of the salad, a pause and a resume can reach the
    // same sound.
    m_mapsaladdata["audioid"] = MachineSounds::startLoop("voice/Chocolate_Sauce");
    // Without the timeline the salad is still made and timed, only nothing stirs.
    if (ActionTimeline* stirring = LayoutLoader::createTimeline(kEffectTimeline)) {
        m_psaladeffect->runAction(stirring);
        stirring->play("Stir", true);
    }
    m_plightimage->loadTexture(StationLayout::numbered(kWorkingLight, m_nshopid));
    activeMachineGuideEvent();
    return true;
}

void SaladMachine::activeMachineGuideEvent() {
    if (!GlobalData::shareGlobalData()->isGuideEvent("Gt3_8_2")) return;
    StationGuide::post("Gt3_8_3");
    // Only this salad is shortened, since "totalwaittime" is left alone. It has to come after the
    // status change in activeMachine and before the next tick.
    m_mapsaladdata["waittime"] = kGuideWait;
}

void SaladMachine::updateProcess(float elapsed) {
    const int status = m_mapsaladdata.at("status").asInt();
    // Handing on waits for the tick after the finish, so "finished" lasts about 0.1 s. A wait of 1
    // s takes about ten ticks, then one more to empty the machine.
    if (status == kFinished) {
        removeSaladMachine();
        return;
    }
    if (status != kMaking) return;
    // Counted in single precision, as the wait is kept: forty tenths leave a hair of four seconds.
    const float left = m_mapsaladdata.at("waittime").asFloat() - elapsed;
    m_mapsaladdata["waittime"] = left;
    if (left > 0.0f) return;
    m_mapsaladdata["status"] = static_cast<int>(kFinished);
    MachineSounds::stop(m_mapsaladdata.at("audioid").asInt());
    MachineSounds::playOnce("voice/Chocolate_Sauce_Tips");
    // The stirring stops where it is; the effect stays in sight.
    m_psaladeffect->stopAllActions();
}

void SaladMachine::removeSaladMachine() {
    m_mapsaladdata["status"] = static_cast<int>(kIdle);
    const int total = m_mapsaladdata.at("totalwaittime").asInt();
    // Brings back the full wait, also after a tutorial salad that ran on the short one.
    m_mapsaladdata["waittime"] = total;
    m_mapsaladdata["audioid"] = -1;
    m_pcoverimage->setVisible(false);
    m_plightimage->loadTexture(StationLayout::numbered(kIdleLight, m_nshopid));
    // The salad goes its way before the step is reported; with every bowl full it is lost.
    StationFood::postFoodJump(m_mapsaladdata.at("originid").asInt());
    FinishJamGuideEvent();
}

void SaladMachine::FinishJamGuideEvent() {
    if (GlobalData::shareGlobalData()->isGuideEvent("Gt3_8_4")) StationGuide::post("Gt3_8_5");
}

void SaladMachine::pauseMachine() {
    // The wait shrinks only inside the tick, so with 2.5 s left at the pause, 2.5 s are left at
    // the resume.
    unschedule(kTickKey);
    MachineSounds::pause(m_mapsaladdata.at("audioid").asInt());
}

void SaladMachine::resumeMachine() {
    startTick();
    MachineSounds::resume(m_mapsaladdata.at("audioid").asInt());
}
