#pragma once

#include "events/EventStartPrompt.h"

// The Thanksgiving restaurant's daily start prompt; Start spends one of today's tries and enters a level of
// the restaurant drawn at random.
class ThanksGamePrompt : public EventStartPrompt {
public:
    static constexpr const char* kLayout = "ThanksGiving/ThanksGamePrompt.csb";
    static const EventStartPromptRules kRules;

    ThanksGamePrompt() : EventStartPrompt(kRules) {}
    static engine::Node* createWithVec(ViewArgs values);
};
