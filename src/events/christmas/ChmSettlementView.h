#pragma once

#include "screens/LayoutView.h"

// The Christmas result screen: [advertisement flag, level number, stars, customers served, tips, bills,
// diamonds]; it always shows its plain layout.
class ChmSettlementView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
