#pragma once

#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// A dragged picture that nothing took flies back to its item: it moves to the item's home and, over the
// same time, scales to the parked item's width; then it is removed and the station puts its item back.
class FlyBack {
public:
    FlyBack() = delete;

    // Points per second.
    static constexpr float kSpeed = 3000.0f;

    // home is a point of homeSpace's space; widthOf is the item whose width the picture ends at. The station
    // (owner) is kept alive until landed has run, so a level torn down mid-flight leaves nothing dangling.
    static void start(engine::Node* dragged, const engine::Node* homeSpace, const engine::Vec2& home,
                      const engine::Node* widthOf, engine::Ref* owner, std::function<void()> landed);
    // The flight to the item itself: where it stands in its parent, at its width. Without an item (null)
    // there is nothing to fly back to: the picture is removed, as it must not stay on screen.
    static void toItem(engine::Node* dragged, const engine::Node* item, engine::Ref* owner,
                       std::function<void()> landed);
    // The same flight ending at a given width instead of an item's.
    static void startToWidth(engine::Node* dragged, const engine::Node* homeSpace, const engine::Vec2& home,
                             float width, engine::Ref* owner, std::function<void()> landed);
};
