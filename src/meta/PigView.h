#pragma once

#include "screens/LayoutView.h"

// The piggy bank; it reads no values.
class PigView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
