#pragma once

#include "screens/LayoutView.h"

// The activity centre: [page flag].
class CommonActivity : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
