/*
 * Pays the diamonds for a rating and takes the level on when the rating prompt closes.
 * evaluatefinish books the payment and returns its amount; onEvaluteClose shows a tip for
 * m_nratingreward, or goes straight to the reward chain when that is 0.
 */
#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "host/SDKManager.h"
#include "level/BaseGameScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

int BaseGameScene::evaluatefinish() {
    const int diamonds =
        ConfigValue::require(configGroupRow("evaluate"), "diamond", "continuousconfig evaluate").asInt();
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap& player = store->getPlayerData();
    // Paid once: a second report of the rating, or a rating prompt shown again, earns nothing more.
    const bool firstRating = ConfigValue::require(player, "evaluate", "userdata").asInt() == 0;
    player["evaluate"] = 1;
    // Stays 0 for a repeated rating and when updateUserData returns false, so the result names
    // only what was booked.
    int paid = 0;
    if (firstRating && store->updateUserData(0, diamonds, 0)) {
        SDKManager::bonus(diamonds, 3);
        paid = diamonds;
    }
    UiManager::CloseUI(0.0f);
    return paid;
}

void BaseGameScene::onEvaluteClose() {
    // The scene itself while the reward tip runs, so state 7 does not open the prompt again.
    m_pevaluteview = this;
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap& player = store->getPlayerData();
    const int closed = ConfigValue::require(player, "closerate", "userdata").asInt();
    static_cast<void>(ConfigValue::require(player, "evaluate", "userdata"));
    if (closed == 0) {
        // From now on ratingThreshold asks for 5 wins instead of 10.
        player["closerate"] = 1;
        store->FlushUserData(true);
    }
    const int reward = m_nratingreward;
    // Cleared as it is taken, so another close does not show the same reward again.
    m_nratingreward = 0;
    if (reward <= 0) {
        m_pevaluteview = nullptr;
        startRewardChain();
        return;
    }
    AudioManager::shareManager()->PlayVoiceEffect("voice/Diamends_Buy", false);
    // finishEvaluate is called from the tip's callback, or directly below when no tip could be
    // shown.
    if (!UiManager::ShowAddRewardTip(reward, 1, [this](Node*) { finishEvaluate(this); })) {
        Log::error("Level", "the rating reward tip could not be shown; the level goes on");
        finishEvaluate(this);
    }
}
