#pragma once

#include "screens/LayoutView.h"

// The real-name registration reward; it reads no values.
class RealNamePrize : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
