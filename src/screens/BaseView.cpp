/*
 * Gives views shared helpers for posting custom events, playing the tap sound and listening to
 * events by name.
 */
#include "screens/BaseView.h"

#include <utility>
#include "app/AudioManager.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

using namespace engine;

void BaseView::postEvent(const std::string& name, void* userData) {
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->dispatchCustomEvent(name, userData);
}

void BaseView::playTapSound() {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
}

void BaseView::listen(const char* eventName, std::function<void(EventCustom*)> effect) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(effect));
    // Bound to this view's node, so the listener's turn follows the scene graph and not a fixed
    // number.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
