/*
 * Runs queued work on one background thread and passes each task's completion to the engine
 * thread. enqueueIO starts that thread on first use, and runWorker takes tasks from the front of
 * the queue. Two totals under m_mutex, tasks queued and tasks finished, are what drain and pending
 * compare. Destruction wakes the worker and joins it once the queue is empty.
 */
#include "engine/platform/TaskPool.h"

#include <atomic>
#include <exception>
#include <memory>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"

namespace engine {

namespace {
const char* kTag = "TaskPool";
std::atomic<int> s_stopping{0};

std::unique_ptr<TaskPool>& holder() {
    static std::unique_ptr<TaskPool> instance;
    return instance;
}
}  // namespace

TaskPool* TaskPool::getInstance() {
    auto& h = holder();
    if (!h) {
        h = std::make_unique<TaskPool>();
        SingletonRegistry::add("TaskPool", &TaskPool::destroyInstance);
    }
    return h.get();
}

void TaskPool::destroyInstance() {
    auto& h = holder();
    if (!h) return;
    // Running out of time here drops nothing: reset() runs the destructor, whose join waits for
    // the tasks left.
    if (!h->drain()) Log::warn(kTag, "stopping with %zu task(s) still queued", h->pending());
    h.reset();
}

TaskPool::TaskPool() = default;

TaskPool::~TaskPool() {
    // Raised before the join, so a running task that polls isStopping can give up its wait. A
    // count, not a flag, covers pools destroyed at the same time.
    ++s_stopping;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wakeWorker.notify_all();
    if (m_worker.joinable()) m_worker.join();
    --s_stopping;
}

bool TaskPool::isStopping() {
    return s_stopping.load() > 0;
}

void TaskPool::enqueueIO(Work work, Done done) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_worker.joinable()) m_worker = std::thread([this] { runWorker(); });
        m_queue.push_back(Task{std::move(work), std::move(done)});
        ++m_queued;
    }
    m_wakeWorker.notify_one();
}

void TaskPool::runWorker() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wakeWorker.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Stopping still runs what is queued: those are save writes.
        if (m_queue.empty()) return;
        Task task = std::move(m_queue.front());
        m_queue.pop_front();
        // Released while the task runs, so other threads, and the task itself, can queue more.
        lock.unlock();
        try {
            if (task.work) task.work();
        } catch (const std::exception& e) {
            Log::error(kTag, "an I/O task failed: %s", e.what());
        } catch (...) {
            Log::error(kTag, "an I/O task failed with an unknown error");
        }
        // The completion is queued even after a failure, so whoever waits for it is not left hanging.
        if (task.done) EngineThread::perform(std::move(task.done));
        lock.lock();
        ++m_finished;
        m_progress.notify_all();
    }
}

bool TaskPool::drain(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_worker.joinable() && m_worker.get_id() == std::this_thread::get_id()) {
        Log::error(kTag, "drain called from an I/O task; it would wait for itself");
        return false;
    }
    // With 5 queued and 3 finished, the wait ends at 5 finished; a sixth task queued meanwhile is
    // not waited for.
    const uint64_t target = m_queued;
    return m_progress.wait_for(lock, bound, [this, target] { return m_finished >= target; });
}

size_t TaskPool::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(m_queued - m_finished);
}

}  // namespace engine
