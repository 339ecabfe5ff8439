#pragma once

#include "screens/LayoutView.h"

// The real-name registration tip; it reads no values.
class RealNameTip : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
