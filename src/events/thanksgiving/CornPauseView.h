#pragma once

#include "events/EventPauseView.h"

enum CornPauseViewType : int { kCornPauseViewPlain = 0 };

// The menu of a paused corn game, opened with [1 when a native ad is ready else 0]: another corn game
// ("Replay_Button", the coupons held) or a Thanksgiving try ("ThanksGame_Button", today's tries); the main
// map leaves the selection as the corn game's entry cleared it.
class CornPauseView : public EventPauseView {
public:
    static constexpr const char* kLayout = "CornPauseView/CornPauseView.csb";
    static const EventPauseRules kRules;

    CornPauseView() : EventPauseView(kRules) {}
    static engine::Node* createWithVec(ViewArgs values);
};
