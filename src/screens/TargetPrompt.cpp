#include "screens/TargetPrompt.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

template <typename T>
T* findLabel(Node* root, const char* name) {
    T* label = dynamic_cast<T*>(UiManager::GetChildByName(root, name));
    if (!label) Log::error("Assets", "%s has no %s", TargetPrompt::kLayoutPath, name);
    return label;
}

}  // namespace

Node* TargetPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<TargetPrompt>(kLayoutPath, [&values](TargetPrompt& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool TargetPrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    const int position = values.at(0).asInt();
    const int gold = values.at(1).asInt();
    m_proot = root;
    // The icon stays as the layout has it.
    UiManager::setBMFontValue(findLabel<TextBMFont>(root, "Title_Label"), "text4", std::to_string(position),
                              "");
    UiManager::setBMFontValue(findLabel<TextBMFont>(root, "Descri_Label"), "text168");
    if (auto* target = findLabel<TextAtlas>(root, "TargetNum_Label")) target->setString(std::to_string(gold));
    return true;
}

void TargetPrompt::CloseCallBack() {
    postEvent("Event_TargetPromptClose");
}
