#pragma once

#include "screens/LayoutView.h"

// The common prize pop-up: one {"type": 0 gold or 1 diamonds, "num": amount} map per prize.
class CommonPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
