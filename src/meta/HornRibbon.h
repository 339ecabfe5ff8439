#pragma once

#include "screens/LayoutView.h"

// The ribbon celebration shown above a view: [1 for the cannons to slide in first, 0 to stay]. Built
// only as the effect of a view, never on the stack by itself.
class HornRibbon : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
