/*
 * Turns frame time into progress: an interval adds up steps and seeks to the sum, while an instant
 * executes once per start.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::update(float) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Replaces minus infinity, from which no sum of steps would reach the duration.
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    seekTo(m_elapsed < m_duration ? m_elapsed : m_duration);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    update(1.0f);
}

void ActionInstant::seekTo(double time) {
    // A negative time, which an easing can give, does not fire it.
    if (time >= 0.0) update(1.0f);
}

void ActionInstant::update(float) {
    if (m_done) return;
    // Set before execute, so a nested update returns at once.
    m_done = true;
    execute();
}

}  // namespace engine
