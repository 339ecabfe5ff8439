/*
 * Wires the offer's two buttons when the layout is built, then waits for two events in turn. A
 * success event carrying the index that was asked for sets the bought flag, and the closing of the
 * prize pop-up closes this view only if that flag is set.
 */
#include "meta/OneYuan.h"

#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/StateEvents.h"
#include "ui/UiManager.h"

using namespace engine;

Node* OneYuan::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<OneYuan>(kLayout,
                                       [](OneYuan& view, Node* root) { return view.initwithWithVec(root); });
}

bool OneYuan::initwithWithVec(Node* root) {
    hideAds();
    m_prootnode = root;
    m_bbought = false;
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    if (auto* buy = UiManager::GetWidgetByName<Button>(root, "Charge_Button", kLayout))
        buy->addClickEventListener([this](Ref*) {
            playTapSound();
            // Stored before the request, so that a success event can be matched however soon it
            // comes.
            m_npayid = kPayIndex;
            SDKManager::PayItem(kPayIndex);
        });
    return true;
}

void OneYuan::registerEventDispatcher() {
    listen("Event_PaySuccessOver", [this](EventCustom* event) {
        // Until a tap the stored index is -1, so the first test keeps a -1 read from the event
        // from passing as a match.
        if (m_npayid != kNoPayIndex && StateEvents::intOf(event, kNoPayIndex) == m_npayid) m_bbought = true;
    });
    listen("Event_CloseCommonPrizeView", [this](EventCustom*) {
        if (m_bbought) UiManager::CloseUI(0.0f);
    });
}

void OneYuan::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
