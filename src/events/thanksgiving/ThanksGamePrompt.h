#pragma once

#include "screens/LayoutView.h"

// The Thanksgiving restaurant's daily start prompt; it reads no values. Its play button spends a try and
// enters the restaurant.
class ThanksGamePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
