#pragma once

#include "screens/LayoutView.h"

// The prize lists of the red-packet kinds: [which list].
class NYDescribe : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
