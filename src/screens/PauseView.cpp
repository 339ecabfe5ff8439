#include "screens/PauseView.h"

#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "level/LevelExit.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The buttons that grow in one after another, in their order; the last one to arrive makes them answer.
const char* const kEntranceButtons[] = {"MainScene_Button", "Replay_Button", "Resume_Button"};
constexpr int kEntranceCount = 3;
const char* const kCloseButton = "Close_Button";
constexpr float kEntranceScale = 0.1f;

void letButtonsAnswer(Node* root) {
    for (const char* name : kEntranceButtons) {
        if (auto* each = dynamic_cast<Button*>(UiManager::GetChildByName(root, name)))
            each->setTouchEnabled(true);
    }
    if (auto* close = dynamic_cast<Button*>(UiManager::GetChildByName(root, kCloseButton)))
        close->setTouchEnabled(true);
}

UserDefault* settings() {
    return UserDefault::getInstance();
}

}  // namespace

const char* PauseView::layoutKey() const {
    return m_ntype == kPauseViewAd ? kAdLayout : kLayout;
}

Node* PauseView::createWithVec(ViewArgs values) {
    const auto type = static_cast<PauseViewType>(values.at(0).asInt());
    const bool flag = values.at(2).asInt() != 0;
    return ViewBuilder::build<PauseView>(
        type == kPauseViewAd ? kAdLayout : kLayout,
        [type, flag](PauseView& view, Node* root) { return view.initwithType(root, type, flag); });
}

bool PauseView::initwithType(Node* root, PauseViewType type, bool flag) {
    SDKManager::hideNative();
    m_ntype = type;
    m_proot = root;
    if (m_ntype == kPauseViewAd) SDKManager::hideBanner();
    if (auto* title = UiManager::GetWidgetByName<TextBMFont>(m_proot, "Title_FontLabel", layoutKey()))
        UiManager::setBMFontValue(title, "text185");

    if (m_ntype == kPauseViewPlain) {
        m_peffectrow.bind(SoundRow::kEffects, m_proot, layoutKey(),
                          [this](Ref* sender, Slider::EventType type) { EffectSliderEvent(sender, type); });
        m_pmusicrow.bind(SoundRow::kMusic, m_proot, layoutKey(),
                         [this](Ref* sender, Slider::EventType type) { MusicSliderEvent(sender, type); });
    }

    if (auto* main = UiManager::GetWidgetByName<Button>(m_proot, "MainScene_Button", layoutKey()))
        main->addClickEventListener([this, flag](Ref*) { leaveLevel(false, flag); });
    if (auto* resume = UiManager::GetWidgetByName<Button>(m_proot, "Resume_Button", layoutKey()))
        resume->addClickEventListener([this](Ref*) { continueLevel(); });
    if (auto* replay = UiManager::GetWidgetByName<Button>(m_proot, "Replay_Button", layoutKey()))
        replay->addClickEventListener([this, flag](Ref*) { leaveLevel(true, flag); });
    if (auto* close = UiManager::GetWidgetByName<Button>(m_proot, kCloseButton, layoutKey())) {
        close->addClickEventListener([this](Ref*) { continueLevel(); });
        close->setTouchEnabled(false);
    }

    if (m_ntype == kPauseViewAd) m_padarea.bind(m_proot, layoutKey());
    playEntrance();
    return true;
}

void PauseView::playEntrance() {
    std::vector<Button*> buttons;
    for (const char* name : kEntranceButtons)
        buttons.push_back(dynamic_cast<Button*>(UiManager::GetChildByName(m_proot, name)));
    // The last button the layout has gives the signal: waiting for one it lacks would leave the dialog
    // deaf to touches.
    int last = -1;
    for (int i = 0; i < kEntranceCount; ++i)
        if (buttons[static_cast<size_t>(i)]) last = i;
    if (last < 0) {
        letButtonsAnswer(m_proot);
        return;
    }
    for (int i = 0; i < kEntranceCount; ++i) {
        Button* button = buttons[static_cast<size_t>(i)];
        if (!button) continue;
        button->setTag(i);
        button->setTouchEnabled(false);
        button->setScale(kEntranceScale);
        button->setOpacity(0);
        auto arrived = CallFuncN::create([this, last](Node* node) {
            if (node->getTag() == last) letButtonsAnswer(m_proot);
        });
        button->runAction(Sequence::create(DelayTime::create(0.1f + 0.2f * static_cast<float>(i)),
                                           Spawn::create(ScaleTo::create(0.2f, 1.0f), FadeIn::create(0.2f)),
                                           DelayTime::create(0.1f), arrived));
    }
}

void PauseView::EffectSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_peffectrow.sliderEvent(type);
}

void PauseView::MusicSliderEvent(Ref* /*sender*/, Slider::EventType type) {
    m_pmusicrow.sliderEvent(type);
}

void PauseView::continueLevel() {
    if (m_ntype == kPauseViewAd) SDKManager::hideNative();
    playTapSound();
    UiManager::CloseUI(0.0f);
}

void PauseView::leaveLevel(bool replay, bool flag) {
    AudioManager::shareManager()->stopAllAudio();
    if (m_ntype == kPauseViewAd) SDKManager::hideNative();
    playTapSound();
    // The view is never closed on this way out, so the close's flush would not keep the sound settings.
    settings()->flush();
    if (replay) GlobalData::shareGlobalData()->levelEntryPage = "replaypage";
    LevelExit::toScene(replay ? 1 : 0);
    if (replay)
        SDKManager::QZGameRestart(flag ? 1 : 0);
    else
        SDKManager::QZGameQuit(flag ? 1 : 0);
}

void PauseView::ShowCallback() {
    if (m_ntype == kPauseViewAd) m_padarea.show(0);
    SDKManager::ispauseshow();
}

void PauseView::CloseCallBack() {
    m_padarea.forgetPictures();
    SDKManager::hideNative();
    SDKManager::showBanner(1);
    settings()->flush();
    postEvent("Event_ResumeGame");
    postEvent("Event_UICloseShowAd");
}
