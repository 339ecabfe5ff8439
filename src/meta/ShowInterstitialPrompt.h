#pragma once

#include "screens/LayoutView.h"

// The video offer after a level; it reads no values and posts nothing when it closes.
class ShowInterstitialPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
