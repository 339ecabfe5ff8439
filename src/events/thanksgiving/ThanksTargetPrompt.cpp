/*
 * Puts a title and a description into a small prompt and announces its closing by event, which is
 * what lets the waiting game go on.
 */
#include "events/thanksgiving/ThanksTargetPrompt.h"

#include "engine/ui/TextBMFont.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* ThanksTargetPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ThanksTargetPrompt>(
        kLayoutPath,
        [&values](ThanksTargetPrompt& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool ThanksTargetPrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    // Both values are read before anything is stored or shown, so a list that is too short throws
    // with the view still unchanged.
    const std::string title = values.at(0).asString();
    const std::string description = values.at(1).asString();
    m_proot = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_Label", kLayoutPath), title,
                              "", "");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Descri_Label", kLayoutPath),
                              description, "", "");
    return true;
}

void ThanksTargetPrompt::CloseCallBack() {
    postEvent("Event_TargetPromptClose");
}
