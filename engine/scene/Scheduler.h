#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Member callbacks on a target at a fixed interval, and per-frame updates.
//
// Interval callbacks: the first call comes one interval after scheduling (after the delay, when one is
// given); each call receives the interval itself as its elapsed time; when a frame is long, the callback is
// called again in the same frame once for every whole interval that has passed, and the rest is carried over.
// Time is accumulated in double precision from the single-precision frame deltas, so n steps of 1/60 s
// never fall short of n/60 s (the sum is a hair above it): a 1.0 s callback fires on the 60th step, not
// the 61st.
//
// Order: per-frame updates first (lower priority first, then registration order), then interval callbacks
// in registration order. Callbacks may schedule and unschedule anything while they run: an unscheduled
// callback is not called again, one scheduled during the update starts counting on the next update.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static constexpr int PRIORITY_SYSTEM = INT_MIN;  // the action manager runs before anything
    static constexpr int PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // repeat: how many more calls after the first (0 calls once); REPEAT_FOREVER for no end. An interval of
    // 0 calls once per frame with the frame's elapsed time. Scheduling the same key on the same target again
    // changes its interval, repeat and delay and restarts its count from 0 (its order is kept).
    void schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key);

    // Member callbacks; the member function is the key.
    template <typename T>
    void schedule(void (T::*method)(float), T* target, float interval, unsigned int repeat, float delay,
                  bool paused) {
        schedule([target, method](float dt) { (target->*method)(dt); }, target, interval, repeat, delay,
                 paused, methodKey(method));
    }
    template <typename T>
    void schedule(void (T::*method)(float), T* target, float interval, bool paused) {
        schedule(method, target, interval, REPEAT_FOREVER, 0.0f, paused);
    }
    template <typename T>
    void unschedule(void (T::*method)(float), T* target) {
        unschedule(methodKey(method), target);
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float), T* target) const {
        return isScheduled(methodKey(method), target);
    }

    // Per-frame update with the frame's elapsed time; one per target (a second call changes the priority).
    void scheduleUpdate(const Callback& callback, void* target, int priority, bool paused);
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
    }

    void unschedule(const std::string& key, void* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target) const;
    bool isUpdateScheduled(void* target) const;

    // A paused target's callbacks neither run nor count time. Scheduling with paused true pauses the target;
    // with false it leaves the target's state as it is.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // One frame.
    void update(float dt);

    template <typename T>
    static std::string methodKey(void (T::*method)(float)) {
        char bytes[sizeof(method)];
        std::memcpy(bytes, &method, sizeof(method));
        return std::string("\x01member:", 8) + std::string(bytes, sizeof(bytes));
    }

private:
    // A target's pause state, shared by its entries so that a frame reads it without a look-up. Kept while
    // the target is paused or has entries.
    struct TargetState {
        bool paused = false;
        size_t entries = 0;
    };
    // A callback replaced or dropped while it runs is swapped in or cleared once it returns: a function
    // must not be destroyed under its own call.
    struct Entry {
        Callback callback;
        Callback pending;
        void* target = nullptr;
        TargetState* state = nullptr;
        // The update it was scheduled during (0: between updates): it counts from the next one.
        uint64_t scheduledDuring = 0;
        bool alive = true;
        bool running = false;
        bool hasPending = false;

        void replaceCallback(const Callback& next);
        void callbackReturned();
    };
    struct Timer : Entry {
        std::string key;
        float interval = 0.0f;
        float delay = 0.0f;
        unsigned int repeat = 0;
        unsigned int timesExecuted = 0;
        double elapsed = 0.0;
        bool useDelay = false;
    };
    struct Update : Entry {
        int priority = 0;
    };

    Timer* findTimer(const std::string& key, void* target) const;
    TargetState* stateOf(void* target);
    // The entry counts for its target's state from now on.
    void attach(Entry& entry, void* target);
    void detach(Entry& entry);
    // Counts a call; the last call of a limited timer retires it (that call still runs).
    void countCall(Timer& timer);
    void runTimer(Timer& timer, float dt);
    // Erases the dead entries, when there are any and no update runs over the lists.
    void compact();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<Update>> m_updates;
    std::vector<Update*> m_updateSnapshot;  // the entries one frame runs over
    std::unordered_map<void*, TargetState> m_targets;
    uint64_t m_updatesBegun = 0;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
