#pragma once

#include "screens/LayoutView.h"

// The player level-up prompt: [new level, gold, diamonds] and, when the level makes a restaurant available,
// that restaurant's id as a fourth value.
class UpGradePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);

    // The restaurant the new level makes available; -1 when the prompt was given three values.
    int getUnlockShop() const;
};
