/*
 * Runs parts back to back on one timeline. A seek within the running part stays in the header's
 * short path; starting, ending and changing parts happens in seekAcrossParts, which loops so that
 * one long frame can pass several parts.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionComposite(actions) {
    for (FiniteTimeAction* const* part = parts(); part != partsEnd(); ++part)
        m_duration += (*part)->getExactDuration();
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(actions));
}

Sequence* Sequence::clone() const {
    return createWithVector(cloneParts());
}

// No part starts yet: with m_part null the first seek takes the long way and starts part one.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_partIndex = 0;
    m_partStart = 0.0;
    m_part = nullptr;
}

void Sequence::stop() {
    if (m_part) m_part->stop();
    m_part = nullptr;
    ActionInterval::stop();
}

void Sequence::seekAcrossParts(double time) {
    const bool atEnd = time >= m_duration;
    // The next part has not been read since its last start: ask for it while the ending one ends.
    if (m_partIndex + 1u < m_partCount) __builtin_prefetch(parts()[m_partIndex + 1u]);
    while (m_partIndex < m_partCount) {
        if (!m_part) {
            FiniteTimeAction* next = parts()[m_partIndex];
            next->startWithTarget(m_target);
            m_part = next;
            m_partSeeksByProgress = next->seeksByProgress() ? 1 : 0;
        }
        FiniteTimeAction* action = m_part;
        double local = time - m_partStart;
        // With lengths 1 and 2, time 1.5 ends the first part and seeks the second to 0.5. A
        // zero-length part ends in the pass that starts it, and at the end every remaining part is
        // run to its full length, whatever rounding did to the sums.
        if (local >= action->getExactDuration() || atEnd) {
            action->seekTo(action->getExactDuration());
            // The part may have stopped this very sequence (stopAllActions from a call-back).
            if (!m_target) return;
            action->stop();
            ++m_partIndex;
            m_partStart += action->getExactDuration();
            m_part = nullptr;
            continue;
        }
        action->seekTo(local);
        return;
    }
}

}  // namespace engine
