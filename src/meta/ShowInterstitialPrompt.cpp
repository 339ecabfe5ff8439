/*
 * Asks the player whether to watch a video and reports only the acceptance. Opening sets the texts
 * and binds the two buttons; a layout lacking one of them still opens with the other. Both answers
 * end in CloseUI and share one closing flag, so the first tap decides and later taps on either
 * button are ignored.
 */
#include "meta/ShowInterstitialPrompt.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/VideoTag.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* ShowInterstitialPrompt::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<ShowInterstitialPrompt>(
        kLayout, [](ShowInterstitialPrompt& view, Node* root) { return view.initwithWithVec(root); });
}

bool ShowInterstitialPrompt::initwithWithVec(Node* root) {
    m_prootnode = root;
    SDKManager::hideNative();
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text971");
    auto* cancel = UiManager::GetWidgetByName<Button>(root, "Cancel_Button", kLayout);
    auto* confirm = UiManager::GetWidgetByName<Button>(root, "Confirm_Button", kLayout);
    if (cancel) {
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(cancel, "Cancel_Label", kLayout),
                                  "text955");
        // The local pointer hides the method of the same name, hence the explicit this-> here and
        // for confirm below.
        cancel->addClickEventListener([this](Ref*) { this->cancel(); });
    }
    if (confirm) {
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(confirm, "Confirm_Label", kLayout),
                                  "text956");
        confirm->addClickEventListener([this](Ref*) { this->confirm(); });
    }
    return true;
}

void ShowInterstitialPrompt::confirm() {
    // Also set by cancel: a Confirm tapped after Cancel, while the view shrinks, requests no video
    // and posts nothing.
    if (m_bclosing) return;
    playTapSound();
    VideoTag::request("settle");
    // Posted whether a video comes or not: the offer is taken once.
    postEvent("Event_ShowInterstitialAd");
    m_bclosing = true;
    UiManager::CloseUI(0.0f);
}

void ShowInterstitialPrompt::cancel() {
    if (m_bclosing) return;
    m_bclosing = true;
    playTapSound();
    UiManager::CloseUI(0.0f);
}
