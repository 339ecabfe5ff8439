#pragma once

#include "screens/LayoutView.h"

// The New Year rules; it reads no values.
class NYGameDescribe : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
