#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionComposite(actions), m_finished(m_actions.size(), false) {
    for (FiniteTimeAction* action : m_actions) m_duration = std::max(m_duration, action->getExactDuration());
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Spawn(actions));
}

Spawn* Spawn::clone() const {
    return createWithVector(cloneParts());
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

}  // namespace engine
