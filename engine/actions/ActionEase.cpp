/*
 * Bends time or progress through the curve and passes it to a retained inner action, which is
 * sought or updated, never stepped.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

// The inner action must not be null: its length is read first.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getExactDuration()), m_inner(inner) {
    m_inner->retain();
}

ActionEase::~ActionEase() {
    releaseAndClear(m_inner);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::seekTo(double time) {
    float t = m_duration > 0.0 ? static_cast<float>(time / m_duration) : 1.0f;
    // A curve value of 1.1 moves a 2 s inner action to 2.2 s.
    m_inner->seekTo(static_cast<double>(ease(t)) * m_inner->getExactDuration());
}

void ActionEase::update(float progress) {
    m_inner->update(ease(progress));
}

}  // namespace engine
