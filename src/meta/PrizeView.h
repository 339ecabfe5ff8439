#pragma once

#include "screens/LayoutView.h"

// A lottery win: [prize kind].
class PrizeView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
