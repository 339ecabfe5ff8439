/*
 * Splits keyboard events between two optional callbacks, one for presses and one for releases.
 */
#include "engine/events/EventListenerKeyboard.h"

#include "engine/events/Event.h"

namespace engine {

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::Keyboard, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new EventListenerKeyboard());
}

void EventListenerKeyboard::handle(Event* event) {
    // The cast is unchecked: it relies on events of this id being EventKeyboard objects.
    auto* key = static_cast<EventKeyboard*>(event);
    if (key->isPressed()) {
        if (onKeyPressed) onKeyPressed(key->getKeyCode(), event);
    } else if (onKeyReleased) {
        onKeyReleased(key->getKeyCode(), event);
    }
}

}  // namespace engine
