#include "meta/OfferView.h"

#include "host/SDKManager.h"

void OfferView::hideAds() {
    SDKManager::hideNative();
    SDKManager::hideBanner();
}
