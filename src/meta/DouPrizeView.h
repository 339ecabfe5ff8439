#pragma once

#include "screens/LayoutView.h"

// A lottery prize with the offer to double it by a video: [prize kind].
class DouPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
