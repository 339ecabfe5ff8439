#pragma once

// The loading every event entry starts once its screen has spent the try (or corn coupon) and chosen the
// next scene (EventExit).
class EventPlayButton {
public:
    EventPlayButton() = delete;

    // With the native advertisement when the host has one ready.
    static void startLoading();
};
