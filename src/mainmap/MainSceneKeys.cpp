/*
 * Handles the keyboard on the map: the back key closes the top view or asks the host to leave, and
 * the other keys are shortcuts for trying out screens and data. registerMainSceneSystemKeyBoard
 * adds one listener that forwards each press to MainSceneonKeyPressed. The shortcuts go through
 * the same events, views and shared data as normal play, so they change the real player data and
 * settings.
 */
#include "app/AudioManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/UserDefault.h"
#include "host/HostCallbacks.h"
#include "host/SDKManager.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kLanguages = 4;
constexpr int kDeveloperGold = 50000;
constexpr int kDeveloperLevel = 1;

}  // namespace

void MainScene::registerMainSceneSystemKeyBoard() {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { MainSceneonKeyPressed(key, event); };
    // Bound to the layer: onExit takes it off with the custom listeners.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void MainScene::MainSceneonKeyPressed(KeyCode key, Event* /*event*/) {
    switch (key) {
        case KeyCode::KEY_BACK:
            // While the guide runs the back key does nothing, so a step can't be closed from under
            // the player.
            if (GlobalData::shareGlobalData()->isGuideRuning()) return;
            // EscCloseUI tells whether it dealt with the key; only when it did not does the press
            // count as leaving the map.
            if (UiManager::EscCloseUI())
                AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
            else
                SDKManager::mainsceneexit();
            break;
        // The developer keys, for devices with a keyboard.
        case KeyCode::KEY_KP_PLUS:
            Cpaddexp();
            break;
        case KeyCode::KEY_F1: {
            int level = kDeveloperLevel;
            // The listener reads the level through this pointer, so the variable must live until
            // the dispatch returns. Only the event is sent here; the player's stored level is not
            // set.
            getEventDispatcher()->dispatchCustomEvent("Event_UserUpGrade", &level);
            break;
        }
        case KeyCode::KEY_F2:
            // The settlement reads eight values: the last, no collect item, keeps the test screen from
            // failing on a list one short.
            UiManager::ShowUIWithEffect("SettlementView/SettlementView.csb",
                                        {Variant(0), Variant(1), Variant(3), Variant(999), Variant(999),
                                         Variant(999), Variant(19), Variant(0)},
                                        CloseType::Tap, UiEffectType::None, {Variant(0)});
            break;
        case KeyCode::KEY_F3:
            UiManager::ShowUI("RealNameTip/RealNameTip.csb", {}, CloseType::Code, 2.0f);
            break;
        case KeyCode::KEY_F5:
            // Goes through the normal update of the player's data, with 50000 in the first place
            // and nothing in the other two.
            GlobalData::shareGlobalData()->updateUserData(kDeveloperGold, 0, 0);
            break;
        case KeyCode::KEY_F6: {
            UserDefault* settings = UserDefault::getInstance();
            // Steps through the languages 0 to 3 and starts over: 3 becomes (3 + 1) % 4 = 0. With
            // nothing stored yet the default of 0 leads to 1.
            settings->setIntegerForKey("Language",
                                       (settings->getIntegerForKey("Language", 0) + 1) % kLanguages);
            // Writes the choice out at once. Texts already on the screen are not refreshed here.
            settings->flush();
            break;
        }
        case KeyCode::KEY_F7: {
            UiManager::ShowUI("CommonPrizeView/CommonPrizeView.csb", PrizeEntry::listOf(100, 50),
                              CloseType::Code, 2.0f);
            break;
        }
        case KeyCode::KEY_F9:
            GlobalData::shareGlobalData()->addPrizeLottery();
            break;
        default:
            break;
    }
}
