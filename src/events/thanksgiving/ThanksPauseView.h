#pragma once

#include "screens/LayoutView.h"

// The Thanksgiving pause menu (plain layout): [an int the menu ignores].
class ThanksPauseView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
