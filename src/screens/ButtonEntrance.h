#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

// The entrance of a dialog's main buttons: one after another they grow in from a small, clear button, and
// only when the last one has arrived do they, and then the close button, answer touches. A disabled button
// stays disabled: it is made touchable, not enabled.
class ButtonEntrance {
public:
    ButtonEntrance() = delete;

    static constexpr float kStartScale = 0.1f;
    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kStagger = 0.2f;
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kSettleTime = 0.1f;

    // The buttons named, in their order below root (button i gets tag i); a name the layout lacks is skipped
    // and the last one present gives the signal, so that the dialog never stays deaf to touches. The first
    // starts after firstDelay, for a dialog that shows something else before its buttons.
    static void play(engine::Node* root, const std::vector<std::string>& buttons, const std::string& close,
                     float firstDelay = kFirstDelay);
};
