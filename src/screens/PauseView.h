#pragma once

#include "screens/LayoutView.h"

// The level's pause dialog: [1 for the advertisement layout else 0, a flag, the level's bills and tips].
class PauseView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
