/*
 * Builds an event game's pause menu from an EventPauseRules table and sends its taps down one of
 * two ways out. Resuming closes the view, and CloseCallBack then brings the banner back, stores
 * the sound settings and posts the events. Leaving hands an entry function to m_exit and does not
 * close the menu. The two exclude each other: resume gives way once m_exit has left, and leave
 * gives way once the view is closing. m_ntype, set at build time, decides the sound order and the
 * map entry a tap uses.
 */
#include "events/EventPauseView.h"

#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "host/SDKManager.h"
#include "screens/ButtonEntrance.h"
#include "screens/NativeAdArea.h"
#include "ui/UiManager.h"

using namespace engine;

// Returns true for an unknown type as well, but before m_prootnode is set or any listener is
// attached. A widget the layout lacks is skipped, so true does not mean that every button was
// found.
bool EventPauseView::initwithType(Node* root, int type) {
    SDKManager::hideNative();
    m_padpanel = nullptr;
    m_ntype = type;
    if (type != kPlainMenu && type != kAdMenu) return true;
    const bool ad = type == kAdMenu;
    if (ad) SDKManager::hideBanner();
    m_prootnode = root;
    const char* layout = m_rules.layout;
    if (auto* title = UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", layout))
        UiManager::setBMFontValue(title, "text185");
    auto* close = UiManager::GetWidgetByName<Button>(root, kCloseButton, layout);
    if (close) close->addClickEventListener([this](Ref*) { resume(TapSound::Before); });
    if (!ad) {
        m_peffectrow.bind(SoundRow::kEffects, root, layout,
                          [this](Ref* sender, Slider::EventType kind) { EffectSliderEvent(sender, kind); });
        m_pmusicrow.bind(SoundRow::kMusic, root, layout,
                         [this](Ref* sender, Slider::EventType kind) { MusicSliderEvent(sender, kind); });
    }
    auto* main = UiManager::GetWidgetByName<Button>(root, "MainScene_Button", layout);
    if (main) main->addClickEventListener([this](Ref*) { toMainMap(); });
    auto* resumeButton = UiManager::GetWidgetByName<Button>(root, "Resume_Button", layout);
    if (resumeButton)
        resumeButton->addClickEventListener([this](Ref*) {
            if (m_ntype == kAdMenu) SDKManager::hideNative();
            resume(m_ntype == kAdMenu ? TapSound::After : TapSound::Before);
        });
    std::vector<std::string> entrance = {"MainScene_Button"};
    // An entry with a null count is skipped, which lets a menu with one game leave the second
    // array element empty. Its button then stays out of the entrance list too.
    for (const EventPauseRules::Game& game : m_rules.games) {
        if (!game.count) continue;
        entrance.push_back(game.badge.button);
        // The count is taken once, while the menu is built. The listener copies the entry's
        // function pointer, so it does not depend on the loop variable.
        Button* button = CountBadge::show(root, game.badge, game.count(), CountBadge::Style::Menu, layout);
        if (button)
            button->addClickEventListener(
                [this, enter = game.enter](Ref*) { leave(EventExit::Tap::AfterLoading, enter); });
    }
    entrance.push_back("Resume_Button");
    if (ad) {
        // The host's advertisement takes the panel; the row closes up beside it.
        m_padpanel = UiManager::GetWidgetByName<Widget>(root, "Ad_Panel", layout);
        if (main) main->setPositionX(main->getPositionX() + kAdRowShift);
        if (resumeButton) resumeButton->setPositionX(resumeButton->getPositionX() - kAdRowShift);
        ButtonEntrance::play(root, entrance, "");
        return true;
    }
    // Close is not in the entrance list, so its touch is switched off here, before the entrance
    // starts, and its name is handed to play separately.
    if (close) close->setTouchEnabled(false);
    ButtonEntrance::play(root, entrance, kCloseButton);
    return true;
}

void EventPauseView::EffectSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_peffectrow.sliderEvent(type);
}

void EventPauseView::MusicSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_pmusicrow.sliderEvent(type);
}

void EventPauseView::resume(TapSound tap) {
    // Once the game is being left, resuming it would only restart a level about to be dropped.
    if (m_exit.hasLeft()) return;
    askToClose(tap);
}

void EventPauseView::leave(EventExit::Tap tap, bool (*enter)()) {
    if (isClosing()) return;
    // The menu is not closed on these ways out, so its close's flush would not keep the sound settings.
    UserDefault::getInstance()->flush();
    m_exit.leave(tap, enter);
}

void EventPauseView::toMainMap() {
    const bool ad = m_ntype == kAdMenu;
    // In the plain menu with mainClearsSelection set, this picks toMapCleared with a BeforeEntry
    // tap; the advertisement menu picks toMapClearedFromAd with AfterLoading.
    bool (*enter)() = m_rules.mainClearsSelection
                          ? (ad ? &EventExit::toMapClearedFromAd : &EventExit::toMapCleared)
                          : (ad ? &EventExit::toMapKeptFromAd : &EventExit::toMapKept);
    leave(ad ? EventExit::Tap::AfterLoading : EventExit::Tap::BeforeEntry, enter);
}

void EventPauseView::ShowCallback() {
    // m_padpanel is null in the plain menu, and also when the layout has no "Ad_Panel"; no
    // advertisement is placed then.
    if (m_ntype == kAdMenu && m_padpanel) NativeAdArea::showOver(m_padpanel, kNativePlace);
    SDKManager::ispauseshow();
}

void EventPauseView::CloseCallBack() {
    SDKManager::hideNative();
    SDKManager::showBanner(1);
    UserDefault::getInstance()->flush();
    postEvent("Event_ResumeGame");
    postEvent("Event_UICloseShowAd");
}
