/*
 * Shows the text whose key is the first value, hiding the native advertisement before the label is
 * filled.
 */
#include "screens/TipPrompt.h"

#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* TipPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<TipPrompt>(
        kLayoutPath, [&values](TipPrompt& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool TipPrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    m_proot = root;
    const std::string key = values.at(0).asString();
    m_plabel = UiManager::GetWidgetByName<TextBMFont>(root, "Decri_Label", kLayoutPath);
    UiManager::setBMFontValue(m_plabel, key, "", "");
    return true;
}

void TipPrompt::CloseCallBack() {
    // The level-up prompt posts this same event when it closes, so a listener can't tell from the
    // name which prompt ended.
    postEvent("Event_UICloseShowAd");
}
