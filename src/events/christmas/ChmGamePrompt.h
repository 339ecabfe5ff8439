#pragma once

#include "screens/LayoutView.h"

// The Christmas restaurant's daily start prompt; it reads no values.
class ChmGamePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
