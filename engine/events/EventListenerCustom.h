/*
 * Declares a listener that hands events of one name to a callback set at creation.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    void handle(Event* event) override;
    // An empty callback makes the listener unavailable; handle would do nothing with it.
    bool checkAvailable() const override { return static_cast<bool>(m_callback); }

private:
    EventListenerCustom(const std::string& eventName, Callback callback);

    Callback m_callback;
};

}  // namespace engine
