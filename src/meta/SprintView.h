#pragma once

#include "screens/LayoutView.h"

// The sprint challenge; it reads no values.
class SprintView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
