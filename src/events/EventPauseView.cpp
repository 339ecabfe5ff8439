#include "events/EventPauseView.h"

#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ButtonEntrance.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

bool EventPauseView::initwithType(Node* root, int type) {
    SDKManager::hideNative();
    m_ntype = type;
    m_prootnode = root;
    const char* layout = m_rules.layout;
    if (auto* title = UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", layout))
        UiManager::setBMFontValue(title, "text185");
    auto* close = UiManager::GetWidgetByName<Button>(root, kCloseButton, layout);
    if (close) close->addClickEventListener([this](Ref*) { resume(); });
    m_peffectrow.bind(SoundRow::kEffects, root, layout,
                      [this](Ref* sender, Slider::EventType kind) { EffectSliderEvent(sender, kind); });
    m_pmusicrow.bind(SoundRow::kMusic, root, layout,
                     [this](Ref* sender, Slider::EventType kind) { MusicSliderEvent(sender, kind); });
    if (auto* main = UiManager::GetWidgetByName<Button>(root, "MainScene_Button", layout))
        main->addClickEventListener([this](Ref*) { toMainMap(); });
    if (auto* resumeButton = UiManager::GetWidgetByName<Button>(root, "Resume_Button", layout))
        resumeButton->addClickEventListener([this](Ref*) { resume(); });
    std::vector<std::string> entrance = {"MainScene_Button"};
    for (const EventPauseRules::Game& game : m_rules.games) {
        if (!game.count) continue;
        entrance.push_back(game.badge.button);
        Button* button = CountBadge::show(root, game.badge, game.count(), CountBadge::Style::Menu, layout);
        if (button)
            button->addClickEventListener(
                [this, enter = game.enter](Ref*) { leave(EventExit::Tap::AfterLoading, enter); });
    }
    if (close) close->setTouchEnabled(false);
    entrance.push_back("Resume_Button");
    ButtonEntrance::play(root, entrance, kCloseButton);
    return true;
}

void EventPauseView::EffectSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_peffectrow.sliderEvent(type);
}

void EventPauseView::MusicSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_pmusicrow.sliderEvent(type);
}

void EventPauseView::resume() {
    // Once the game is being left, resuming it would only restart a level about to be dropped.
    if (m_exit.hasLeft()) return;
    askToClose(TapSound::Before);
}

void EventPauseView::leave(EventExit::Tap tap, bool (*enter)()) {
    if (isClosing()) return;
    // The menu is not closed on these ways out, so its close's flush would not keep the sound settings.
    UserDefault::getInstance()->flush();
    m_exit.leave(tap, enter);
}

void EventPauseView::toMainMap() {
    if (m_rules.mainClearsSelection)
        leave(EventExit::Tap::BeforeEntry, [] {
            GlobalData* data = GlobalData::shareGlobalData();
            data->nextSceneId = 0;
            data->resetshopAndChapterindex();
            return true;
        });
    else
        leave(EventExit::Tap::BeforeEntry, [] {
            GlobalData::shareGlobalData()->nextSceneId = 0;
            return true;
        });
}

void EventPauseView::ShowCallback() {
    SDKManager::ispauseshow();
}

void EventPauseView::CloseCallBack() {
    SDKManager::hideNative();
    SDKManager::showBanner(1);
    UserDefault::getInstance()->flush();
    postEvent("Event_ResumeGame");
    postEvent("Event_UICloseShowAd");
}
