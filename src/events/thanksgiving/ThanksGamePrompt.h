#pragma once

#include "screens/LayoutView.h"

// The Thanksgiving restaurant's daily start prompt; it reads no values.
class ThanksGamePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
