#pragma once

#include "screens/LayoutView.h"

// The red-packet opening screen; it reads no values.
class NYOpenPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
