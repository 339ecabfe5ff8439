#include "screens/BaseView.h"

#include "app/AudioManager.h"
#include "engine/events/EventDispatcher.h"

using namespace engine;

void BaseView::postEvent(const std::string& name, void* userData) {
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->dispatchCustomEvent(name, userData);
}

void BaseView::playTapSound() {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
}
