#pragma once

#include "screens/LayoutView.h"

// The first-purchase pack: [1 when the arrival chain opened it, 1 when its button did].
class FirstRechargePack : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
