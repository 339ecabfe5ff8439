#pragma once

#include "screens/LayoutView.h"

// The settings; it reads no values.
class SetView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
