#pragma once

#include "events/EventStartPrompt.h"

// The corn mini-game's start prompt; Start spends one corn coupon and enters the game.
class ThanksCornPrompt : public EventStartPrompt {
public:
    static constexpr const char* kLayout = "ThanksGiving/ThanksCornPrompt.csb";
    static const EventStartPromptRules kRules;

    ThanksCornPrompt() : EventStartPrompt(kRules) {}
    static engine::Node* createWithVec(ViewArgs values);
};
