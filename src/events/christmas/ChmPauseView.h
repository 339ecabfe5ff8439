#pragma once

#include "screens/LayoutView.h"

// The Christmas pause menu (plain layout): [an int the menu ignores].
class ChmPauseView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
