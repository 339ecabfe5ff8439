#pragma once

#include "screens/LayoutView.h"

// The seven-day sign-in; it reads no values.
class SignView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
