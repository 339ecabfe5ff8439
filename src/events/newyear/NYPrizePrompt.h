#pragma once

#include "screens/LayoutView.h"

// The red packet found at the end of a level: [packet kind].
class NYPrizePrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
