/*
 * Runs the ticks of a level in play: the clock, the timer's blinking, the piles due for
 * collection, the shown gold and the arrival of customers. loadGameData brings the next customer
 * or moves to the next wave. The play ends only when m_vcustomer and m_vmoneydata are both empty,
 * and then endPlay settles the result through holdPlay and calculateGameData. The stars found
 * there decide the way on: to the finish, the rating prompt or the reward chain.
 */
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "host/SDKManager.h"
#include "level/BaseGameScene.h"
#include "level/Customer.h"
#include "level/machines/RetainedNodes.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kBlinkFrom = 10.0f;  // seconds left when the timer starts blinking
constexpr int kMostWaitingPiles = 4;
constexpr int kGoldStep = 2;  // shown gold per tick
constexpr const char* kPileTable = "coin pile";
constexpr const char* kPlayerTable = "userdata";
const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);

// Timer label's user object.
enum TimerBlink { kSteady = 0, kBlinking = 1, kBlinkPaused = 2 };

// Wins between rating prompts: fewer once the player has closed the prompt before.
int ratingThreshold(const VariantMap& player) {
    return ConfigValue::require(player, "closerate", kPlayerTable).asInt() == 1 ? 5 : 10;
}

// The blink can be cut off while the label is white and at double size, so scale and colour are
// put back by hand. Opacity is left alone; holdPlay sets it itself.
void steadyRed(TextAtlas* label) {
    label->setUserObject(kSteady);
    label->setScale(1.0f);
    label->stopAllActions();
    label->setColor(kRed);
}

}  // namespace

void BaseGameScene::PlayingStateUpdate(float dt) {
    // The tutorial holds everything: clock, piles and spawner.
    if (m_bguidepause) return;
    // There is no floor at zero: the clock goes negative while someone is still in the room or a
    // pile is waiting.
    m_flefttime -= dt;
    // Both ways to end wait for this. With the clock at 0 and one customer still seated, the level
    // goes on until that customer has left and the last pile is gone.
    const bool roomEmpty = m_vcustomer.empty() && m_vmoneydata.empty();
    if (roomEmpty && m_nleftcustomer <= 0) {
        endPlay();
        return;
    }
    if (m_flefttime <= 0.0f && roomEmpty) {
        endPlay();
        return;
    }
    if (m_ptimerlabel) m_ptimerlabel->setString(CalculateLeftTime(m_flefttime));

    if (m_ptimerlabel && m_flefttime > 0.0f && m_flefttime <= kBlinkFrom) {
        // A paused blink is resumed, not built anew; a second endless action on the same label
        // would run alongside the first.
        if (m_ptimerlabel->getUserObject() == kBlinkPaused) {
            Director::getInstance()->getActionManager()->resumeTarget(m_ptimerlabel);
            m_ptimerlabel->setUserObject(kBlinking);
        } else if (m_ptimerlabel->getUserObject() == kSteady) {
            TextAtlas* label = m_ptimerlabel;
            auto flash = CallFunc::create([label] {
                AudioManager::shareManager()->PlayVoiceEffect("voice/Time_Over", false);
                label->setOpacity(30);
                label->setScale(2.0f);
                label->setColor(kWhite);
            });
            auto settle =
                Spawn::create(FadeIn::create(0.2f), ScaleTo::create(0.2f, 1.0f), TintTo::create(0.2f, kRed));
            // One round takes a second: 0.2 to settle and 0.8 of rest.
            label->runAction(RepeatForever::create(Sequence::create(flash, settle, DelayTime::create(0.8f))));
            label->setUserObject(kBlinking);
        }
    }
    if (m_ptimerlabel && m_flefttime <= 0.0f && m_ptimerlabel->getUserObject() != kSteady)
        steadyRed(m_ptimerlabel);

    // One pile at a time starts its collection; the piles behind it wait until it is gone.
    for (size_t i = 0; i < m_vmoneydata.size() && i < m_vmoneynode.size(); ++i) {
        const float left = ConfigValue::require(m_vmoneydata[i], "lefttime", kPileTable).asFloat() - dt;
        m_vmoneydata[i]["lefttime"] = left;
        // The first pile whose time is up ends the loop below, so the times of the piles behind it
        // stand still until it is removed.
        if (left >= 0.0f) continue;
        auto* panel = dynamic_cast<Widget*>(UiManager::GetChildByName(m_vmoneynode[i], "Clicked_Panel"));
        if (panel && panel->isEnabled()) moneyclicked(panel);
        break;
    }

    updategoldProcess(dt, false);

    // Once the clock has run out nobody else comes.
    if (m_flefttime > 0.0f && m_nleftcustomer >= 1) {
        const int most = ConfigValue::require(currentWave(), "stp", "level rules").asInt();
        m_bcreatecustomer = static_cast<int>(m_vcustomer.size()) < most;
        if (m_bcreatecustomer) {
            // The countdown runs only while the wave has room for another customer, and the tick
            // that brings it to zero asks for one at once.
            if (m_fcreatetime > 0.0f) m_fcreatetime -= dt;
            if (m_fcreatetime <= 0.0f) loadGameData();
        }
    }
}

// Does one of three things: brings a customer, moves to the next wave, or nothing. An index past
// the last wave means that no one else comes.
void BaseGameScene::loadGameData() {
    if (static_cast<size_t>(m_nwaveindex) >= m_vwavedata->size()) return;
    const VariantMap& wave = currentWave();
    const int customers = ConfigValue::require(wave, "pn", "level rules").asInt();
    // Two limits hold a customer back: the wave's "stp" for people in the room, and
    // kMostWaitingPiles for money not yet collected.
    const int most = ConfigValue::require(wave, "stp", "level rules").asInt();
    if (m_nwavecustomer >= customers) {
        // The next wave waits for the room to empty, but not for the piles left behind.
        if (m_vcustomer.empty()) loadNextWave();
        return;
    }
    // Otherwise the countdown stays run out and the next tick tries again.
    if (static_cast<int>(m_vcustomer.size()) < most &&
        static_cast<int>(m_vmoneydata.size()) < kMostWaitingPiles)
        loadCustomer();
}

// Lets the shown gold climb to the real total. With a total of 100 and 90 shown, the ticks show
// 92, 94, 96, 98 and then 100; immediate jumps there at once.
void BaseGameScene::updategoldProcess(float /*dt*/, bool immediate) {
    const int total = earnedGold();
    // Also a drop below the shown gold (a trash penalty) shows at once.
    if (!immediate && m_nshowgold < total - kGoldStep) {
        m_nshowgold += kGoldStep;
    } else {
        m_nshowgold = total;
    }
    if (m_pgoldlabel) m_pgoldlabel->setString(std::to_string(m_nshowgold));
    if (m_pgoldbar) {
        // A target of 0 leaves the bar empty, as there is nothing to divide by.
        const float percent =
            m_ntargetgold == 0 ? 0.0f
                               : static_cast<float>(m_nshowgold) * 100.0f / static_cast<float>(m_ntargetgold);
        m_pgoldbar->setPercent(percent);
    }
    // The marks follow the real total, not the shown gold.
    const float target = static_cast<float>(m_ntargetgold);
    for (size_t i = 0; i < m_vstarimage.size() && i < 3; ++i) {
        ImageView* star = m_vstarimage[i];
        if (starRatio(i) * target <= static_cast<float>(total)) {
            star->loadTexture(m_strstarfull);
            // The user object remembers that the star is lit, so its sound plays once and not on
            // each tick. A total that falls below the mark clears it, and reaching the mark again
            // sounds again.
            if (star->getUserObject() == 0) {
                star->setUserObject(1);
                AudioManager::shareManager()->PlayVoiceEffect("voice/ArriveStar", false);
            }
        } else {
            star->loadTexture(m_strstarempty);
            star->setUserObject(0);
        }
    }
}

// Books the piles still lying, even those already fading, and then counts the stars. Both lists
// are emptied together, so a second call books no pile twice.
void BaseGameScene::calculateGameData(float dt) {
    for (size_t i = 0; i < m_vmoneydata.size() && i < m_vmoneynode.size(); ++i) {
        bookMoney(ConfigValue::require(m_vmoneydata[i], "paynum", kPileTable).asInt(),
                  ConfigValue::require(m_vmoneydata[i], "tipnum", kPileTable).asInt());
        m_vmoneynode[i]->removeFromParent();
    }
    m_vmoneydata.clear();
    RetainedNodes::releaseAll(m_vmoneynode);
    updategoldProcess(dt, true);

    const float total = static_cast<float>(earnedGold());
    const float target = static_cast<float>(m_ntargetgold);
    // "stargold", when there, holds three values at least: reading the level made sure of it.
    float thresholds[3];
    for (size_t i = 0; i < 3; ++i)
        thresholds[i] = m_vstargold ? static_cast<float>(m_vstargold->at(i).asInt()) : starRatio(i) * target;
    // Each threshold reached is one star: with 100, 200 and 300, a total of 250 gives 2.
    m_nstar = 0;
    for (float threshold : thresholds)
        if (total >= threshold) m_nstar += 1;
}

void BaseGameScene::holdPlay() {
    calculateGameData(0.0f);
    pauseGameUpdate();
    if (m_ptimerlabel && m_ptimerlabel->getUserObject() != kSteady) {
        steadyRed(m_ptimerlabel);
        // The blink drops the opacity to 30, and stopping it there would leave the label almost
        // invisible.
        m_ptimerlabel->setOpacity(255);
    }
}

void BaseGameScene::endPlay() {
    // Has to come first, because it sets the m_nstar that the choices below rest on.
    holdPlay();
    if (m_nstar < 1) {
        ChangeGameState(kGameStateFinish);
        return;
    }
    // Reached by won levels only, which matters because the call itself counts a win.
    if (ratingPromptDue()) {
        ChangeGameState(kGameStateEvalute);
        return;
    }
    startRewardChain();
}

// More than a question: it counts the win and, when the prompt is due, resets the count, so it
// should be called once per won level.
bool BaseGameScene::ratingPromptDue() {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap& player = store->getPlayerData();
    // Once evaluatefinish has set "evaluate" to 1, wins are no longer counted.
    if (ConfigValue::require(player, "evaluate", kPlayerTable).asInt() == 0) {
        const int wins = ConfigValue::require(player, "wincount", kPlayerTable).asInt() + 1;
        store->rateWinCount = wins;
        player["wincount"] = wins;
        store->FlushUserData(true);
    }
    const int threshold = ratingThreshold(player);
    // The host's switch is asked whatever the count; the minutes played only once the count is reached.
    const bool switchedOn = SDKManager::getswichState(0);
    // A refusal leaves the count as it is. If the wins suffice but the switch is off or the time
    // too short, the next win asks again.
    if (store->rateWinCount < threshold || !switchedOn || !store->timeEnoughshowAd()) return false;
    store->rateWinCount = 0;
    player["wincount"] = 0;
    store->FlushUserData(true);
    return true;
}
