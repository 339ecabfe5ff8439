#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    for (const auto& timer : m_timers)
        if (timer->alive && timer->target == target && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) return;
    if (paused) m_pausedTargets.insert(target);
    Timer* timer = findTimer(key, target);
    if (!timer) {
        auto created = std::make_shared<Timer>();
        created->target = target;
        created->key = key;
        m_timers.push_back(created);
        timer = created.get();
    }
    timer->callback = callback;
    timer->interval = interval < 0.0f ? 0.0f : interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->useDelay = delay > 0.0f;
    timer->timesExecuted = 0;
    timer->elapsed = 0.0;
    timer->fresh = m_updating;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key) {
    schedule(callback, target, 0.0f, 0, delay, false, key);
}

void Scheduler::scheduleUpdate(const Callback& callback, void* target, int priority, bool paused) {
    if (!callback || !target) return;
    if (paused) m_pausedTargets.insert(target);
    for (auto& update : m_updates) {
        if (update->alive && update->target == target) {
            if (update->priority == priority) {
                update->callback = callback;
                return;
            }
            update->alive = false;
            m_needsCompaction = true;
            break;
        }
    }
    auto entry = std::make_shared<Update>();
    entry->callback = callback;
    entry->target = target;
    entry->priority = priority;
    entry->fresh = m_updating;
    // Stable by priority: after every entry of the same or a lower priority.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    m_updates.insert(pos, entry);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->alive = false;
        timer->callback = nullptr;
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
    m_pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) timer->alive = false;
    for (auto& update : m_updates) update->alive = false;
    m_pausedTargets.clear();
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
    if (target) m_pausedTargets.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    m_pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    return m_pausedTargets.count(target) > 0;
}

void Scheduler::countCall(Timer& timer) {
    ++timer.timesExecuted;
    if (timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat) {
        timer.alive = false;
        m_needsCompaction = true;
    }
}

void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, float dt) {
    timer->elapsed += dt;
    // Per-frame timers (interval 0) get the frame's time, once.
    if (!timer->useDelay && timer->interval <= 0.0f) {
        timer->elapsed = 0.0;
        Callback callback = timer->callback;
        countCall(*timer);
        callback(dt);
        return;
    }
    while (timer->alive) {
        float handed;
        if (timer->useDelay) {
            if (timer->elapsed < timer->delay) return;
            timer->elapsed -= timer->delay;
            timer->useDelay = false;
            handed = timer->delay;
        } else {
            if (timer->interval <= 0.0f || timer->elapsed < timer->interval) return;
            timer->elapsed -= timer->interval;
            handed = timer->interval;
        }
        countCall(*timer);
        // Copy: the callback may reschedule this very timer and replace the stored function.
        Callback callback = timer->callback;
        unsigned int generation = timer->timesExecuted;
        callback(handed);
        // Rescheduled from inside (count restarted): its catch-up starts again from the new schedule.
        if (timer->timesExecuted != generation) return;
    }
}

void Scheduler::update(float dt) {
    m_updating = true;
    // An update scheduled from inside one is inserted by priority and would shift the list under the loop;
    // the frame runs over the entries as they stood. Nothing is erased before the loop ends.
    m_updateSnapshot.clear();
    for (const auto& update : m_updates) m_updateSnapshot.push_back(update.get());
    for (Update* update : m_updateSnapshot) {
        if (!update->alive || update->fresh || m_pausedTargets.count(update->target)) continue;
        Callback callback = update->callback;
        callback(dt);
    }
    size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount && i < m_timers.size(); ++i) {
        std::shared_ptr<Timer> timer = m_timers[i];
        if (!timer->alive || timer->fresh || m_pausedTargets.count(timer->target)) continue;
        runTimer(timer, dt);
    }
    m_updating = false;
    for (auto& update : m_updates) update->fresh = false;
    for (auto& timer : m_timers) timer->fresh = false;
    compact();
}

void Scheduler::compact() {
    if (m_updating || !m_needsCompaction) return;
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [](const std::shared_ptr<Timer>& t) { return !t->alive; }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [](const std::shared_ptr<Update>& u) { return !u->alive; }),
                    m_updates.end());
    m_needsCompaction = false;
}

}  // namespace engine
