#pragma once

#include "screens/LayoutView.h"

// The piggy-bank explanation; it reads no values.
class PigDesView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
