/*
 * Runs the pause dialog of a level in two layouts, one with sound sliders and one with an ad area.
 * Creation picks the layout, wires the buttons and starts their entrance; the show callback then
 * brings up the ad. From there two ways lead out: continuing closes the view, and the close
 * callback resumes the game, while leaving changes the scene without closing and so has to do its
 * own clean-up.
 */
#include "screens/PauseView.h"

#include <iterator>
#include <utility>

#include "app/AudioManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "level/LevelExit.h"
#include "screens/ButtonEntrance.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The buttons that grow in one after another, in their order; the last one to arrive makes them answer.
const char* const kEntranceButtons[] = {"MainScene_Button", "Replay_Button", "Resume_Button"};
const char* const kCloseButton = "Close_Button";

UserDefault* settings() {
    return UserDefault::getInstance();
}

}  // namespace

// Follows m_ntype, which must therefore be set before the first lookup that uses this key.
const char* PauseView::layoutKey() const {
    return m_ntype == kPauseViewAd ? kAdLayout : kLayout;
}

// Reads entries 0 and 2, so values needs at least three; entry 1 is not used here. For example [1,
// true, 250] picks the ad layout and sets flag to true, while an entry 2 of 0 gives false.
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

    // Only the plain layout has the sound controls; with the ad layout both rows stay unbound.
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
        // Takes no touches while the other buttons grow in; playEntrance passes its name to
        // ButtonEntrance along with theirs.
        close->setTouchEnabled(false);
    }

    if (m_ntype == kPauseViewAd) m_padarea.bind(m_proot, layoutKey());
    playEntrance();
    return true;
}

void PauseView::playEntrance() {
    ButtonEntrance::play(m_proot, {std::begin(kEntranceButtons), std::end(kEntranceButtons)}, kCloseButton);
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

// Replay and quit share the clean-up and differ in the scene number (1 or 0) and in the report to
// the host. flag is passed on to that report as 1 or 0.
void PauseView::leaveLevel(bool replay, bool flag) {
    AudioManager::shareManager()->stopAllAudio();
    if (m_ntype == kPauseViewAd) SDKManager::hideNative();
    playTapSound();
    // The view is never closed on this way out, so the close's flush would not keep the sound settings.
    settings()->flush();
    // Set before the scene change, so that the value is in place when the level is entered again.
    if (replay) GlobalData::shareGlobalData()->levelEntryPage = "replaypage";
    LevelExit::toScene(replay ? 1 : 0);
    if (replay)
        SDKManager::QZGameRestart(flag ? 1 : 0);
    else
        SDKManager::QZGameQuit(flag ? 1 : 0);
}

// The ad is asked for here and not in initwithType, because show needs the panel's place on
// screen.
void PauseView::ShowCallback() {
    if (m_ntype == kPauseViewAd) m_padarea.show(0);
    SDKManager::ispauseshow();
}

// Reached when the view closes, as after continueLevel. The sound settings are flushed before the
// resume event is posted, so they are stored by the time the level's listeners react.
void PauseView::CloseCallBack() {
    m_padarea.forgetPictures();
    SDKManager::hideNative();
    SDKManager::showBanner(1);
    settings()->flush();
    postEvent("Event_ResumeGame");
    postEvent("Event_UICloseShowAd");
}
