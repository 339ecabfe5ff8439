#pragma once

#include "screens/LayoutView.h"

// The about dialog; it reads no values.
class AboutUs : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);
};
