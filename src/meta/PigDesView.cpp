/*
 * Counts the opening, fills in the texts, and on closing uses the same counter to decide whether
 * the piggy bank follows. The count is raised during init, before the view can be closed, so a
 * value of 1 in CloseCallBack means that this was the first opening.
 */
#include "meta/PigDesView.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/PigView.h"
#include "screens/ViewBuilder.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

void setText(Node* root, const char* name, const char* key) {
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, name, PigDesView::kLayout), key);
}

}  // namespace

Node* PigDesView::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<PigDesView>(
        kLayout, [](PigDesView& view, Node* root) { return view.initwithWithVec(root); });
}

bool PigDesView::initwithWithVec(Node* root) {
    SDKManager::hideNative();
    m_prootnode = root;
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& activity = data->getActivityData();
    // Summed in 64 bits, because adding 1 to an int already at its maximum would overflow; the sum
    // is brought back to int afterwards.
    activity["PigShowCount"] = clampToInt(static_cast<int64_t>(activity.at("PigShowCount").asInt()) + 1);
    // Written out at opening rather than at closing, so the opening is counted however the view
    // ends.
    data->FlushActivityData(true);
    setText(root, "Title_FontLabel", "text1000");
    setText(root, "Des", "text998");
    setText(root, "Ok_Label", "text28");
    if (auto* ok = UiManager::GetWidgetByName<Button>(root, "Ok_Button", kLayout))
        ok->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    return true;
}

void PigDesView::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
    // Only the first explanation leads on to the pig; later ones were opened from it.
    if (GlobalData::shareGlobalData()->getActivityData().at("PigShowCount").asInt() == 1)
        UiManager::ShowUI(PigView::kLayout, {}, CloseType::Code, 2.0f);
}
