#pragma once

#include "screens/LayoutView.h"

// The restaurant unlock dialog: [restaurant index in the "shops" group, restaurant status]; it posts
// nothing when it closes.
class UnLockShop : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
