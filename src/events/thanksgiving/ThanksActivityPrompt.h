#pragma once

#include "screens/LayoutView.h"

// The Thanksgiving pack offer; it reads no values.
class ThanksActivityPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
