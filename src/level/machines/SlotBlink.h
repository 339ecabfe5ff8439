#pragma once

namespace engine {
class ImageView;
}  // namespace engine

// An oven's mark or bake light that blinks while its slot bakes: shown at full opacity, fading to 50 over
// 0.5 s and back, for ever; off, it is hidden at full opacity with the blink stopped.
class SlotBlink {
public:
    SlotBlink() = delete;

    static void set(engine::ImageView* light, bool on);
};
