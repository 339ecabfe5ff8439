#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// While one of its items is dragged, a station moves the item's own picture and hit panel off screen, out
// of sight and out of reach of touches, and brings them home when the drag ends.
class MachineParking {
public:
    MachineParking() = delete;

    // In the node's parent space; far enough right and up to be outside any screen.
    static engine::Vec2 parkingPoint() { return engine::Vec2(3328.0f, 1536.0f); }

    static void park(engine::Node* node);
    static void goHome(engine::Node* node, const engine::Vec2& home);
};
