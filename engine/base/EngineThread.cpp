#include "engine/base/EngineThread.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::deque<EngineThread::Task> tasks;
    // None until the engine's first frame (or a test) binds one: a call that comes first from another thread
    // is queued for the engine thread, not run on its own.
    std::thread::id engineThread;
};

QueueState& state() {
    static QueueState s;
    return s;
}
}  // namespace

void EngineThread::bindToCurrentThread() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engineThread = std::this_thread::get_id();
}

bool EngineThread::isEngineThread() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.engineThread == std::this_thread::get_id();
}

void EngineThread::perform(Task task) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.tasks.push_back(std::move(task));
}

void EngineThread::performOrQueue(Task task) {
    if (isEngineThread())
        task();
    else
        perform(std::move(task));
}

size_t EngineThread::drain() {
    auto& s = state();
    size_t ran = 0;
    // Only what was queued before this drain runs; work queued by those tasks waits for the next frame.
    std::deque<EngineThread::Task> batch;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        batch.swap(s.tasks);
    }
    for (auto& task : batch) {
        task();
        ++ran;
    }
    return ran;
}

size_t EngineThread::pending() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.tasks.size();
}

void EngineThread::bindIfUnbound() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.engineThread == std::thread::id()) s.engineThread = std::this_thread::get_id();
}

void EngineThread::unbind() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engineThread = std::thread::id();
}

void EngineThread::reset() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.tasks.clear();
    s.engineThread = std::this_thread::get_id();
}

}  // namespace engine
