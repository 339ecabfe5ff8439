#pragma once

#include "screens/LayoutView.h"

// The daily-task bonus prize reveal: [gold, diamonds, lottery coupons]; it posts nothing when it closes.
class DailyPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
