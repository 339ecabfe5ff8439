#pragma once

#include "ui/BaseView.h"

// A view that closes only once, however often the player taps its buttons or presses the back key while it
// shrinks: its panel stays on the stack meanwhile, and a second close would run its closing twice (or close
// the view that one of its buttons has just opened over the map).
class CloseOnceView : public BaseView {
public:
    // True for the first close request only.
    bool CloseEnable() override;

protected:
    // Whether a close plays the tap sound, before or after it asks for the close.
    enum class TapSound { None, Before, After };

    // The top view asked to close, with the tap sound where the view plays it; false, and nothing done, once
    // the view is closing.
    bool askToClose(TapSound sound = TapSound::None);
    bool isClosing() const { return m_bclosing; }

private:
    bool m_bclosing = false;
};
