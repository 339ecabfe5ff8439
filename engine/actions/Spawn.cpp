#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions, double duration)
    : ActionInterval(duration), m_actions(actions), m_finished(actions.size(), false) {
    for (FiniteTimeAction* action : m_actions) action->retain();
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    double duration = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        kept.push_back(action);
        duration = std::max(duration, action->getExactDuration());
    }
    return autoreleased(new Spawn(kept, duration));
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) copies.push_back(action->clone());
    return createWithVector(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(m_finished.begin(), m_finished.end(), false);
    for (FiniteTimeAction* action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::seekTo(double time) {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        double length = action->getExactDuration();
        if (length >= m_duration) {
            // The longest parts follow the time as it is (an easing may take it past either end).
            action->seekTo(time);
            continue;
        }
        if (time >= length) {
            action->seekTo(length);
            if (!m_target) return;
            action->stop();
            m_finished[i] = true;
        } else {
            action->seekTo(time);
        }
    }
}

void Spawn::update(float progress) {
    seekTo(static_cast<double>(progress) * m_duration);
}

}  // namespace engine
