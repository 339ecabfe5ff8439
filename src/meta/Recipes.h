#pragma once

#include "screens/LayoutView.h"

// The recipe book: [shop id].
class Recipes : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
