#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The asynchronous task pool's I/O queue: one worker thread runs the tasks in the order they were queued;
// each task's completion runs on the engine thread (through EngineThread, so during a director step).
class TaskPool {
public:
    using Work = std::function<void()>;
    using Done = std::function<void()>;

    static TaskPool* getInstance();
    static void destroyInstance();  // drains, then stops the worker

    // Queues work on the I/O thread; done (optional) is handed to the engine thread afterwards.
    void enqueueIO(Work work, Done done = nullptr);

    // Waits until everything queued before the call has run on the I/O thread (completions are queued on
    // the engine thread, not run). Returns false when the bound passed first.
    bool drain(std::chrono::milliseconds bound = std::chrono::milliseconds(5000));

    // Tasks queued and not yet finished, the running one included.
    size_t pending() const;

    // True while a pool is being destroyed: a task that waits for something outside (a database another
    // program holds) stops waiting then.
    static bool isStopping();

    TaskPool();
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

private:
    struct Task {
        Work work;
        Done done;
    };

    void runWorker();

    mutable std::mutex m_mutex;
    std::condition_variable m_wakeWorker;
    std::condition_variable m_progress;
    std::deque<Task> m_queue;
    std::thread m_worker;
    uint64_t m_queued = 0;
    uint64_t m_finished = 0;
    bool m_stopping = false;
};

}  // namespace engine
