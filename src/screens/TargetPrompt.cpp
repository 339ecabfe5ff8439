/*
 * Fills the prompt with the level's position in the title and the gold to earn in the target
 * label, then announces its closing by event so that play can begin.
 */
#include "screens/TargetPrompt.h"

#include <string>

#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* TargetPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<TargetPrompt>(kLayoutPath, [&values](TargetPrompt& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool TargetPrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    // Both values are read before a widget is touched, so a short list fails with the layout
    // unchanged.
    const int position = values.at(0).asInt();
    const int gold = values.at(1).asInt();
    m_proot = root;
    // The icon stays as the layout has it.
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_Label", kLayoutPath),
                              "text4", std::to_string(position), "");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Descri_Label", kLayoutPath),
                              "text168");
    // The label is used directly here, so a layout without it needs this check.
    if (auto* target = UiManager::GetWidgetByName<TextAtlas>(root, "TargetNum_Label", kLayoutPath))
        target->setString(std::to_string(gold));
    return true;
}

void TargetPrompt::CloseCallBack() {
    postEvent("Event_TargetPromptClose");
}
