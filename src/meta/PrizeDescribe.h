#pragma once

#include "screens/LayoutView.h"

// The lottery rules; it reads no values.
class PrizeDescribe : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
