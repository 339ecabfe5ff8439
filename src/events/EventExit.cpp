/*
 * Guards the way out of an event screen, so that one successful entry starts the loading and later
 * taps are turned away. The static functions are ready-made entries to pass to leave; they choose
 * scene 0 and report success.
 */
#include "events/EventExit.h"

#include "app/AudioManager.h"
#include "engine/base/Log.h"
#include "events/EventPlayButton.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "ui/ViewRegistry.h"

bool EventExit::leave(Tap tap, const std::function<bool()>& enter) {
    if (m_bleft) {
        engine::Log::info("UI", "event screen already leaving; the second tap spends nothing");
        return false;
    }
    AudioManager::shareManager()->stopAllAudio();
    if (tap == Tap::BeforeEntry) ViewRegistry::playSound("voice/Tap_Button");
    const bool entered = enter();
    if (entered) {
        // Set only once enter has succeeded, so after a refused entry the player can tap again.
        m_bleft = true;
        EventPlayButton::startLoading();
    }
    if (tap == Tap::AfterLoading) ViewRegistry::playSound("voice/Tap_Button");
    return entered;
}

bool EventExit::toMapCleared() {
    GlobalData* data = GlobalData::shareGlobalData();
    data->nextSceneId = 0;
    data->resetshopAndChapterindex();
    return true;
}

bool EventExit::toMapKept() {
    GlobalData::shareGlobalData()->nextSceneId = 0;
    return true;
}

bool EventExit::toMapClearedFromAd() {
    SDKManager::hideNative();
    return toMapCleared();
}

bool EventExit::toMapKeptFromAd() {
    SDKManager::hideNative();
    return toMapKept();
}
