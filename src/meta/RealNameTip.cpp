/*
 * Shows a title and one explanatory text with a close button, and holds no state beyond its root;
 * RealNamePrize opens it by layout path when the host channel is 2.
 */
#include "meta/RealNameTip.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* RealNameTip::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<RealNameTip>(
        kLayout, [](RealNameTip& view, Node* root) { return view.initwithWithVec(root); });
}

bool RealNameTip::initwithWithVec(Node* root) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text999");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Des", kLayout), "text1008");
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    return true;
}

// Posts the same closing event as RealNamePrize, so a listener cannot tell from the name which of
// the two closed.
void RealNameTip::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
