/*
 * Builds the map's settings dialog and connects its controls. The two sound rows are members bound
 * to the layout on opening; their slider events come back through the view, which hands each to
 * its own row. The user centre and redeem buttons start something else and leave the dialog open.
 * The close button goes through askToClose, and CloseCallBack then flushes the settings store.
 */
#include "meta/SetView.h"

#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kRedeemDelay = 2.0f;

}  // namespace

Node* SetView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<SetView>(
        kLayout, [&values](SetView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool SetView::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text22");
    // The row calls back into this view, and EffectSliderEvent passes the event on to the same
    // row. Keep the pairs matched: a crossed callback would move the other row's setting.
    m_peffectrow.bind(SoundRow::kEffects, root, kLayout,
                      [this](Ref* sender, Slider::EventType type) { EffectSliderEvent(sender, type); });
    m_pmusicrow.bind(SoundRow::kMusic, root, kLayout,
                     [this](Ref* sender, Slider::EventType type) { MusicSliderEvent(sender, type); });
    if (auto* about = UiManager::GetWidgetByName<Button>(root, "About_Button", kLayout)) {
        // Captures nothing, so the listener does not depend on this view's members.
        about->addClickEventListener([](Ref*) {
            playTapSound();
            SDKManager::showUserCenter();
        });
        // The label is looked up below its button, so a layout without the button skips both.
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(about, "About_Label", kLayout),
                                  "text952");
    }
    if (auto* redeem = UiManager::GetWidgetByName<Button>(root, "Exchange_Button", kLayout)) {
        redeem->addClickEventListener([](Ref*) {
            playTapSound();
            UiManager::ShowUI(kRedeemLayout, {}, CloseType::Code, kRedeemDelay);
        });
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(redeem, "Exchange_Label", kLayout),
                                  "text953");
    }
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    return true;
}

void SetView::EffectSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_peffectrow.sliderEvent(type);
}

void SetView::MusicSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_pmusicrow.sliderEvent(type);
}

// The store is flushed before the event goes out, so listeners run with the settings already
// handed to storage.
void SetView::CloseCallBack() {
    UserDefault::getInstance()->flush();
    postEvent("Event_UICloseShowAd");
}
