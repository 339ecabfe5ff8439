#pragma once

#include "ui/BaseView.h"

// What the views that sell real-money goods share: the charge shop, the go-to-shop prompt, the recharge
// packs, the one-yuan offer and the piggy bank with its explanation. They keep their layout root, keep the
// host's advertisements out of the way while they are open (the piggy bank's views only the native one), and
// close only once, however often the player taps or presses the back key while they shrink (the panel stays
// on the stack meanwhile, and a second close would run their closing twice).
class OfferView : public BaseView {
public:
    // True for the first close request only.
    bool CloseEnable() override;

protected:
    // Whether a view's close button plays the tap sound before or after it asks to be closed.
    enum class TapSound { Before, After };

    // The host's native advertisement and banner, hidden while an offer is open.
    static void hideAds();
    // The tap sound and the top view asked to close, in the view's order; false, and nothing done, once the
    // view is closing.
    bool askToClose(TapSound sound);
    bool isClosing() const { return m_bclosing; }

    engine::Node* m_prootnode = nullptr;

private:
    bool m_bclosing = false;
};
