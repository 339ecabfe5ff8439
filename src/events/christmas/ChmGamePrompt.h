#pragma once

#include "events/EventStartPrompt.h"

// The Christmas restaurant's daily start prompt; Start spends one of today's tries and enters a level of
// the restaurant drawn at random. It has no way back but Close.
class ChmGamePrompt : public EventStartPrompt {
public:
    static constexpr const char* kLayout = "Christmas/ChmGamePrompt.csb";
    static const EventStartPromptRules kRules;

    ChmGamePrompt() : EventStartPrompt(kRules) {}
    static engine::Node* createWithVec(ViewArgs values);
};
