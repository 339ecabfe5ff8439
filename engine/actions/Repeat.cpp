/*
 * Runs an inner action in rounds, a fixed number of times or endlessly. Both classes turn the
 * total time into a time within the current round, finish each round that has passed by seeking
 * the inner action to its full length, then stop and restart it. Time left over goes into the next
 * round, so rounds don't drift with the frame rate.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionComposite({action}), m_sequence(dynamic_cast<Sequence*>(action)), m_times(times) {
    m_duration = action->getExactDuration() * times;
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat* Repeat::clone() const {
    return create(inner()->clone(), m_times);
}

// The inner action is not started here but by the first seekTo, so with zero times it never
// starts.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_loop = 0;
    m_innerStarted = false;
}

void Repeat::stop() {
    if (m_innerStarted) inner()->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

void Repeat::seekTo(double time) {
    const double length = inner()->getExactDuration();
    // At the end the last round is finished even if rounding leaves its local time just short of
    // the length.
    const bool atEnd = time >= m_duration;
    while (m_loop < m_times) {
        if (!m_innerStarted) {
            inner()->startWithTarget(m_target);
            m_innerStarted = true;
        }
        // With length 2 and three times, time 5 ends two rounds (local 5, then 3) and seeks the
        // third to 1.
        double local = time - length * m_loop;
        if (local >= length || (atEnd && m_loop + 1 == m_times)) {
            inner()->seekTo(length);
            // The inner action may have stopped this repeat during the seek; its state must then
            // be left alone.
            if (!m_target) return;
            inner()->stop();
            m_innerStarted = false;
            ++m_loop;
            continue;
        }
        seekInner(local);
        return;
    }
}

RepeatForever::RepeatForever(ActionInterval* action)
    : m_inner(action), m_sequence(dynamic_cast<Sequence*>(action)) {
    m_inner->retain();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever::~RepeatForever() {
    releaseAndClear(m_inner);
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_loopStart = 0.0;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    m_elapsed += dt;
    const double length = m_inner->getExactDuration();
    while (m_target) {
        double local = m_elapsed - m_loopStart;
        if (local < length) {
            if (m_sequence)
                m_sequence->seekInline(local);
            else
                m_inner->seekTo(local);
            return;
        }
        m_inner->seekTo(length);
        if (!m_target) return;
        m_inner->stop();
        // Advancing by the length, not to the elapsed time, keeps the remainder: length 1 at 2.5
        // goes on at 0.5.
        m_loopStart += length;
        m_inner->startWithTarget(m_target);
        // A zero length never gets ahead of the elapsed time, so without this the loop would not
        // end.
        if (length <= 0.0) return;
    }
}

}  // namespace engine
