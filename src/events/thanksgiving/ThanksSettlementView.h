#pragma once

#include "screens/LayoutView.h"

// The Thanksgiving result screen: [advertisement flag, chapter, stars, customers served, tips, bills,
// corn coupons]; it always shows its plain layout.
class ThanksSettlementView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
