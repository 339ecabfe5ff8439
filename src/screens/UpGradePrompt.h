#pragma once

#include "screens/LayoutView.h"

// The player level-up prompt: [new level, gold, diamonds, unlocked shop id].
class UpGradePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
