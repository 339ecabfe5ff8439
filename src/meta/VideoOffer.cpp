/*
 * Starts the animations of a take button and a video button, and switches both off on request; a
 * null button is skipped.
 */
#include "meta/VideoOffer.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr float kTakeButtonWait = 3.0f;
constexpr float kTakeButtonFade = 0.5f;
constexpr float kPulseStep = 0.7f;

}  // namespace

void VideoOffer::arrange(Button* take, Button* video, float pulseScale) {
    if (video) CommonMethod::PlayPopOutAndIn(video, -1, kPulseStep, pulseScale);
    if (take) {
        // Transparent but still enabled; the fade starts after 3 s and is complete at 3.5 s.
        take->setOpacity(0);
        take->runAction(
            Sequence::create(DelayTime::create(kTakeButtonWait), FadeIn::create(kTakeButtonFade)));
    }
}

void VideoOffer::disable(Button* take, Button* video) {
    for (Button* button : {take, video})
        if (button) button->setEnabled(false);
}
