#pragma once

namespace engine {
class Button;
}

// The two buttons of a prize offered for a rewarded video (the surprise box, the lottery's double prize, the
// sign-in's double): the video button pulses for as long as the view is open, and the take button fades in
// after 3 s while it takes touches from the start. Either may be missing from the layout.
class VideoOffer {
public:
    VideoOffer() = delete;

    static constexpr float kPulseScale = 0.8f;  // the size the video button pulses to; the sign-in's grows

    static void arrange(engine::Button* take, engine::Button* video, float pulseScale = kPulseScale);
    // Both buttons off once the video has paid.
    static void disable(engine::Button* take, engine::Button* video);
};
