#include "engine/actions/Sequence.h"

namespace engine {

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionComposite(actions) {
    for (FiniteTimeAction* action : m_actions) m_duration += action->getExactDuration();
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
    m_partStart = 0.0;
    m_partStarted = false;
}

void Sequence::stop() {
    if (m_partStarted) m_part->stop();
    m_partStarted = false;
    ActionInterval::stop();
}

void Sequence::seekTo(double time) {
    if (m_partStarted && time < m_duration) {
        const double local = time - m_partStart;
        if (local < m_part->getExactDuration()) {
            m_part->seekTo(local);
            return;
        }
    }
    seekAcrossParts(time);
}

void Sequence::seekAcrossParts(double time) {
    const bool atEnd = time >= m_duration;
    while (m_current < m_actions.size()) {
        if (!m_partStarted) {
            m_part = m_actions[m_current];
            m_part->startWithTarget(m_target);
            m_partStarted = true;
        }
        FiniteTimeAction* action = m_part;
        double local = time - m_partStart;
        if (local >= action->getExactDuration() || atEnd) {
            action->seekTo(action->getExactDuration());
            // The part may have stopped this very sequence (stopAllActions from a call-back).
            if (!m_target) return;
            action->stop();
            ++m_current;
            m_partStart += action->getExactDuration();
            m_partStarted = false;
            continue;
        }
        action->seekTo(local);
        return;
    }
}

}  // namespace engine
