#pragma once

namespace engine {
class EventCustom;
}

// The save store's custom events, dispatched at once on the engine's event dispatcher: every listener has run
// when a post returns. User data lives only during the dispatch; listeners copy what they keep.
class StateEvents {
public:
    StateEvents() = delete;

    // No user data.
    static void post(const char* name);
    // User data: a pointer to a copy of value.
    static void post(const char* name, int value);
    // The int an event points at (posted here or by anyone else); fallback when it carries none.
    static int intOf(const engine::EventCustom* event, int fallback = 0);
};
