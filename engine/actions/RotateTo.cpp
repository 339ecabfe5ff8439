/*
 * Turns a node to an angle or by an angle. Both read the start rotation when they start and
 * compute each step from it, so other rotations made meanwhile are overwritten.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), m_end);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = std::fmod(m_end, 360.0f) - m_start;
    // From 350 to 10 the difference is -340, which becomes 20, so the node turns on through 360.
    if (m_diff > 180.0f) m_diff -= 360.0f;
    if (m_diff < -180.0f) m_diff += 360.0f;
}

void RotateTo::update(float progress) {
    if (!m_target) return;
    // That turn would finish at 370; the last step sets the requested 10 itself.
    m_target->setRotation(progress == 1.0f ? m_end : m_start + m_diff * progress);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return autoreleased(new RotateBy(duration, deltaDegrees));
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), m_delta);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float progress) {
    if (!m_target) return;
    m_target->setRotation(m_start + m_delta * progress);
}

}  // namespace engine
