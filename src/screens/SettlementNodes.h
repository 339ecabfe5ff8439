#pragma once

#include <functional>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Button;
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// The nodes every level result screen sets up and winds down the same way, whatever its layout: the
// three stars, the retained row of buttons, and the video button once its video is spent or missing.
class SettlementNodes {
public:
    // Stars "Star_Image1" to 3 under parent (none without a parent), each retained, tagged with its number
    // and appended with its layout position; a win shows the gold stars hidden until they fly in, no win
    // the grey ones at once.
    static void collectStars(engine::Node* parent, const char* layout, bool won,
                             std::vector<engine::ImageView*>& stars, std::vector<engine::Vec2>& places);
    // Releases every node the screen retained in a list.
    template <class T>
    static void releaseAll(const std::vector<T*>& held) {
        for (T* node : held)
            if (node) node->release();
    }
    // Tells the host whether the result screen shows a win or a failure.
    static void reportResult(bool won);
    // Starts the reveal on the next frame with first, the bottom effect restarted for a failure.
    static void startReveal(engine::Node* root, engine::ParticleSystem* bottom, bool won,
                            std::function<void()> first);
    // Before the reveal: the bottom effect stopped, every button hidden and deaf, the win or fail voice.
    static void prepareReveal(engine::ParticleSystem* bottom, const std::vector<engine::Button*>& buttons,
                              bool won);
    // Takes button out of the row and releases the row's hold on it; nothing when it is not there.
    static void dropButton(std::vector<engine::Button*>& buttons, engine::Button* button);
    // The video button after its video: deaf, still, and grey with its image.
    static void greyVideo(engine::Button* button, engine::ImageView* image);
    // Shakes the node again and again until its actions are stopped from outside.
    static void shakeOnAndOn(engine::Node* node);
    // One more round of that shaking after the last has ended.
    static void shakeAgain(engine::Node* node);
};
