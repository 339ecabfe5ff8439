/*
 * Asks whether to quit: Cancel goes through the view's own closing, while Confirm ends the
 * engine's director without asking the view to close. Opening calls hideNative on the host, and
 * closing posts an event for listeners.
 */
#include "meta/ExitPrompt.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* ExitPrompt::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<ExitPrompt>(
        kLayout, [](ExitPrompt& view, Node* root) { return view.initwithWithVec(root); });
}

bool ExitPrompt::initwithWithVec(Node* root) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text954");
    // The label is searched for under its button, so a layout without the button skips both the
    // text and the listener instead of searching from null.
    if (auto* cancel = UiManager::GetWidgetByName<Button>(root, "Cancel_Button", kLayout)) {
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(cancel, "Cancel_Label", kLayout),
                                  "text955");
        cancel->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    }
    if (auto* confirm = UiManager::GetWidgetByName<Button>(root, "Confirm_Button", kLayout)) {
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(confirm, "Confirm_Label", kLayout),
                                  "text956");
        confirm->addClickEventListener([](Ref*) {
            playTapSound();
            Director::getInstance()->end();
        });
    }
    return true;
}

void ExitPrompt::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
