#pragma once

#include "screens/LayoutView.h"

// The new-food notice at a level start: [shop id, food id].
class UnlockView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
