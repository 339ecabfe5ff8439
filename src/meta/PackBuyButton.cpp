/*
 * Drives one pack's buy button through pointers that find looks up once. Where the layout lacks a
 * part its pointer stays null and the methods skip it, so owners can call them without checking.
 * find has to come before sell, which registers the tap.
 */
#include "meta/PackBuyButton.h"

#include <cstdio>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "host/SDKManager.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

using namespace engine;

void PackBuyButton::find(Node* parent, const std::string& layout) {
    m_pbuybutton = UiManager::GetWidgetByName<Button>(parent, "Recharge_Button", layout);
    if (!m_pbuybutton) return;
    // For a look without a picture the pointer stays null, so soldOut and forSale then change only
    // the enabled state.
    if (m_look.picture)
        m_ppriceimage = UiManager::GetWidgetByName<ImageView>(m_pbuybutton, "Dollar_Image", layout);
    m_ppricelabel = UiManager::GetWidgetByName<TextAtlas>(m_pbuybutton, "DollarNum_Label", layout);
}

void PackBuyButton::showPrice(float price) {
    if (!m_ppricelabel) return;
    char text[48];
    // A price of 4.99 reads "4.99" in the recharge look and "5.0" in the seasonal one, which
    // rounds to one decimal.
    std::snprintf(text, sizeof text, m_look.format, static_cast<double>(price));
    m_ppricelabel->setString(text);
}

void PackBuyButton::sell(float price, int payIndex, std::function<void()> beforePay) {
    showPrice(price);
    if (!m_pbuybutton) return;
    // The listener owns copies of the index and the callback and does not capture this, so moving
    // the PackBuyButton, as in a vector, leaves it valid.
    m_pbuybutton->addClickEventListener([payIndex, beforePay = std::move(beforePay)](Ref*) {
        ViewRegistry::playSound("voice/Tap_Button");
        if (beforePay) beforePay();
        SDKManager::PayItem(payIndex);
    });
}

void PackBuyButton::soldOut() {
    setEnabled(false);
    if (m_ppriceimage) m_ppriceimage->loadTexture(kSoldOutPicture);
}

void PackBuyButton::forSale() {
    setEnabled(true);
    if (m_ppriceimage) m_ppriceimage->loadTexture(kForSalePicture);
}

void PackBuyButton::setEnabled(bool enabled) {
    if (m_pbuybutton) m_pbuybutton->setEnabled(enabled);
}
