#pragma once

#include "screens/LayoutView.h"

// The surprise prize box after a level; it reads no values.
class PrizeBoxView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
