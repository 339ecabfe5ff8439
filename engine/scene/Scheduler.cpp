/*
 * Runs timed and per-frame callbacks from two lists, with one shared record per target for its
 * pause state. Unscheduling only marks an entry dead; compact() erases it later, and refuses to
 * while update() walks the lists, so callbacks may change the schedule freely. An entry stamped
 * with the number of the current update is passed over until the next one. The records are counted
 * by attach() and detach(), which must stay paired for a record to go away.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() = default;

void Scheduler::Entry::replaceCallback(const Callback& next) {
    if (running) {
        pending = next;
        // A flag of its own, because an empty pending callback is a valid request to clear the
        // current one.
        hasPending = true;
    } else {
        callback = next;
    }
}

void Scheduler::Entry::callbackReturned() {
    running = false;
    if (!hasPending) return;
    hasPending = false;
    callback = std::move(pending);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    pending = nullptr;
}

// Dead timers are passed over, so a key unscheduled during an update can be scheduled again at
// once as a new timer.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    for (const auto& timer : m_timers)
        if (timer->alive && timer->target == target && timer->key == key) return timer.get();
    return nullptr;
}

// Creates the record when there is none. Entries may keep the pointer because unordered_map does
// not move its elements when it rehashes.
Scheduler::TargetState* Scheduler::stateOf(void* target) {
    return &m_targets[target];
}

void Scheduler::attach(Entry& entry, void* target) {
    entry.target = target;
    entry.state = stateOf(target);
    ++entry.state->entries;
}

void Scheduler::detach(Entry& entry) {
    // A paused record outlives its last entry, so what is scheduled on that target later starts
    // out paused.
    if (--entry.state->entries == 0 && !entry.state->paused) m_targets.erase(entry.target);
    entry.state = nullptr;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) return;
    // The pause belongs to the target, so it also stops the callbacks already scheduled on it.
    if (paused) stateOf(target)->paused = true;
    Timer* timer = findTimer(key, target);
    if (!timer) {
        auto created = std::make_unique<Timer>();
        created->key = key;
        attach(*created, target);
        timer = created.get();
        m_timers.push_back(std::move(created));
    }
    timer->replaceCallback(callback);
    timer->interval = interval < 0.0f ? 0.0f : interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->useDelay = delay > 0.0f;
    // Zero also tells runTimer(), when this is called from the timer's own callback, that the
    // schedule was restarted.
    timer->timesExecuted = 0;
    timer->elapsed = 0.0;
    // 0 never matches a running update, since the counter is raised before it is read there.
    timer->scheduledDuring = m_updating ? m_updatesBegun : 0;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

// Without a delay this is a per-frame timer that retires on its first call, in the next update
// that reaches it, and is handed the frame's time; with one, it is handed the delay.
void Scheduler::scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key) {
    schedule(callback, target, 0.0f, 0, delay, false, key);
}

void Scheduler::scheduleUpdate(const Callback& callback, void* target, int priority, bool paused) {
    if (!callback || !target) return;
    if (paused) stateOf(target)->paused = true;
    for (auto& update : m_updates) {
        if (update->alive && update->target == target) {
            if (update->priority == priority) {
                update->replaceCallback(callback);
                return;
            }
            // A new priority means a new place in the list. The old entry is only marked, since
            // its callback may be the one now running.
            update->alive = false;
            m_needsCompaction = true;
            break;
        }
    }
    auto entry = std::make_unique<Update>();
    entry->callback = callback;
    attach(*entry, target);
    entry->priority = priority;
    entry->scheduledDuring = m_updating ? m_updatesBegun : 0;
    // Stable by priority: after every entry of the same or a lower priority.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->alive = false;
        // Lets go of what the callback captured without waiting for the compaction, or as soon as
        // it returns if it is running.
        timer->replaceCallback(nullptr);
        m_needsCompaction = true;
        compact();
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& update : m_updates) {
        if (update->alive && update->target == target) {
            update->alive = false;
            m_needsCompaction = true;
        }
    }
    compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : m_timers) {
        if (timer->alive && timer->target == target) {
            timer->alive = false;
            m_needsCompaction = true;
        }
    }
    unscheduleUpdate(target);  // compacts the timers as well
    // Clears the pause too; otherwise the record would stay behind for a target that has no
    // entries left.
    resumeTarget(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) timer->alive = false;
    for (auto& update : m_updates) update->alive = false;
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        it->second.paused = false;
        // Records with entries must stay for now: the dead entries still point to them, and
        // detach() drops them during the compaction.
        it = it->second.entries == 0 ? m_targets.erase(it) : std::next(it);
    }
    m_needsCompaction = true;
    compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target);
}

bool Scheduler::isUpdateScheduled(void* target) const {
    for (const auto& update : m_updates)
        if (update->alive && update->target == target) return true;
    return false;
}

void Scheduler::pauseTarget(void* target) {
    if (target) stateOf(target)->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    it->second.paused = false;
    if (it->second.entries == 0) m_targets.erase(it);
}

bool Scheduler::isTargetPaused(void* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

// Runs before the callback, so a restart from inside it is not counted over. With repeat 2, the
// third call makes 3 > 2 and retires the timer.
void Scheduler::countCall(Timer& timer) {
    ++timer.timesExecuted;
    if (timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat) {
        timer.alive = false;
        m_needsCompaction = true;
    }
}

// Example: delay 1, interval 0.5 and a first frame of 1.75 give a call handed 1, then one handed
// 0.5, and 0.25 is carried over.
void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // Per-frame timers (interval 0) get the frame's time, once.
    if (!timer.useDelay && timer.interval <= 0.0f) {
        timer.elapsed = 0.0;
        countCall(timer);
        timer.running = true;
        timer.callback(dt);
        timer.callbackReturned();
        return;
    }
    while (timer.alive) {
        float handed;
        if (timer.useDelay) {
            if (timer.elapsed < timer.delay) return;
            timer.elapsed -= timer.delay;
            timer.useDelay = false;
            handed = timer.delay;
        } else {
            // With interval 0 after a delay, taking off 0 would never end the loop; later frames
            // use the per-frame branch above.
            if (timer.interval <= 0.0f || timer.elapsed < timer.interval) return;
            timer.elapsed -= timer.interval;
            handed = timer.interval;
        }
        countCall(timer);
        unsigned int generation = timer.timesExecuted;
        timer.running = true;
        timer.callback(handed);
        timer.callbackReturned();
        // Rescheduled from inside (count restarted): its catch-up starts again from the new schedule.
        if (timer.timesExecuted != generation) return;
    }
}

void Scheduler::update(float dt) {
    m_updating = true;
    const uint64_t current = ++m_updatesBegun;
    // An update scheduled from inside one is inserted by priority and would shift the list under the loop;
    // the frame runs over the entries as they stood. Nothing is erased before the loop ends, so the entries
    // stay where they are while their callbacks run.
    m_updateSnapshot.clear();
    for (const auto& update : m_updates) m_updateSnapshot.push_back(update.get());
    for (Update* update : m_updateSnapshot) {
        // Checked when the entry's turn comes, so an earlier callback in the same frame can still
        // drop or pause it.
        if (!update->alive || update->scheduledDuring == current || update->state->paused) continue;
        update->running = true;
        update->callback(dt);
        update->callbackReturned();
    }
    // Timers are only appended, so an index stays valid while the vector grows. Those added by the
    // updates above fall within this count and are held back by their stamp.
    size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount && i < m_timers.size(); ++i) {
        Timer* timer = m_timers[i].get();
        if (!timer->alive || timer->scheduledDuring == current || timer->state->paused) continue;
        runTimer(*timer, dt);
    }
    // Must be cleared first, or compact() would return without erasing.
    m_updating = false;
    compact();
}

void Scheduler::compact() {
    if (m_updating || !m_needsCompaction) return;
    m_needsCompaction = false;
    auto erase = [this](auto& entries) {
        // A partition rather than remove_if, which would leave moved-from pointers at the end:
        // detach() still needs the dead entries. Being stable, it keeps the calling order of the
        // rest.
        auto kept = std::stable_partition(entries.begin(), entries.end(),
                                          [](const auto& entry) { return entry->alive; });
        for (auto it = kept; it != entries.end(); ++it) detach(**it);
        entries.erase(kept, entries.end());
    };
    erase(m_timers);
    erase(m_updates);
}

}  // namespace engine
