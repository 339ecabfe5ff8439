#include "host/HostCallQueue.h"

#include <deque>
#include <mutex>

#include "engine/base/EngineThread.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

struct Call {
    HostCallQueue::Kind kind;
    HostCallQueue::Work work;
};

struct QueueState {
    std::mutex mutex;
    std::deque<Call> arrived;  // any thread appends, under the mutex
    std::deque<Call> held;     // engine thread only
    bool performing = false;   // engine thread only
};

QueueState& state() {
    return SingletonRegistry::registered<QueueState>("HostCallQueue", &HostCallQueue::reset);
}

// The schedule key's target: any address of ours that no node can have.
int s_watchTarget = 0;
const char* kWatchKey = "HostCallQueue.waitForLoading";

bool dataLoaded() {
    return GlobalData::shareGlobalData()->isDataLoaded;
}

bool popArrived(QueueState& s, Call& out) {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.arrived.empty()) return false;
    out = std::move(s.arrived.front());
    s.arrived.pop_front();
    return true;
}

// Nobody tells the host bridge when the loading is over, so while calls are held it looks once a frame.
void watchForLoading(bool watch) {
    Director* director = Director::peekInstance();
    if (!director) return;
    Scheduler* scheduler = director->getScheduler();
    const bool watching = scheduler->isScheduled(kWatchKey, &s_watchTarget);
    if (watch && !watching) {
        scheduler->schedule([](float) { HostCallQueue::performArrived(); }, &s_watchTarget, 0.0f, false,
                            kWatchKey);
    } else if (!watch && watching) {
        scheduler->unschedule(kWatchKey, &s_watchTarget);
    }
}

struct PerformingScope {
    explicit PerformingScope(QueueState& s) : m_state(s) { m_state.performing = true; }
    ~PerformingScope() { m_state.performing = false; }
    QueueState& m_state;
};

}  // namespace

void HostCallQueue::submit(Kind kind, Work work) {
    QueueState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.arrived.push_back(Call{kind, std::move(work)});
    }
    if (EngineThread::isEngineThread())
        performArrived();
    else
        EngineThread::perform(&HostCallQueue::performArrived);
}

void HostCallQueue::performArrived() {
    QueueState& s = state();
    // A host call made from inside another one's work waits for the outer loop below.
    if (s.performing) return;
    {
        PerformingScope scope(s);
        for (;;) {
            if (!s.held.empty() && dataLoaded()) {
                Call call = std::move(s.held.front());
                s.held.pop_front();
                call.work();
                continue;
            }
            Call call;
            if (!popArrived(s, call)) break;
            // Everything held goes first, so a saved-data call never overtakes an earlier one.
            if (call.kind == Kind::ChangesSave && (!s.held.empty() || !dataLoaded())) {
                s.held.push_back(std::move(call));
                continue;
            }
            call.work();
        }
    }
    watchForLoading(!s.held.empty());
}

size_t HostCallQueue::heldCount() {
    return state().held.size();
}

void HostCallQueue::reset() {
    QueueState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.arrived.clear();
    }
    s.held.clear();
    s.performing = false;
    watchForLoading(false);
}
