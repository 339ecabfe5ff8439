/*
 * Sets up a page that does not change once it is open: init fills the title, wires the close
 * button and turns the scroll bar off. Closing only posts two events, through which other views
 * learn of it.
 */
#include "meta/PrizeDescribe.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

Node* PrizeDescribe::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<PrizeDescribe>(
        kLayout, [](PrizeDescribe& view, Node* root) { return view.initwithWithVec(root); });
}

bool PrizeDescribe::initwithWithVec(Node* root) {
    m_prootnode = root;
    SDKManager::hideNative();
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text317");
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout)) {
        // Captures nothing, as neither call needs the view object, so the listener holds no
        // pointer to the view it closes.
        close->addClickEventListener([](Ref*) {
            UiManager::CloseUI(0.0f);
            playTapSound();
        });
    }
    if (auto* rules = UiManager::GetWidgetByName<ScrollView>(root, "Describe_ScrollView", kLayout))
        rules->setScrollBarEnabled(false);
    return true;
}

void PrizeDescribe::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
    postEvent("Event_ClosePrizeDescribe");
}
