#include "engine/actions/Sequence.h"

namespace engine {

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions, double duration)
    : ActionInterval(duration), m_actions(actions) {
    double start = 0.0;
    for (FiniteTimeAction* action : m_actions) {
        action->retain();
        m_starts.push_back(start);
        start += action->getExactDuration();
    }
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    double duration = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        kept.push_back(action);
        duration += action->getExactDuration();
    }
    return autoreleased(new Sequence(kept, duration));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) copies.push_back(action->clone());
    return createWithVector(copies);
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

void Sequence::update(float progress) {
    seekTo(static_cast<double>(progress) * m_duration);
}

}  // namespace engine
