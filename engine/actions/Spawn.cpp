#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionComposite(actions), m_finished(m_partCount, false) {
    for (FiniteTimeAction* const* part = parts(); part != partsEnd(); ++part)
        m_duration = std::max(m_duration, (*part)->getExactDuration());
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
    for (FiniteTimeAction* const* part = parts(); part != partsEnd(); ++part)
        (*part)->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_partCount; ++i)
        if (!m_finished[i]) parts()[i]->stop();
    ActionInterval::stop();
}

void Spawn::seekTo(double time) {
    for (size_t i = 0; i < m_partCount; ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* action = parts()[i];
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
