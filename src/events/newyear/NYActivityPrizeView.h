#pragma once

#include "screens/LayoutView.h"

// The red packets a bought pack grants: [row of the "NewYearActivity" group].
class NYActivityPrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
