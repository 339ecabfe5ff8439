#pragma once

#include "screens/LayoutView.h"

// The Christmas restaurant's daily start prompt; it reads no values. Its play button spends a try and
// enters the restaurant.
class ChmGamePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
