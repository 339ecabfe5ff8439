/*
 * Runs a dialog that passes typed text to the host as a redeem code and offers a fixed text for
 * copying. The outcome does not come back through redeem, which only sends the text and sets
 * m_bsent. The close event of a prize pop-up later closes the dialog if that flag is set.
 */
#include "meta/ExchangeCenter.h"

#include <string>

#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Order matters: the first key goes to Decscribe_Label1 and the fourth to Decscribe_Label4, so a
// fifth key would need a Decscribe_Label5 in the layout.
const char* const kInstructions[] = {"text964", "text965", "text966", "text967"};

}  // namespace

Node* ExchangeCenter::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ExchangeCenter>(
        kLayout, [&values](ExchangeCenter& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool ExchangeCenter::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    SDKManager::hideNative();
    m_bsent = false;
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text953");
    auto* field = UiManager::GetWidgetByName<TextField>(root, "Input_TextField", kLayout);
    if (auto* exchange = UiManager::GetWidgetByName<Button>(root, "Exchange_Button", kLayout)) {
        // The field is looked up once, but its text is read at the tap. A missing field is passed
        // on as null, which redeem turns into an empty string.
        exchange->addClickEventListener([this, field](Ref*) { redeem(field); });
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(exchange, "Exchange_Label", kLayout),
                                  "text963");
    }
    if (auto* prompt = UiManager::GetWidgetByName<ImageView>(root, "PromptBg_Image", kLayout)) {
        int line = 1;
        for (const char* key : kInstructions) {
            const std::string name = "Decscribe_Label" + std::to_string(line++);
            UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(prompt, name, kLayout), key);
        }
    }
    if (auto* copy = UiManager::GetWidgetByName<Button>(root, "Copy_Button", kLayout)) {
        copy->addClickEventListener([](Ref*) {
            playTapSound();
            SDKManager::CopyStrToClipboard(kCopiedText);
        });
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(copy, "Copy_Label", kLayout),
                                  "text968");
    }
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    return true;
}

void ExchangeCenter::redeem(TextField* field) {
    playTapSound();
    // The host judges the code: the text goes as typed, untrimmed, empty included.
    SDKManager::UseRedeemCode(field ? field->getString() : std::string());
    // Set offline too, where nothing reached the host: a later prize pop-up closes the dialog all the same.
    m_bsent = true;
}

void ExchangeCenter::registerEventDispatcher() {
    listen("Event_CloseCommonPrizeView", [this](EventCustom*) {
        // A prize pop-up closed before any code was sent leaves the dialog open.
        if (m_bsent) askToClose();
    });
}

void ExchangeCenter::CloseCallBack() {
    // Writes pending UserDefault values to storage before listeners hear of the close.
    UserDefault::getInstance()->flush();
    postEvent("Event_UICloseShowAd");
}
