#pragma once

#include "screens/LayoutView.h"

// The corn mini-game's start prompt; it reads no values.
class ThanksCornPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
