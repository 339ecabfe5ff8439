/*
 * Gives views short forms for posting events, listening and the tap sound, over the node's
 * dispatcher and ViewRegistry.
 */
#include "ui/BaseView.h"

#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "ui/ViewRegistry.h"

using namespace engine;

void BaseView::postEvent(const std::string& name, void* userData) {
    // Without a dispatcher the event is dropped silently.
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->dispatchCustomEvent(name, userData);
}

void BaseView::playTapSound() {
    ViewRegistry::playSound("voice/Tap_Button");
}

void BaseView::listen(const char* eventName, std::function<void(EventCustom*)> effect) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(effect));
    // Scene-graph priority ties the listener to this node, so no view has to remove it by hand.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
