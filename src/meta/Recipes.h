#pragma once

#include "screens/LayoutView.h"

// The recipe book: [shop id]. It moves the sushi restaurant's first tutorial on twice: opening during the
// step "Gt4_1_10" completes "Gt4_1_11", and its close button during "Gt4_1_12_1" completes "Gt4_1_13"
// before the book closes. The back key closes it without either.
class Recipes : public LayoutView {
public:
    static engine::Node* createWithVec(ViewArgs values);

    // Binds the close button with its tutorial step, then takes the opening step.
    void registerEventDispatcher() override;
    void setupwithGuide();
    void closeBtnGuide();
};
