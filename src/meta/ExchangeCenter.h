#pragma once

#include "screens/LayoutView.h"

// The redeem-code dialog; it reads no values.
class ExchangeCenter : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
