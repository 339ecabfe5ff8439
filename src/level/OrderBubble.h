#pragma once

#include <cstddef>
#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The order bubble every visitor of a level shows over its head, in the parts that work the same for
// each: where its food pictures sit, their menu scale, the check mark on a served one, its time lines and
// the warnings in the last three seconds of patience.
class OrderBubble {
public:
    static constexpr const char* kCheckMark = "AllRes/Picture/Common/S139.png";

    // Position i of count pictures in "Food_Panel"; more than three share the three-picture places, and
    // pictures past the third the last of them.
    static const engine::Vec2& place(std::size_t count, std::size_t i);
    // The food's "scale" "menu" entry, 1 without one.
    static float menuScale(int shopId, int foodId);
    // Fades and shrinks a check mark in over a picture drawn at scale; who names the visitor in the log
    // when the mark's picture is missing.
    static void addCheckMark(engine::ImageView* picture, float scale, const char* who);
    // Plays the layout's time line on root (none without a root) and gives its length; a missing one is
    // logged, calls lastFrame at once and gives 0.
    static float playTimeline(engine::Node* root, const char* layout, const char* animation,
                              std::function<void()> lastFrame);
    // "voice/Npc_Warning" once in each of the last three seconds left; the flags remember which played.
    static void warn(float left, bool& warned3, bool& warned2, bool& warned1);
};
