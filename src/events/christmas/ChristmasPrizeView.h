#pragma once

#include "screens/LayoutView.h"

// The prize after the Christmas visitor: [diamonds won].
class ChristmasPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
