#pragma once

#include <functional>

namespace engine {
class Node;
}

// The play button ("Play_Button") of an event's start, pause and settlement screens. It is disabled while
// no try (or corn coupon) is left; a tap plays the button sound, stops all audio, enters the event and
// starts the loading of the scene the entry chose.
class EventPlayButton {
public:
    EventPlayButton() = delete;

    // The button below layoutRoot, if the layout has one. enter spends the try and sets the next scene;
    // false when the event cannot be entered, which leaves the screen as it is.
    static void bind(engine::Node* layoutRoot, int triesLeft, std::function<bool()> enter);
    // The loading of every event entry: with the native advertisement when the host has one ready.
    static void startLoading();
};
