#pragma once

#include "screens/LayoutView.h"

// The restaurant upgrade screen after a level: [restaurant index, stars].
class GameShopMenu : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
