#include "level/machines/CookingPan.h"

#include <algorithm>
#include <cstdio>

#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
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

const char* const kTickKey = "updateProcess";
constexpr float kTickInterval = 0.1f;
// While the tutorial waits on a pan, each of its stages takes this long.
constexpr float kGuideWait = 1.0f;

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

std::string withShop(const std::string& format, int shopId) {
    char text[160];
    std::snprintf(text, sizeof(text), format.c_str(), shopId);
    return text;
}

}  // namespace

CookingPan::CookingPan(PanRules rules) : m_rules(std::move(rules)) {}

CookingPan::~CookingPan() {
    RetainedNodes::releaseAll(m_vloadingbar, m_veffectnode, m_vmeatimg, m_vcollisionpanel, m_vparticle,
                              m_vsmoke, m_vlockimg, m_voperateimg, m_voperatepanel);
}

bool CookingPan::initPan(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level);
    m_ftime = level.time;
    m_nslotnum = level.num;
    m_ndragmeat = -1;
    if (!findSlotNodes(root)) return false;
    m_vmeatdata.clear();
    m_bpause = false;
    scheduleTick();
    return true;
}

bool CookingPan::findSlotNodes(Node* root) {
    if (!root) return false;
    Node* bars = StationLayout::find<Node>(root, "LoadingBar_Panel");
    Node* effects = StationLayout::find<Node>(root, "Effect_Panel");
    Node* pictures = StationLayout::find<Node>(root, "Meat_Panel");
    Node* panels = StationLayout::find<Node>(root, "Collision_Panel");
    Node* smokes = StationLayout::find<Node>(root, "Paste_Panel");
    Node* locks = StationLayout::find<Node>(root, "Lock_Panel");
    if (!bars || !effects || !pictures || !panels || !smokes || !locks) return false;
    for (int slot = 0; slot < m_rules.slots; ++slot) {
        auto* bar =
            StationLayout::find<LoadingBar>(bars, StationLayout::slotName("Cooked_LoadingBar%d", slot));
        auto* effect = StationLayout::find<Node>(effects, StationLayout::slotName("MeatEffect%d", slot));
        auto* picture =
            StationLayout::find<ImageView>(pictures, StationLayout::slotName("Meat_Image%d", slot));
        auto* panel = StationLayout::find<Panel>(panels, StationLayout::slotName("Collision_Panel%d", slot));
        auto* particle =
            StationLayout::find<ParticleSystem>(picture, StationLayout::slotName("Particle_%d", slot));
        auto* smoke =
            StationLayout::find<ParticleSystem>(smokes, StationLayout::slotName("Smoke_Particle%d", slot));
        auto* lock = StationLayout::find<ImageView>(locks, StationLayout::slotName("Lock_Image%d", slot));
        if (!bar || !effect || !picture || !panel || !particle || !smoke || !lock) return false;
        if (auto* sprite = dynamic_cast<Sprite*>(bar->getVirtualRenderer())) {
            if (Texture2D* texture = sprite->getTexture()) {
                if (m_rules.smoothBars)
                    texture->setAntiAliasTexParameters();
                else
                    texture->setAliasTexParameters();
            }
        }
        RetainedNodes::append(m_vloadingbar, bar);
        RetainedNodes::append(m_veffectnode, effect);
        RetainedNodes::append(m_vmeatimg, picture);
        RetainedNodes::append(m_vcollisionpanel, panel);
        RetainedNodes::append(m_vparticle, particle);
        RetainedNodes::append(m_vsmoke, smoke);
        RetainedNodes::append(m_vlockimg, lock);
        m_vmeatpos.push_back(picture->getPosition());
        m_vcollisionpos.push_back(panel->getPosition());
        particle->stopSystem();
        smoke->stopSystem();
        bar->setVisible(false);
        particle->setVisible(false);
        smoke->setVisible(false);
        effect->setVisible(false);
        picture->setVisible(false);
        lock->setVisible(true);
        if (slot < m_nslotnum) {
            bar->setVisible(true);
            lock->setVisible(false);
        }
    }
    return true;
}

void CookingPan::scheduleTick() {
    schedule([this](float dt) { updateProcess(dt); }, kTickInterval, kTickKey);
}

int CookingPan::getfreefrypanindex() const {
    for (int slot = 0; slot < static_cast<int>(m_vmeatimg.size()); ++slot) {
        if (!m_vlockimg[slot]->isVisible() && !m_vmeatimg[slot]->isVisible()) return slot;
    }
    return -1;
}

void CookingPan::addSlicedMeat(int shopId, int foodId) {
    if (m_nmateriallv < 0) return;
    const VariantMap* row = StationFood::accept(shopId, foodId, m_nshopid, m_nequipmentid);
    if (!row) return;
    const int slot = getfreefrypanindex();
    if (slot < 0) return;
    auto waitKey = row->find("wt");
    if (waitKey == row->end()) {
        // Nothing to wait for here: the food goes straight on, but only through a free slot.
        StationFood::postFoodJump(foodId);
        return;
    }
    const float wt = waitKey->second.asFloat();
    float wait = wt == -1.0f ? m_ftime : wt - m_ftime;

    ImageView* picture = m_vmeatimg[slot];
    auto entries = row->find("img");
    if (entries != row->end()) {
        const int level = FoodPicture::ingredientLevel(shopId, foodId);
        // Past the list the slot keeps the picture it had.
        if (const VariantMap* entry = FoodPicture::entryAt(entries->second.asList(), level))
            FoodPicture::show(picture, m_nshopid, *entry);
    }
    setBar(slot, m_rules.firstStageBar);
    picture->setVisible(true);
    picture->setTag(foodId);
    const int audioId = MachineSounds::startLoop(m_rules.heatingLoop);
    if (StationGuide::standsAtAny(m_rules.quickAddKeys)) wait = kGuideWait;

    m_vmeatdata.emplace_back(VariantMap{{"index", slot},
                                        {"meatid", foodId},
                                        {"totalwaittime", wait},
                                        {"waittime", wait},
                                        {"Meatstatus", static_cast<int>(kCooking)},
                                        {"audioid", audioId}});
    RetainedNodes::append(m_voperateimg, picture);
    RetainedNodes::append(m_voperatepanel, m_vcollisionpanel[slot]);
}

void CookingPan::updateProcess(float dt) {
    updateMeatprocess(dt);
}

void CookingPan::updateMeatprocess(float dt) {
    for (size_t i = 0; i < m_vmeatdata.size(); ++i) {
        const int item = static_cast<int>(i);
        // A dragged food's wait stands still.
        if (item == m_ndragmeat) continue;
        VariantMap& record = m_vmeatdata[i].asMap();
        const float total = record.at("totalwaittime").asFloat();
        const float left = record.at("waittime").asFloat() - dt;
        const float stored = std::max(left, 0.0f);
        record["waittime"] = stored;
        const int slot = record.at("index").asInt();
        m_vloadingbar[slot]->setPercent(total == 0.0f ? 0.0f : (total - stored) * 100.0f / total);
        updateEffect(item);
        if (left > 0.0f) continue;

        const VariantMap& food = StationFood::require(m_nshopid, record.at("meatid").asInt());
        auto next = food.find("upid");
        // A final stage stays until the food is taken.
        if (next == food.end()) continue;
        const int nextId = next->second.asInt();
        const int nextStation =
            ConfigValue::require(StationFood::require(m_nshopid, nextId), "did", "food").asInt();
        if (nextStation == ConfigValue::require(food, "did", "food").asInt()) {
            updatemeatstatus(item, nextId);
            continue;
        }
        handOn(item);
        if (m_rules.endTickAfterHandOn) return;
        // Going on: the record that moved into this position waits for the next tick.
    }
}

void CookingPan::handOn(int item) {
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(item)].asMap();
    const int foodId = record.at("meatid").asInt();
    resetSlot(record.at("index").asInt(), record.at("audioid").asInt());
    eraseRecord(item);
    // The dragged record moved down with the others.
    if (m_ndragmeat > item) --m_ndragmeat;
    // Posted once the pan is consistent again: the listener may send foods to stations right away.
    StationFood::postFoodJump(foodId);
}

void CookingPan::updatemeatstatus(int item, int nextFoodId) {
    VariantMap& record = m_vmeatdata.at(static_cast<size_t>(item)).asMap();
    const int slot = record.at("index").asInt();
    const VariantMap& next = StationFood::require(m_nshopid, nextFoodId);
    ConfigValue::require(next, "did", "food");

    float wait = 0.0f;
    auto waitKey = next.find("wt");
    if (waitKey != next.end()) {
        const float wt = waitKey->second.asFloat();
        wait = m_rules.minusOneWaitAtStageChange && wt == -1.0f ? m_ftime : wt - m_ftime;
    }
    ImageView* picture = m_vmeatimg[slot];
    auto entries = next.find("img");
    if (entries != next.end()) {
        const VariantList& list = entries->second.asList();
        const int level = FoodPicture::ingredientLevel(m_nshopid, nextFoodId);
        const VariantMap* entry = FoodPicture::entryAt(list, level);
        if (!entry && !list.empty()) entry = &list.front().asMap();
        // An empty list keeps the picture the slot has.
        if (entry) FoodPicture::show(picture, m_nshopid, *entry);
    }
    picture->setTag(nextFoodId);
    setBar(slot, m_rules.laterStageBar);
    if (wait != 0.0f && StationGuide::standsAtAny(m_rules.quickStageKeys)) wait = kGuideWait;

    const int oldStatus = record.at("Meatstatus").asInt();
    const int status = m_rules.statusFromOldStatus ? oldStatus + 1 : (wait != 0.0f ? kCooked : kBurnt);
    record["meatid"] = nextFoodId;
    record["totalwaittime"] = wait;
    record["waittime"] = wait;
    record["Meatstatus"] = status;

    if (status == kCooked) {
        // The heating loop goes on.
        MachineSounds::playOnce(m_rules.cookedTip);
        if (const GuideStep* step = StationGuide::current(m_rules.cookedSteps)) {
            updateEffect(item);
            StationGuide::post(step->posts);
        }
        return;
    }
    MachineSounds::playOnce(m_rules.burntTip);
    MachineSounds::stop(record.at("audioid").asInt());
    if (const GuideStep* step = StationGuide::current(m_rules.burntSteps)) {
        updateEffect(item);
        StationGuide::post(step->posts);
        return;
    }
    record["audioid"] = MachineSounds::startLoop(m_rules.burntLoop);
}

void CookingPan::updateEffect(int item) {
    if (!validItem(item, "updateEffect")) return;
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(item)].asMap();
    const int slot = record.at("index").asInt();
    const int status = record.at("Meatstatus").asInt();
    Node* effect = m_veffectnode[slot];
    const bool frying = status != kBurnt;
    if (frying && !effect->isVisible()) {
        effect->setVisible(true);
        if (ActionTimeline* timeline = LayoutLoader::createTimeline(m_rules.fryTimeline)) {
            effect->runAction(timeline);
            timeline->play(m_rules.fryAnimation, true);
        }
    } else if (!frying && effect->isVisible()) {
        effect->setVisible(false);
        effect->stopAllActions();
    }
    showParticle(m_vparticle[slot], status == kCooked);
    showParticle(m_vsmoke[slot], status == kBurnt);
}

void CookingPan::dragfromFrypan(int item) {
    if (!validItem(item, "dragfromFrypan")) return;
    m_ndragmeat = item;
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(item)].asMap();
    const int slot = record.at("index").asInt();
    MachineParking::park(m_vmeatimg[slot]);
    MachineParking::park(m_vcollisionpanel[slot]);
    MachineSounds::pause(record.at("audioid").asInt());
    hideEffects(slot);
}

void CookingPan::removeSlicedMeat(int item) {
    const int at = namedItem(item, "removeSlicedMeat");
    m_ndragmeat = -1;
    if (at < 0) return;
    const VariantMap& record = m_vmeatdata[static_cast<size_t>(at)].asMap();
    resetSlot(record.at("index").asInt(), record.at("audioid").asInt());
    eraseRecord(at);
}

void CookingPan::fallingToFrypan(ImageView* dragged, int item) {
    const int at = namedItem(item, "fallingToFrypan");
    if (at < 0) {
        // Nothing to fly back to; the picture must not stay on screen.
        m_ndragmeat = -1;
        dragged->removeFromParent();
        return;
    }
    const int slot = m_vmeatdata[static_cast<size_t>(at)].asMap().at("index").asInt();
    ImageView* picture = m_vmeatimg[slot];
    m_ndragmeat = at;
    FlyBack::start(dragged, picture->getParent(), m_vmeatpos[slot], picture, this, [this, slot] {
        MachineParking::goHome(m_vmeatimg[slot], m_vmeatpos[slot]);
        MachineParking::goHome(m_vcollisionpanel[slot], m_vcollisionpos[slot]);
        // Earlier records may have left during the flight: the dragged one is wherever m_ndragmeat says.
        const int landed = m_ndragmeat;
        m_ndragmeat = -1;
        if (landed < 0 || landed >= static_cast<int>(m_vmeatdata.size())) return;
        updateEffect(landed);
        if (!m_bpause)
            MachineSounds::resume(m_vmeatdata[static_cast<size_t>(landed)].asMap().at("audioid").asInt());
    });
}

void CookingPan::pausePan() {
    m_bpause = true;
    unschedule(kTickKey);
    MachineSounds::pauseEach(m_vmeatdata);
}

void CookingPan::resumePan() {
    m_bpause = false;
    scheduleTick();
    MachineSounds::resumeEach(m_vmeatdata);
}

int CookingPan::namedItem(int item, const char* operation) const {
    const int at = m_ndragmeat >= 0 ? m_ndragmeat : item;
    return validItem(at, operation) ? at : -1;
}

void CookingPan::setBar(int slot, const std::string& pictureFormat) {
    LoadingBar* bar = m_vloadingbar[slot];
    bar->loadTexture(withShop(pictureFormat, m_nshopid));
    bar->setPercent(0.0f);
}

void CookingPan::hideEffects(int slot) {
    m_veffectnode[slot]->setVisible(false);
    m_veffectnode[slot]->stopAllActions();
    m_vparticle[slot]->setVisible(false);
    m_vparticle[slot]->stopSystem();
    m_vsmoke[slot]->setVisible(false);
    m_vsmoke[slot]->stopSystem();
}

void CookingPan::resetSlot(int slot, int audioId) {
    ImageView* picture = m_vmeatimg[slot];
    MachineParking::goHome(picture, m_vmeatpos[slot]);
    picture->setVisible(false);
    picture->setTag(-1);
    MachineParking::goHome(m_vcollisionpanel[slot], m_vcollisionpos[slot]);
    m_vloadingbar[slot]->setPercent(0.0f);
    hideEffects(slot);
    MachineSounds::stop(audioId);
}

void CookingPan::eraseRecord(int item) {
    const size_t at = static_cast<size_t>(item);
    m_vmeatdata.erase(m_vmeatdata.begin() + item);
    RetainedNodes::erase(m_voperateimg, at);
    RetainedNodes::erase(m_voperatepanel, at);
}
