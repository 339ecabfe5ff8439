#pragma once

#include "screens/LayoutView.h"

// The level target prompt: [chapter position in its restaurant, target gold]; the level starts play when
// it closes.
class TargetPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
