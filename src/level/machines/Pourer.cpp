/*
 * Runs a machine with a single cup, keeping its lamp, smoke and member hooks in step with the
 * cup's pour cycle. activeMachine or useCup starts a pour, and the skeleton's start and completion
 * events then switch the display. A picked cup either goes through useCup, which pours again, or
 * through flyBack, which returns it full. initPourer must have succeeded first, because the other
 * operations use the cycle without testing it.
 */
#include "level/machines/Pourer.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/StationLayout.h"
#include "state/GlobalData.h"

using namespace engine;

Pourer::Pourer(PourRules rules) : m_rules(std::move(rules)) {}

Pourer::~Pourer() = default;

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
    // Smoke is optional in the rules, but once named its node is as necessary as the others.
    if (!cupNode || !flowNode || !m_pdotimg || !m_pcollisionpanel || (!m_rules.smoke.empty() && !m_psmoke))
        return false;
    showLamp(true);
    showSmoke(false);

    PourCycle::Cup cup;
    cup.skeleton =
        StationLayout::numbered(m_rules.skeleton, FoodPicture::foodLevel(shopId, m_rules.foodId) + 1);
    cup.cupNode = cupNode;
    cup.flowNode = flowNode;
    // The station keeps its default 0, since there is one cup and the listeners go straight to
    // m_cycle.
    cup.food = m_rules.foodId;
    cup.start = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { startFlow(skeleton, entry); };
    cup.end = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { FinishFlow(skeleton, entry); };
    cup.complete = [this](SkeletonAnimation* skeleton, TrackEntry* entry) { CompleteFlow(skeleton, entry); };
    m_cycle = PourCycle::create(m_rules, cup);
    // Without its one cup the machine cannot work, so a failed create fails the whole setup.
    if (!m_cycle) return false;

    // A layout that does not depend on the owned level can be built for an unowned machine, whose
    // time then counts as 0.
    m_ntime = level.owned() ? level.seconds() : 0;
    initData();
    return true;
}

// The cup number matters for Given alone. OwnedLevel counts from 1, so entry 0 takes layout 1, and
// None uses the layout's name as it stands.
std::string Pourer::layoutOf(const EquipmentLevel& level, int cupNumber) const {
    switch (m_rules.layoutNumber) {
        case PourRules::LayoutNumber::Given:
            return StationLayout::numbered(m_rules.layout, cupNumber);
        case PourRules::LayoutNumber::OwnedLevel:
            return level.owned() ? StationLayout::numbered(m_rules.layout, level.entry + 1) : std::string();
        case PourRules::LayoutNumber::None:
            break;
    }
    return m_rules.layout;
}

void Pourer::initData() {
    const PourCycle::Food food = PourCycle::readFood(m_nshopid, m_rules.foodId, m_ntime);
    const float playDuration = m_cycle->playDuration();
    // With a "play" of 2.5 seconds, a wait of 5 gives a pour at half speed, while a wait of 0
    // gives 2.5 seconds, the animation's own pace.
    m_fpourtime = food.wait >= 1 ? static_cast<float>(food.wait) : playDuration;
    if (playDuration <= 0.0f)
        Log::warn("Assets", "pourer %d: its \"play\" has no length, so pours run at the skeleton's own pace",
                  m_nequipmentid);
    m_cycle->pourIn(m_fpourtime);
    m_cycle->setFullFood(food.full);
    // Cup and stream stay out of sight at first; startPour shows both.
    m_cycle->cup()->setVisible(false);
    m_cycle->stream()->setVisible(false);
}

void Pourer::activeMachine() {
    m_cycle->pour();
}

void Pourer::startFlow(SkeletonAnimation*, TrackEntry* entry) {
    if (!m_cycle->startPour(entry)) return;
    // Outside any tutorial the store's key is empty too: a pourer without a key is never sped up.
    const bool guided =
        !m_rules.guideKey.empty() && GlobalData::shareGlobalData()->isGuideEvent(m_rules.guideKey);
    // pourIn takes a duration, so a guideSpeed of 2 makes the pour last half a second whatever the
    // length of "play". Setting the time at each start also removes a tutorial speed left from the
    // pour before.
    m_cycle->pourIn(guided ? 1.0f / m_rules.guideSpeed : m_fpourtime);
    showLamp(true);
    showPouring();
    showSmoke(true);
}

void Pourer::FinishFlow(SkeletonAnimation*, TrackEntry*) {}

void Pourer::CompleteFlow(SkeletonAnimation*, TrackEntry* entry) {
    // Other animations complete through this listener too; without this test they would switch the
    // lamp and call showFull.
    if (!m_cycle->completePour(entry)) return;
    showLamp(false);
    showFull();
}

void Pourer::voiceEndCallback(int audioId, const std::string& path) {
    m_cycle->soundEnded(audioId, path);
}

SkeletonAnimation* Pourer::fullCup() const {
    return m_cycle->isFull() ? m_cycle->cup() : nullptr;
}

// Works in two ways. Without a pouring frame the lamp is a plain light, shown while no pour runs;
// with one it stays visible and swaps its picture, numbered by the shop.
void Pourer::showLamp(bool pouring) {
    const std::string& frame = pouring ? m_rules.lampPouring : m_rules.lampFull;
    if (m_rules.lampPouring.empty()) {
        m_pdotimg->setVisible(!pouring);
        return;
    }
    m_pdotimg->loadTexture(StationLayout::numbered(frame, m_nshopid));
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
    m_cycle->pick();
    showSmoke(false);
}

void Pourer::useCup() {
    // The pick took the cup from its place, so it is put back before the next pour. The smoke goes
    // off here and returns with the start event.
    m_cycle->putBack();
    showSmoke(false);
    m_cycle->pour();
}

void Pourer::flyBack(ImageView* dragged) {
    m_cycle->flyBack(dragged, this, [this] {
        // Runs once the cup is back in its place: it carries the full food's tag again, and the
        // smoke that touchMaterial stopped resumes.
        m_cycle->cup()->setTag(m_cycle->fullFood());
        showSmoke(true);
    });
}

void Pourer::pauseCup() {
    m_cycle->pause();
}

void Pourer::resumeCup() {
    m_cycle->resume();
}
