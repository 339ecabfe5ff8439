#pragma once

#include "screens/LayoutView.h"

// The not-enough-currency prompt: [0 gold, 1 diamonds]; closed without going to the shop it posts
// nothing.
class GoChargeShopPrompt : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
