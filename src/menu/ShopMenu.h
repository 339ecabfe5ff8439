#pragma once

#include "screens/LayoutView.h"

// The restaurant menu: [restaurant index in the "shops" group].
class ShopMenu : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
