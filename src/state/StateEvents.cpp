/*
 * Wraps the dispatcher for events carrying no data or one int, which travels as a pointer to a
 * local that outlives the synchronous dispatch.
 */
#include "state/StateEvents.h"

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

void StateEvents::post(const char* name) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, nullptr);
}

void StateEvents::post(const char* name, int value) {
    int copy = value;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &copy);
}

// The cast is unchecked: an event's user data must really point at an int.
int StateEvents::intOf(const EventCustom* event, int fallback) {
    const auto* value = event ? static_cast<const int*>(event->getUserData()) : nullptr;
    return value ? *value : fallback;
}
