#pragma once

#include "screens/LayoutView.h"

// The corn mini-game's pause menu (plain layout): [an int the menu ignores].
class CornPauseView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
