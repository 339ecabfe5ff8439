#pragma once

#include <functional>

// The way out of an event screen into another scene: all sound stopped, the entry made (a try or coupon
// spent and the next scene chosen, or the main map), and the loading started (EventPlayButton); the tap
// sound plays where the screen puts it. A screen leaves once: a second tap before the scene has changed
// spends nothing.
class EventExit {
public:
    enum class Tap {
        BeforeEntry,   // the start prompts and the menus' way to the main map
        AfterLoading,  // the menus' ways into another game
    };

    // enter makes the entry; false when it cannot be made, which leaves the screen as it is. True when the
    // loading was started.
    bool leave(Tap tap, const std::function<bool()>& enter);
    bool hasLeft() const { return m_bleft; }

    // The entries to the main map: the level selection cleared or kept, and the same from a screen whose
    // advertisement is hidden on the way.
    static bool toMapCleared();
    static bool toMapKept();
    static bool toMapClearedFromAd();
    static bool toMapKeptFromAd();

private:
    bool m_bleft = false;
};
