#pragma once

#include "engine/base/VariantMap.h"
#include "ui/CloseOnceView.h"

namespace engine {
class ImageView;
}  // namespace engine

// What the views that sell real-money goods share: the charge shop, the go-to-shop prompt, the recharge
// packs, the one-yuan offer and the piggy bank with its explanation. They keep their layout root, keep the
// host's advertisements out of the way while they are open (the piggy bank's views only the native one), and
// close only once, however often the player taps or presses the back key while they shrink.
class OfferView : public CloseOnceView {
protected:
    // The host's native advertisement and banner, hidden while an offer is open.
    static void hideAds();
    // Pack row's panel "ItemBg_Image<row + 1>" under the root, with its row of the group in data; null when
    // the layout lacks the panel, or when the group lacks the row (the panel is hidden then: a buy button
    // without its row would sell nothing).
    engine::ImageView* packPanel(const char* layout, const char* group, int row,
                                 const engine::VariantMap*& data) const;

    engine::Node* m_prootnode = nullptr;
};
