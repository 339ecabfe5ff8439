#include "level/machines/Pourer.h"

#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineParking.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* const kPour = "play";
const char* const kFull = "daiji";
const char* const kStream = "play1";

bool isPour(const TrackEntry* entry) {
    return entry && entry->getAnimationName() == kPour;
}

std::string numbered(const std::string& pattern, int number) {
    char text[160];
    std::snprintf(text, sizeof(text), pattern.c_str(), number);
    return text;
}

}  // namespace

Pourer::Pourer(PourRules rules) : m_rules(std::move(rules)) {}

Pourer::~Pourer() {
    // The cup and the sound may outlive the pourer by a frame; neither may call back into it.
    if (m_pcup) {
        m_pcup->setStartListener(nullptr);
        m_pcup->setEndListener(nullptr);
        m_pcup->setCompleteListener(nullptr);
    }
    if (m_naudioid != -1) AudioEngine::setFinishCallback(m_naudioid, nullptr);
}

bool Pourer::initPourer(int shopId, int equipmentId, int cupNumber) {
    EquipmentLevel level;
    Node* root = setUpStationByLevel(
        shopId, 0, equipmentId, [&](const EquipmentLevel& owned) { return layoutOf(owned, cupNumber); },
        level);
    if (!root) return false;
    Node* cupNode = StationLayout::find<Node>(root, m_rules.cupNode);
    Node* flowNode = StationLayout::find<Node>(root, "Flow_Node");
    m_pdotimg = StationLayout::find<ImageView>(root, "Dot_Image");
    m_pcollisionpanel = StationLayout::find<Panel>(root, "Collision_Panel");
    if (!m_rules.smoke.empty()) m_psmoke = StationLayout::find<ParticleSystem>(root, m_rules.smoke);
    if (!cupNode || !flowNode || !m_pdotimg || !m_pcollisionpanel || (!m_rules.smoke.empty() && !m_psmoke))
        return false;
    showLamp(true);
    showSmoke(false);

    const std::string skeleton =
        numbered(m_rules.skeleton, FoodPicture::foodLevel(shopId, m_rules.foodId) + 1);
    m_pcup = SkeletonAnimation::createWithJsonFile(skeleton + ".json", skeleton + ".atlas", 1.0f);
    SkeletonAnimation* flow =
        m_pcup ? SkeletonAnimation::createWithJsonFile(skeleton + ".json", skeleton + ".atlas", 1.0f)
               : nullptr;
    if (!flow) {
        Log::error("Assets", "pourer %d: skeleton %s.json not loaded, no cup", equipmentId, skeleton.c_str());
        m_pcup = nullptr;
        return false;
    }
    m_pcup->setAnimation(0, kPour, false);
    cupNode->addChild(m_pcup);
    m_pcup->setTag(m_rules.foodId);
    m_cuppos = m_pcup->getPosition();
    m_pflow = flow;
    m_pflow->setAnimation(0, kStream, true);
    flowNode->addChild(m_pflow);
    m_pcup->setStartListener([this](TrackEntry* entry) { startFlow(m_pcup, entry); });
    m_pcup->setEndListener([this](TrackEntry* entry) { FinishFlow(m_pcup, entry); });
    m_pcup->setCompleteListener([this](TrackEntry* entry) { CompleteFlow(m_pcup, entry); });

    m_ntime = level.owned() ? level.seconds() : 0;
    initData();
    return true;
}

std::string Pourer::layoutOf(const EquipmentLevel& level, int cupNumber) const {
    switch (m_rules.layoutNumber) {
        case PourRules::LayoutNumber::Given:
            return numbered(m_rules.layout, cupNumber);
        case PourRules::LayoutNumber::OwnedLevel:
            return level.owned() ? numbered(m_rules.layout, level.entry + 1) : std::string();
        case PourRules::LayoutNumber::None:
            break;
    }
    return m_rules.layout;
}

void Pourer::initData() {
    const VariantMap& food = StationFood::require(m_nshopid, m_rules.foodId);
    int wait = 0;
    auto wt = food.find("wt");
    if (wt != food.end())
        wait = wt->second.asInt() == -1 ? m_ntime : subtractSaturated(wt->second.asInt(), m_ntime);

    m_nfullid = -1;
    const TrackEntry* pour = m_pcup->getCurrent(0);
    m_fplayduration = pour ? pour->getAnimationDuration() : 0.0f;
    m_fpourtime = wait >= 1 ? static_cast<float>(wait) : m_fplayduration;
    if (m_fplayduration <= 0.0f)
        Log::warn("Assets", "pourer %d: its \"%s\" has no length, so pours run at the skeleton's own pace",
                  m_nequipmentid, kPour);
    m_pcup->setTimeScale(pourScale());
    auto full = food.find("upid");
    if (full != food.end()) m_nfullid = full->second.asInt();
    m_pcup->setVisible(false);
    m_pflow->setVisible(false);
}

float Pourer::pourScale() const {
    return m_fplayduration > 0.0f ? m_fplayduration / m_fpourtime : 1.0f;
}

void Pourer::activeMachine() {
    m_pcup->setAnimation(0, kPour, false);
}

void Pourer::startFlow(SkeletonAnimation*, TrackEntry* entry) {
    if (!isPour(entry)) return;
    // Outside any tutorial the store's key is empty too: a pourer without a key is never sped up.
    const bool guided =
        !m_rules.guideKey.empty() && GlobalData::shareGlobalData()->isGuideEvent(m_rules.guideKey);
    m_pcup->setTimeScale(guided && m_fplayduration > 0.0f ? m_fplayduration * m_rules.guideSpeed
                                                          : pourScale());
    showLamp(true);
    showPouring();
    m_pcup->setTag(m_rules.foodId);
    m_pcup->setVisible(true);
    m_pflow->setVisible(true);
    showSmoke(true);
    m_naudioid = m_rules.pourSoundLoops ? MachineSounds::startLoop(m_rules.pourSound)
                                        : MachineSounds::playOnce(m_rules.pourSound);
    if (m_naudioid != -1) {
        AudioEngine::setFinishCallback(
            m_naudioid, [this](int audioId, const std::string& path) { voiceEndCallback(audioId, path); });
    }
}

void Pourer::FinishFlow(SkeletonAnimation*, TrackEntry*) {}

void Pourer::CompleteFlow(SkeletonAnimation*, TrackEntry* entry) {
    if (!isPour(entry)) return;
    stopPouringSound();
    MachineSounds::playOnce(m_rules.fullSound);
    m_pcup->setAnimation(0, kFull, true);
    if (m_nfullid != -1) {
        m_pcup->setTag(m_nfullid);
        m_cupsize = m_pcup->getBoundingBox().size;
    }
    m_pflow->setVisible(false);
    showLamp(false);
    showFull();
}

void Pourer::voiceEndCallback(int, const std::string&) {
    m_naudioid = -1;
}

void Pourer::stopPouringSound() {
    MachineSounds::stop(m_naudioid);
    m_naudioid = -1;
}

SkeletonAnimation* Pourer::fullCup() const {
    return m_pcup->getTag() != m_rules.foodId ? m_pcup : nullptr;
}

void Pourer::showLamp(bool pouring) {
    const std::string& frame = pouring ? m_rules.lampPouring : m_rules.lampFull;
    if (m_rules.lampPouring.empty()) {
        m_pdotimg->setVisible(!pouring);
        return;
    }
    m_pdotimg->loadTexture(numbered(frame, m_nshopid));
    m_pdotimg->setVisible(true);
}

void Pourer::showSmoke(bool shown) {
    if (!m_psmoke) return;
    m_psmoke->setVisible(shown);
    if (shown)
        m_psmoke->resetSystem();
    else
        m_psmoke->stopSystem();
}

void Pourer::touchMaterial() {
    if (m_rules.parkOnPick)
        MachineParking::park(m_pcup);
    else
        m_pcup->setVisible(false);
    showSmoke(false);
}

void Pourer::useCup() {
    if (m_rules.parkOnPick) MachineParking::goHome(m_pcup, m_cuppos);
    showSmoke(false);
    m_pcup->setAnimation(0, kPour, false);
}

void Pourer::flyBack(ImageView* dragged) {
    auto landed = [this] {
        if (m_rules.parkOnPick)
            MachineParking::goHome(m_pcup, m_cuppos);
        else
            m_pcup->setVisible(true);
        m_pcup->setTag(m_nfullid);
        showSmoke(true);
    };
    const Node* space = m_pcup->getParent();
    if (m_rules.flyBackTo)
        FlyBack::startToWidth(dragged, space, m_rules.flyBackTo->point, m_rules.flyBackTo->width, this,
                              landed);
    else if (m_rules.widthWhenFilled)
        FlyBack::startToWidth(dragged, space, m_cuppos, m_cupsize.width, this, landed);
    else
        FlyBack::start(dragged, space, m_cuppos, m_pcup, this, landed);
}

void Pourer::pauseCup() {
    m_pcup->pause();
    MachineSounds::pause(m_naudioid);
}

void Pourer::resumeCup() {
    m_pcup->resume();
    MachineSounds::resume(m_naudioid);
}
