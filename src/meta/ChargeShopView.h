#pragma once

#include "screens/LayoutView.h"

// The charge shop: [opening tab, 0 gold or 1 diamonds].
class ChargeShopView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
