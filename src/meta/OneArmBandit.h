#pragma once

#include "screens/LayoutView.h"

// The slot-machine lottery; it reads no values.
class OneArmBandit : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
