#include "meta/OfferView.h"

#include "host/SDKManager.h"
#include "ui/UiManager.h"

bool OfferView::CloseEnable() {
    if (m_bclosing) return false;
    m_bclosing = true;
    return true;
}

void OfferView::hideAds() {
    SDKManager::hideNative();
    SDKManager::hideBanner();
}

bool OfferView::askToClose(TapSound sound) {
    if (m_bclosing) return false;
    if (sound == TapSound::Before) playTapSound();
    UiManager::CloseUI(0.0f);
    if (sound == TapSound::After) playTapSound();
    return true;
}
