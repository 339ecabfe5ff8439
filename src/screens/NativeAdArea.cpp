/*
 * Reserves a rectangle of a view for the host's native ad. bind has to run before show, which
 * measures the hidden panel and passes its place and size to the host; without a panel show does
 * nothing.
 */
#include "screens/NativeAdArea.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

void NativeAdArea::bind(Node* root, const std::string& layout) {
    m_ppanel = UiManager::GetWidgetByName<Panel>(root, "Ad_Panel", layout);
    // Leaves the other pointers as they were, null after construction.
    if (!m_ppanel) return;
    m_pimage = UiManager::GetWidgetByName<ImageView>(m_ppanel, "Ad_Image", layout);
    m_plogo = UiManager::GetWidgetByName<ImageView>(m_ppanel, "Adlogo_Image", layout);
    m_ptitle = UiManager::GetWidgetByName<Text>(m_ppanel, "Title_Text", layout);
    m_pdescribe = UiManager::GetWidgetByName<Text>(m_ppanel, "Describe_Text", layout);
    m_plabel = UiManager::GetWidgetByName<TextBMFont>(m_ppanel, "Ad_FontLabel", layout);
    m_ppanel->addClickEventListener([](Ref*) { SDKManager::clicknative(); });
    // The host draws its own ad over this area.
    m_ppanel->setVisible(false);
}

void NativeAdArea::show(int placement) const {
    if (m_ppanel) showOver(m_ppanel, placement);
}

// Measured at each call, so an area that has moved since is covered where it is now.
void NativeAdArea::showOver(const Node* area, int placement) {
    const Vec2 corner = CommonMethod::getWorldPoint(area);
    const Size& size = area->getContentSize();
    SDKManager::showNative(corner.x, corner.y, size.width, size.height, placement);
}

// The panel and the text nodes are kept, so show still works afterwards.
void NativeAdArea::forgetPictures() {
    m_pimage = nullptr;
    m_plogo = nullptr;
}
