/*
 * Keeps a row's picture, slider, stored settings and the sound manager's volume in step. bind must
 * come first, as toggle and sliderEvent do nothing until it has set the kind. Both then write the
 * on flag and the percent together, and the kind's member pointer decides which volume they
 * change.
 */
#include "screens/SoundRow.h"

#include <utility>

#include "app/AudioManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

using namespace engine;

namespace {

UserDefault* settings() {
    return UserDefault::getInstance();
}

}  // namespace

const SoundRow::Kind SoundRow::kEffects = {
    "EffectOn",
    "EffectValue",
    "AllRes/Picture/Common/S51.png",
    "AllRes/Picture/Common/S50.png",
    "Effect_Button",
    "Effect_Image",
    "Effect_Slider",
    &AudioManager::setVoiceVolume,
};
const SoundRow::Kind SoundRow::kMusic = {
    "MusicOn",
    "MusicValue",
    "AllRes/Picture/Common/S56.png",
    "AllRes/Picture/Common/S55.png",
    "Music_Button",
    "Music_Image",
    "Music_Slider",
    &AudioManager::setBackgroundVolume,
};

void SoundRow::bind(const Kind& kind, Node* root, const std::string& layout, SliderListener listener) {
    // Only the address is kept, so the kind must outlive the row, as the two static kinds do.
    m_pkind = &kind;
    // With nothing stored yet the sound counts as on, at 100 percent.
    const bool on = settings()->getBoolForKey(kind.onKey, true);
    m_pbutton = UiManager::GetWidgetByName<Button>(root, kind.buttonName, layout);
    m_pimg = UiManager::GetWidgetByName<ImageView>(root, kind.imageName, layout);
    m_pslider = UiManager::GetWidgetByName<Slider>(root, kind.sliderName, layout);
    if (m_pimg) m_pimg->loadTexture(on ? kind.onPicture : kind.offPicture);
    if (m_pslider) {
        m_pslider->setPercent(on ? settings()->getIntegerForKey(kind.valueKey, 100) : 0);
        m_pslider->setCapInsets(Rect());
        // Attached after the first setPercent, so showing the stored state can't reach the
        // listener.
        m_pslider->addEventListener(std::move(listener));
    }
    // The button's callback holds this row's address, so the row must not move or end while the
    // button can be tapped.
    if (m_pbutton) m_pbutton->addClickEventListener([this](Ref*) { toggle(); });
}

void SoundRow::toggle() {
    if (!m_pkind) return;
    // The state comes from the store, not the widgets, so the switch works even when the layout
    // lacks the picture or slider.
    const bool wasOn = settings()->getBoolForKey(m_pkind->onKey, true);
    // Switched back on, the sound comes at full volume, not at the volume it had.
    const int value = wasOn ? 0 : 100;
    if (m_pslider) m_pslider->setPercent(value);
    (AudioManager::shareManager()->*m_pkind->setVolume)(static_cast<float>(value) / 100.0f);
    settings()->setIntegerForKey(m_pkind->valueKey, value);
    if (m_pimg) m_pimg->loadTexture(wasOn ? m_pkind->offPicture : m_pkind->onPicture);
    settings()->setBoolForKey(m_pkind->onKey, !wasOn);
    // After the change, so switching effects off is silent.
    ViewRegistry::playSound("voice/Tap_Button");
}

void SoundRow::sliderEvent(Slider::EventType type) {
    if (type != Slider::EventType::PercentChanged || !m_pkind || !m_pslider) return;
    const int percent = m_pslider->getPercent();
    // At 35 the row is on with volume 0.35 and 35 stored; at 0 it is off with 0 stored.
    const bool on = percent >= 1;
    if (m_pimg) m_pimg->loadTexture(on ? m_pkind->onPicture : m_pkind->offPicture);
    settings()->setBoolForKey(m_pkind->onKey, on);
    (AudioManager::shareManager()->*m_pkind->setVolume)(on ? static_cast<float>(percent) / 100.0f : 0.0f);
    settings()->setIntegerForKey(m_pkind->valueKey, percent);
}
