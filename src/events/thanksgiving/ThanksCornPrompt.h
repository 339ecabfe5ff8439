#pragma once

#include "screens/LayoutView.h"

// The corn mini-game's start prompt; it reads no values. Its play button spends a coupon and starts the
// game.
class ThanksCornPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
