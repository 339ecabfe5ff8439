/*
 * Fills a static dialog with texts from the language table and wires its close button. The native
 * ad is hidden while the dialog is up, and closing posts the event that tells the rest of the game
 * so.
 */
#include "meta/AboutUs.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Caption then value.
const std::pair<const char*, const char*> kContactLabels[] = {
    {"Email_Label", "text957"},    {"EmailNum_Label", "text958"}, {"Phone_Label", "text959"},
    {"PhoneNum_Label", "text960"}, {"Official_Label", "text961"}, {"OfficialNum_Label", "text962"},
};

}  // namespace

// The values are ignored, so an empty list will do.
Node* AboutUs::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<AboutUs>(kLayout,
                                       [](AboutUs& view, Node* root) { return view.initwithWithVec(root); });
}

// Works only on the widgets below root; the texts are set once and not refreshed while the dialog
// is open.
bool AboutUs::initwithWithVec(Node* root) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text952");
    // Each label is paired with its language key, so a new contact line needs a pair in the table
    // above and a widget of that name in the layout.
    for (const auto& [name, key] : kContactLabels)
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, name, kLayout), key);
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    return true;
}

// Counterpart of the hideNative() call made at opening.
void AboutUs::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
