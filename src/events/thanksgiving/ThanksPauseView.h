#pragma once

#include "events/EventPauseView.h"

enum ThanksPauseViewType : int { kThanksPauseViewPlain = 0 };

// The menu of a paused Thanksgiving level, opened with [1 when a native ad is ready else 0, true]: another
// try ("Replay_Button", today's tries) or the corn game ("Corn_Button", the coupons held); the main map
// clears the level selection.
class ThanksPauseView : public EventPauseView {
public:
    static constexpr const char* kLayout = "ThanksPauseView/ThanksPauseView.csb";
    static const EventPauseRules kRules;

    ThanksPauseView() : EventPauseView(kRules) {}
    static engine::Node* createWithVec(ViewArgs values);
};
