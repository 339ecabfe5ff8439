#pragma once

#include "screens/LayoutView.h"

// The daily pack offer: [opening source]; opened by the arrival chain (source 1) it lets the chain go on.
class DailyRechargePack : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
