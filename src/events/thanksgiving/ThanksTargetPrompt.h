#pragma once

#include "screens/LayoutView.h"

// The start prompt of the event games: [title text key, description text key].
class ThanksTargetPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
