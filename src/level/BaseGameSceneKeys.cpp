/*
 * Handles the keys a level listens to: Back and five developer keys. What Back does depends on the
 * game state: it pauses a running level, closes the pause view or closes an open menu. The
 * function keys post events, set the clock or change the state directly.
 */
#include "app/AudioManager.h"
#include "app/GlobalSchedule.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"
#include "level/BaseGameScene.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kDeveloperTimeLeft = 10.0f;  // seconds
constexpr int kDeveloperRewardTip = 100;     // gold

void playTap() {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
}

}  // namespace

void BaseGameScene::registerGameSceneSystemKeyBoard() {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    // The base's own handler, whatever a restaurant names its own.
    keys->onKeyPressed = [this](KeyCode key, Event* event) {
        BaseGameScene::GameSceneonKeyPressed(key, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void BaseGameScene::GameSceneonKeyPressed(KeyCode key, Event* /*event*/) {
    switch (key) {
        case KeyCode::KEY_BACK:
            // While this holds, Back does nothing in any state; the function keys have no such
            // check.
            if (tutorialUndone()) return;
            switch (m_ngamestate) {
                case kGameStateChristmasMan:
                case kGameStatePlaying:
                    playTap();
                    ChangeGameState(kGameStatePause);
                    break;
                case kGameStatePause:
                    // The pause view posts "Event_ResumeGame" once it has closed.
                    playTap();
                    // m_ngamestate is not changed here, so leaving the pause depends on that
                    // event.
                    UiManager::CloseUI(0.0f);
                    break;
                case kGameStateFinishMenu:
                case kGameStateCookBook:
                    // The tap sounds only when EscCloseUI returns true; otherwise the press stays
                    // silent.
                    if (UiManager::EscCloseUI()) playTap();
                    break;
                default:
                    break;
            }
            break;
        case KeyCode::KEY_F1:
            GlobalSchedule::shareGlobalSchedule()->pushevent("Event_FastSuccess", -1);
            break;
        case KeyCode::KEY_F2:
            GlobalSchedule::shareGlobalSchedule()->pushevent("Event_FastFail", -1);
            break;
        case KeyCode::KEY_F3:
            // Sets the clock whatever it showed, so it can lengthen a level too. At this value the
            // timer starts to blink.
            m_flefttime = kDeveloperTimeLeft;
            break;
        case KeyCode::KEY_F4: {
            int amount = kDeveloperRewardTip;
            // Only the tip is asked for; no gold is booked here.
            getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &amount);
            break;
        }
        case KeyCode::KEY_F5:
            // Goes to the rating state without ratingPromptDue, so the count of wins is left
            // alone.
            ChangeGameState(kGameStateEvalute);
            break;
        default:
            break;
    }
}
