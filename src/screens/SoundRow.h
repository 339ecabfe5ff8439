#pragma once

#include <functional>
#include <string>

#include "engine/ui/Slider.h"

class AudioManager;

namespace engine {
class Button;
class ImageView;
class Node;
class Ref;
}  // namespace engine

// One sound row of the dialogs that set the sound (the pause dialogs, the settings): a switch holding the
// state picture and a volume slider, kept in the settings store as an on flag and a percent that the sound
// manager reads. Every change is written to the store and reaches the sound manager at once; the dialog
// flushes the store when it closes.
class SoundRow {
public:
    // What the effect row and the music row differ in.
    struct Kind {
        const char* onKey;
        const char* valueKey;
        const char* onPicture;
        const char* offPicture;
        const char* buttonName;
        const char* imageName;
        const char* sliderName;
        void (AudioManager::*setVolume)(float);
    };
    static const Kind kEffects;
    static const Kind kMusic;

    using SliderListener = std::function<void(engine::Ref* sender, engine::Slider::EventType type)>;

    // Finds the row's widgets under root (a missing one is logged against the layout and left out), shows
    // the stored state (the slider at 0 while the sound is off, whatever percent is kept) and binds the
    // switch to toggle(); the slider reports to listener, which is expected to hand it to sliderEvent().
    void bind(const Kind& kind, engine::Node* root, const std::string& layout, SliderListener listener);

    // The switch: the other state, at full volume when switched on (the former percent is not restored),
    // then the tap sound, so that it is heard at the new volume.
    void toggle();
    // Only a percent change counts: 0 switches the sound off, any other percent on at that volume.
    void sliderEvent(engine::Slider::EventType type);

    engine::Button* getButton() const { return m_pbutton; }
    engine::ImageView* getImage() const { return m_pimg; }
    engine::Slider* getSlider() const { return m_pslider; }

private:
    const Kind* m_pkind = nullptr;
    engine::Button* m_pbutton = nullptr;
    engine::ImageView* m_pimg = nullptr;
    engine::Slider* m_pslider = nullptr;
};
