#pragma once

#include "screens/LayoutView.h"

// The small-price diamond offer; it reads no values.
class OneYuan : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
