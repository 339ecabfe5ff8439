#pragma once

#include "screens/LayoutView.h"

// The achievement list; it reads no values.
class AchieveView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
