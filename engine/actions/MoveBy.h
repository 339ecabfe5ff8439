#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the node by an offset. Moves made meanwhile by others (another MoveBy, a Place) are kept: the offset
// is added on top of them.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

// Moves the node to a position, from where it is when the action starts.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_end(position) {}

    Vec2 m_start;
    Vec2 m_end;
};

}  // namespace engine
