/*
 * Passes a custom event to the callback given at creation; the event name doubles as the listener
 * id.
 */
#include "engine/events/EventListenerCustom.h"

#include "engine/events/Event.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::Custom, eventName), m_callback(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    return autoreleased(new EventListenerCustom(eventName, std::move(callback)));
}

void EventListenerCustom::handle(Event* event) {
    // The cast is unchecked, so the event must be an EventCustom.
    if (m_callback) m_callback(static_cast<EventCustom*>(event));
}

}  // namespace engine
