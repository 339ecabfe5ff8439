/*
 * Runs an event level on top of StationScene, with its layout, views, star pictures and hooks
 * taken from the EventRules given at construction. The state updates for ready, pause and finish
 * each open their view once and use its stored pointer as the mark that this is done. endPlay
 * leads into the finish state, which grants the rewards, shows the result and then calls the won
 * or lost hook.
 */
#include "level/EventScene.h"

#include <utility>

#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBonusLevel = 1;

}  // namespace

EventScene::EventScene(EventRules rules) : m_events(std::move(rules)) {
    m_tables.tutorialChapter = 1;
    // m_events must be filled before this, as two of the rows take their layout from it.
    m_vstateviews = {
        {kGameStateReady, "ThanksTargetPrompt/ThanksTargetPrompt.csb", CloseType::Timed,
         "Event_TargetPromptClose"},
        {kGameStatePause, m_events.pauseView, CloseType::Code, "Event_ResumeGame"},
        // Its buttons leave the level by a scene change; without it the level leaves for the main map.
        {kGameStateFinish, m_events.settlementView, CloseType::Code, nullptr},
    };
}

// Calls Layer::init directly, so the set-up steps the level needs are called from here. The layout
// is registered before setUpUIWithData, whose failure ends the creation.
bool EventScene::init() {
    if (!Layer::init()) return false;
    initSystemData();
    registerUI(m_events.layout);
    if (!setUpUIWithData()) return false;
    setUpApparatus();
    registerEventDispatcher();
    registerGuideEventDispatcher();
    registerGameSceneSystemKeyBoard();
    return true;
}

void EventScene::setUpApparatus() {
    StationScene::setUpApparatus();
    // Set after the base's set-up, so the event's star pictures are the ones that stand when the
    // optional entered hook runs.
    m_strstarempty = m_events.starEmpty;
    m_strstarfull = m_events.starFull;
    if (m_events.entered) m_events.entered();
}

void EventScene::ReadyStateUpdate(float /*dt*/) {
    if (m_ptargetprompt) return;
    if (!openStateView(kGameStateReady, {Variant(m_events.title), Variant(m_events.description)},
                       m_ptargetprompt))
        closeUnbuiltStateView(kGameStateReady);
}

void EventScene::PauseStateUpdate(float /*dt*/) {
    if (m_ppauseview) return;
    const bool shown = openStateView(kGameStatePause,
                                     {Variant(SDKManager::hasNative() ? 1 : 0), Variant(true)}, m_ppauseview);
    // Play stops and the held food is put down even when the view could not be built; only then is
    // the unbuilt view closed.
    pauseGameUpdate();
    putdownFood();
    if (!shown) closeUnbuiltStateView(kGameStatePause);
}

void EventScene::endPlay() {
    holdPlay();
    ChangeGameState(kGameStateFinish);
}

void EventScene::FinishStateUpdate(float /*dt*/) {
    // Granted once: the view's root (or the scene, when it could not be built) stays set.
    if (m_psettlementview) return;
    GlobalData* store = GlobalData::shareGlobalData();
    const bool ad = SDKManager::hasNative();
    const int stars = m_nstar;
    const int gold = earnedGold();
    // Three stars at 2 diamonds each give 6; no star gives none.
    const int diamonds = m_events.diamondsPerStar * stars;
    {
        // The coupons go with the gold's write of the player row: all of it or none.
        SaveWriteGroup group;
        VariantMap& player = store->getPlayerData();
        player["CornCouponcount"] =
            addSaturated(ConfigValue::require(player, "CornCouponcount", "userdata").asInt(), stars);
        // The bonus is reported only when the update succeeds.
        if (store->updateUserData(gold, diamonds, 0))
            SDKManager::bonus(gold, kBonusLevel);
        else
            store->FlushUserData(true);  // the coupons are saved all the same
    }
    const ViewArgs values{Variant(ad ? 1 : 0),
                          Variant(1),
                          Variant(stars),
                          Variant(m_ntotalcustomer - m_nleftcustomer),
                          Variant(m_ntipnum),
                          Variant(m_npaynum),
                          Variant(m_events.showsDiamonds ? diamonds : stars)};
    // A single star is enough to win.
    const bool won = stars >= 1;
    const bool shown = openStateView(kGameStateFinish, values, m_psettlementview,
                                     won ? UiEffectType::HornRibbon : UiEffectType::None, {Variant(1)});
    store->lastLevelFailed = !won;
    if (won && m_events.won) m_events.won(stars);
    if (!won && m_events.lost) m_events.lost();
    StatisticsData();
    // Comes last, so rewards, hooks and statistics are done before the missing view is treated as
    // closed.
    if (!shown) closeUnbuiltStateView(kGameStateFinish);
}
