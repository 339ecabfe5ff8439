#pragma once

#include "screens/LayoutView.h"

// The offer after a failed level: [0 or 1 for its two layouts, opening source]. Opened under the key
// "FailRechargePack/FailRechargePack.csb".
class FailRechargePack : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
