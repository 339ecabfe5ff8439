#pragma once

#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// What the assembly plates of every form show the same way: a plate's scale, the pop-in of a plate that
// starts again, and a plate lifted off the counter while its dish is carried.
class PlateLook {
public:
    PlateLook() = delete;

    // The scale a plate's picture grows from when the plate starts again, and how long it takes.
    static constexpr float kPopInFrom = 0.01f;
    static constexpr float kPopInSeconds = 0.2f;

    // The plate's entry of a member's scales; 1 past them.
    static float scaleOf(const std::vector<float>& scales, int plate);
    // From kPopInFrom to scale, eased back-out, over kPopInSeconds.
    static void popIn(engine::Node* picture, float scale);
    // The plate's food node hidden and its hit panel parked, so nothing lands on a plate whose dish is away.
    static void lift(engine::Node* foodNode, engine::Node* panel);
    static void putBack(engine::Node* foodNode, engine::Node* panel, const engine::Vec2& panelHome);
};
