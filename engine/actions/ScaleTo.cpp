/*
 * Blends a node's x and y scale, each from its value at the start to its own end value. The
 * uniform form sets both ends alike, so a node that starts out stretched still ends with equal
 * scales.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), m_endX, m_endY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!m_target) return;
    m_target->setScale(interpolate(m_startX, m_endX, progress), interpolate(m_startY, m_endY, progress));
}

}  // namespace engine
