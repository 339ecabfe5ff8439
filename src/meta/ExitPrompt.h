#pragma once

#include "screens/LayoutView.h"

// The quit confirmation; it reads no values.
class ExitPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
