#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "support/MainMapTest.h"

namespace testing_support {

// The sign-in calendars as the main map's arrival opens them, on MainMapTest: a returning player past the
// first tutorial on a day with no window open (the task window is shut) and the day's other pop-ups seen.
// "continuouselogin" holds seven days of its own (kDays); setRecord() puts the last sign-in back, so that
// arriving opens the calendar; claims, the prize pop-up and the closing run on real taps and frames.
class SignInTest : public MainMapTest {
protected:
    // Day d's row: gold, diamonds, red-packet kind and number.
    struct Day {
        int gold, diamonds, packetKind, packets;
    };
    static constexpr Day kDays[7] = {{500, 0, 1, 2}, {0, 2, 3, 1},   {300, 0, 2, 1}, {400, 0, 1, 1},
                                     {500, 0, 2, 1}, {600, 0, 0, 1}, {700, 5, 2, 3}};

    void SetUp() override;

    // The last sign-in: the day it took, the run it made and how long ago it was (the moment 0 for none).
    void setRecord(int signcount, int run, int64_t secondsAgo);
    // Arrives on the map, with the New Year window open or not, and lets the calendar grow in; its layout
    // root, or null when no calendar opened.
    engine::Node* arrive(bool newYear = false);
    // The widget of that name below the open calendar's root (the first, depth first).
    engine::Node* calendarNode(const std::string& name) const;
    template <typename T>
    T* calendar(const std::string& name) const {
        return dynamic_cast<T*>(calendarNode(name));
    }
    // A tap on the calendar's widget through the touch path.
    void tapCalendar(const std::string& name);
    bool calendarOpen() const;

    int gold() const;
    int diamonds() const;
    // The sign-in achievement's counter in memory.
    int signInStatistic() const;
    bool tutorialShown() const;

    engine::Node* m_calendar = nullptr;
};

}  // namespace testing_support
