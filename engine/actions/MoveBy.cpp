/*
 * Moves a node by an offset or to a fixed position. MoveBy compares the node's position with the
 * one it last set and shifts its start by the difference, whereas MoveTo blends between two fixed
 * points and overrides other moves.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), m_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal, so the first update counts only moves made after the start.
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float progress) {
    if (!m_target) return;
    Vec2 current = m_target->getPosition();
    // With offset 100 from x 0, a node at 50 that is pushed to 70 shifts the start to 20 and ends
    // at 120.
    m_start += current - m_previous;
    Vec2 next(m_start.x + m_delta.x * progress, m_start.y + m_delta.y * progress);
    m_target->setPosition(next);
    m_previous = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), m_end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float progress) {
    if (!m_target) return;
    m_target->setPosition(
        Vec2(interpolate(m_start.x, m_end.x, progress), interpolate(m_start.y, m_end.y, progress)));
}

}  // namespace engine
