#include "engine/actions/Sequence.h"

namespace engine {

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionComposite(actions) {
    for (FiniteTimeAction* action : m_actions) {
        m_starts.push_back(m_duration);
        m_duration += action->getExactDuration();
    }
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(actions));
}

Sequence* Sequence::clone() const {
    return createWithVector(cloneParts());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::seekTo(double time) {
    const bool atEnd = time >= m_duration;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        double local = time - m_starts[m_current];
        if (local >= action->getExactDuration() || atEnd) {
            action->seekTo(action->getExactDuration());
            // The part may have stopped this very sequence (stopAllActions from a call-back).
            if (!m_target) return;
            action->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        action->seekTo(local);
        return;
    }
}

}  // namespace engine
