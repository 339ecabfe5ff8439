/*
 * Runs the blink of one light as a single endless action under a fixed tag, so the next call can
 * find it and stop it.
 */
#include "level/machines/SlotBlink.h"

#include <cstdint>

#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

constexpr float kBlinkHalf = 0.5f;
constexpr uint8_t kBlinkDim = 50;
constexpr uint8_t kBlinkFull = 255;
constexpr int kBlinkTag = 0x68b1;

}  // namespace

void SlotBlink::set(ImageView* light, bool on) {
    // Stopping first keeps repeated calls from stacking fades; the opacity is reset because the
    // stop can come in mid-fade.
    light->stopActionByTag(kBlinkTag);
    light->setOpacity(kBlinkFull);
    light->setVisible(on);
    if (!on) return;
    Action* action = RepeatForever::create(
        Sequence::create(FadeTo::create(kBlinkHalf, kBlinkDim), FadeTo::create(kBlinkHalf, kBlinkFull)));
    action->setTag(kBlinkTag);
    light->runAction(action);
}
