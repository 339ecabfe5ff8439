#pragma once

#include "ui/CloseOnceView.h"

// What the views that sell real-money goods share: the charge shop, the go-to-shop prompt, the recharge
// packs, the one-yuan offer and the piggy bank with its explanation. They keep their layout root, keep the
// host's advertisements out of the way while they are open (the piggy bank's views only the native one), and
// close only once, however often the player taps or presses the back key while they shrink.
class OfferView : public CloseOnceView {
protected:
    // The host's native advertisement and banner, hidden while an offer is open.
    static void hideAds();

    engine::Node* m_prootnode = nullptr;
};
