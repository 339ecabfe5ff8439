#pragma once

#include "screens/LayoutView.h"

// The corn mini-game's end screen: [cobs husked, cobs counted].
class CornSettlementView : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
