#pragma once

#include "screens/LayoutView.h"

// The rating prompt: [diamonds promised].
class Evalute : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
