/*
 * Makes ice in batches and hands it out portion by portion. init collects the nodes, and initData
 * creates the single record and starts the tick; actionMachine then sets a wait, updateProcess
 * counts it down and updateMaterialstatus puts the portions out. A pick hides a portion, a
 * give-back shows it again, and a use clears its tag; the use that clears the last tag calls
 * actionMachine for the next batch. A tag of -1 means no ice, while a hidden portion may just be
 * on its way in a drag.
 */
#include "restaurants/bar/BarIceMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* const kLayout = "Scene/BarScene/BarIceMachine/BarIceMachine.csb";
const char* const kTickKey = "updateProcess";
const char* const kGuideKey = "Gt7_1_1";
// While the tutorial stands at its key, a batch takes this many seconds.
constexpr int kGuideWait = 1;
constexpr float kCoverSeconds = 0.3f;
// The cover slides sideways by 109 units between the two positions; y stays the same.
const Vec2 kCoverProducing(-28.85f, 45.03f);
const Vec2 kCoverReady(80.15f, 45.03f);
// The machine's picture by its level; a level outside them shows the nearest.
const char* const kPictures[] = {"AllRes/Picture/Material/7/bar61.png", "AllRes/Picture/Material/7/bar62.png",
                                 "AllRes/Picture/Material/7/bar63.png",
                                 "AllRes/Picture/Material/7/bar64.png"};

// A stage's base wait: its "time" for a "wt" of -1, else "wt" less the "time".
float baseWait(const Variant& wt, float makeTime) {
    // With a "time" of 4, a "wt" of 10 gives 6 s and a "wt" of -1 gives 4 s.
    const float stage = wt.asFloat();
    return wt.asInt() == -1 ? makeTime : stage - makeTime;
}

}  // namespace

BarIceMachine* BarIceMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<BarIceMachine>(
        [=](BarIceMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

BarIceMachine::~BarIceMachine() {
    RetainedNodes::releaseAll(m_viceimage, m_vlight);
}

bool BarIceMachine::init(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStation(shopId, chapterId, equipmentId, kLayout, level, EquipmentLevel::Keys::Time);
    if (!root) return false;
    // Must be set before initData, which works out the batch length from it; without ownership it
    // keeps -1.
    if (level.owned()) m_fmaketime = level.time;
    auto* icePanel = StationLayout::find<Node>(root, "Ice_Panel");
    m_pcover = StationLayout::find<Node>(root, "Cover_Image");
    m_pcollision = StationLayout::find<Panel>(root, "Collision_Panel");
    m_pmachineimage = StationLayout::find<ImageView>(root, "MachineImage");
    if (!icePanel || !m_pcover || !m_pcollision || !m_pmachineimage) return false;
    for (int portion = 0; portion < kPortions; ++portion) {
        auto* ice = StationLayout::find<ImageView>(icePanel, StationLayout::slotName("Ice_Image%d", portion));
        if (!ice) return false;
        ice->setVisible(false);
        ice->setTag(-1);
        RetainedNodes::append(m_viceimage, ice);
    }
    for (int light = 0; light < kLights; ++light) {
        auto* lamp =
            StationLayout::find<ImageView>(m_pcover, StationLayout::slotName("Light_Image%d", light));
        if (!lamp) return false;
        lamp->setVisible(false);
        RetainedNodes::append(m_vlight, lamp);
    }
    // Read before the panel is first parked, as panelHome brings it back to this spot.
    m_collisionpos = m_pcollision->getPosition();
    m_pmachineimage->setUnifySizeEnabled(true);
    // A level of -1 picks bar61.png and a level of 7 picks bar64.png.
    const int picture = std::clamp(m_nmateriallv, 0, static_cast<int>(std::size(kPictures)) - 1);
    m_pmachineimage->loadTexture(kPictures[picture]);
    initData();
    return true;
}

void BarIceMachine::initData() {
    // Stays 0 when the food has no row or no "wt"; litLights handles that without dividing.
    float total = 0.0f;
    if (const VariantMap* food = DataManager::shareDataManager()->getFoodData(m_nshopid, m_nproductid)) {
        auto wt = food->find("wt");
        if (wt != food->end()) total = baseWait(wt->second, m_fmaketime);
    }
    // The other methods work on front(), so one record must exist from here on, also after a
    // repeated call.
    m_vslotdata.clear();
    m_vslotdata.emplace_back(VariantMap{{"index", 0},
                                        {"materialid", m_nproductid},
                                        {"totalwaittime", total},
                                        {"waittime", total},
                                        {"audioid", -1}});
    schedule([this](float dt) { updateProcess(dt); }, kInterval, kTickKey);
}

void BarIceMachine::actionMachine() {
    // A second start during a batch would reset the wait and start another sound loop, losing the
    // id needed to stop the first.
    if (m_nmateriallv < 0 || m_nproducing == 1) return;
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(m_nshopid, m_nproductid);
    if (!food) return;
    auto wt = food->find("wt");
    if (wt == food->end()) {
        // Nothing to make here: the ice goes on to its next stage's station.
        StationFood::postFoodJump(m_nproductid);
        return;
    }
    VariantMap& record = m_vslotdata.front().asMap();
    // Just "waittime" is set here; "totalwaittime" keeps the untruncated length from initData. A
    // base wait of 6.7 s counts down from 6, and a tutorial batch of 1 s on a total of 8 s has
    // seven lights on from its first 0.2 s tick.
    const int wait = isguideEvent()
                         ? kGuideWait
                         : truncateToWhole<int>(static_cast<double>(baseWait(wt->second, m_fmaketime)));
    record["waittime"] = wait;
    record["audioid"] = MachineSounds::startLoop("voice/Roast_Turkey");
    m_nproducing = 1;
    // Stops an opening slide that is still running, along with its last step, which would put the
    // lights out during the new batch.
    m_pcover->stopAllActions();
    m_pcover->runAction(MoveTo::create(kCoverSeconds, kCoverProducing));
}

int BarIceMachine::litLights(float total, float left, float dt) {
    // A batch of no length is done: every light.
    if (total <= 0.0f) return kLights;
    // One tick is counted on top of the time gone: with 8 s in total, 6 s left and a tick of 0.2
    // s, 2.2 lights round down to 2. The last tick can give more than kLights, which the loop in
    // updateProcess tolerates.
    return truncateToWhole<int>(std::floor(static_cast<double>((total - left + dt) / total * kLights)));
}

void BarIceMachine::updateProcess(float dt) {
    // The tick keeps running between batches and does nothing then.
    if (m_nproducing == 0) return;
    VariantMap& record = m_vslotdata.front().asMap();
    const float left = record.at("waittime").asFloat() - dt;
    record["waittime"] = left;
    const int lit = litLights(record.at("totalwaittime").asFloat(), left, dt);
    for (size_t light = 0; light < m_vlight.size(); ++light)
        m_vlight[light]->setVisible(static_cast<int>(light) < lit);
    if (left > 0.0f) return;
    MachineSounds::playOnce("voice/foodripe1");
    // The loop must stop before updateMaterialstatus, which overwrites its id with -1.
    MachineSounds::stop(record.at("audioid").asInt());
    updateMaterialstatus();
}

void BarIceMachine::updateMaterialstatus() {
    m_vslotdata.front().asMap()["audioid"] = -1;
    for (ImageView* ice : m_viceimage) {
        ice->setVisible(true);
        ice->setTag(m_nproductid);
    }
    m_pcover->stopAllActions();
    // The lights go out at the end of the slide, so the full row stays in sight while the cover
    // moves.
    m_pcover->runAction(Sequence::create(MoveTo::create(kCoverSeconds, kCoverReady), CallFunc::create([this] {
                                             for (ImageView* light : m_vlight) light->setVisible(false);
                                         })));
    m_nproducing = 0;
}

void BarIceMachine::touchMaterial(int index) {
    if (!holdsItem(index, m_viceimage.size(), "a pick")) return;
    MachineSounds::playOnce("voice/Ice_pickup");
    // The tag stays, so a dragged portion still counts as unused and can be given back.
    m_viceimage[static_cast<size_t>(index)]->setVisible(false);
    // One panel for all portions: none other can be picked until this drag ends.
    MachineParking::park(m_pcollision);
}

void BarIceMachine::removeMaterial(int index) {
    if (!holdsItem(index, m_viceimage.size(), "a use")) return;
    ImageView* ice = m_viceimage[static_cast<size_t>(index)];
    ice->setVisible(false);
    ice->setTag(-1);
    panelHome();
    const bool usedUp = std::all_of(m_viceimage.begin(), m_viceimage.end(),
                                    [](const ImageView* portion) { return portion->getTag() == -1; });
    // Tags are compared, not visibility: after four uses the last portion still carries its tag
    // and nothing starts; the fifth use starts the next batch at once.
    if (usedUp) actionMachine();
}

void BarIceMachine::fallingToMachine(ImageView* image, int index) {
    if (!image) return;
    // Without the item the picture is removed.
    const Node* home = holdsItem(index, m_viceimage.size(), "a give-back")
                           ? m_viceimage[static_cast<size_t>(index)]
                           : nullptr;
    // Showing the portion and bringing the panel home are left to the callback, so this call
    // itself does not make the ice pickable again.
    FlyBack::toItem(image, home, this, [this, index] {
        m_viceimage[static_cast<size_t>(index)]->setVisible(true);
        panelHome();
    });
}

void BarIceMachine::pauseMachine() {
    // The wait left stays in the record, so the batch goes on from there when resumeMachine
    // schedules the tick again under the same key.
    unschedule(kTickKey);
    MachineSounds::pauseEach(m_vslotdata);
}

void BarIceMachine::resumeMachine() {
    schedule([this](float dt) { updateProcess(dt); }, kInterval, kTickKey);
    MachineSounds::resumeEach(m_vslotdata);
}

bool BarIceMachine::isguideEvent() const {
    return GlobalData::shareGlobalData()->isGuideEvent(kGuideKey);
}

void BarIceMachine::panelHome() {
    MachineParking::goHome(m_pcollision, m_collisionpos);
}
