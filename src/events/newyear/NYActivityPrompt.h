#pragma once

#include "screens/LayoutView.h"

// The New Year pack offer: [0 opened by the main map, 1 from its button].
class NYActivityPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
