#pragma once

#include "screens/LayoutView.h"

// A one-line message: [text key].
class TipPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
