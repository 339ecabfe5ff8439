#pragma once

#include "events/EventPauseView.h"

// The menu of a paused Christmas level, opened with [1 when a native ad is ready else 0, true]: another try
// ("Replay_Button", today's tries); the main map clears the level selection.
class ChmPauseView : public EventPauseView {
public:
    static constexpr const char* kLayout = "ChmPauseView/ChmPauseView.csb";
    static const EventPauseRules kRules;

    ChmPauseView() : EventPauseView(kRules) {}
    static engine::Node* createWithVec(ViewArgs values);
};
