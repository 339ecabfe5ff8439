/*
 * Shared helpers for the offer views: one clears the host's advertisements away, the other pairs a
 * pack's panel with its config row.
 */
#include "meta/OfferView.h"

#include <string>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "host/SDKManager.h"
#include "ui/UiManager.h"

void OfferView::hideAds() {
    SDKManager::hideNative();
    SDKManager::hideBanner();
}

engine::ImageView* OfferView::packPanel(const char* layout, const char* group, int row,
                                        const engine::VariantMap*& data) const {
    auto* panel = UiManager::GetWidgetByName<engine::ImageView>(
        m_prootnode, "ItemBg_Image" + std::to_string(row + 1), layout);
    if (!panel) return nullptr;
    // Row 0 pairs with "ItemBg_Image1". A missing panel returns before data is written, so callers
    // must test the returned panel, not data.
    data = DataManager::shareDataManager()->findMainConfigItemRow(group, row);
    if (data) return panel;
    engine::Log::warn("UI", "%s: \"%s\" has no row %d; its pack is hidden", layout, group, row);
    panel->setVisible(false);
    return nullptr;
}
