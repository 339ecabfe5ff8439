#pragma once

#include <string>

#include "events/newyear/NewYearView.h"

// What the two New Year prize pop-ups share: opened to close by themselves, a tap on "Clicked_Panel" closes
// them sooner, their layout's "Rotate" loops while they are open, and they have no opening or closing
// animation of their own (the 5 s they report matter only when a view opens with an effect, which they
// never do). The back key leaves them open.
class NewYearPrizePopUp : public NewYearView {
public:
    float activeAction() override { return 5.0f; }
    float getActiveDuration() override { return 5.0f; }
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }

protected:
    // The root kept and the panel's tap bound.
    void openPopUp(engine::Node* root, const std::string& layout);
    // Loops "Rotate" of the layout.
    void playRotate(const std::string& layout);
};
