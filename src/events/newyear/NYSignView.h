#pragma once

#include "screens/LayoutView.h"

// The New Year sign-in; it reads no values.
class NYSignView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
