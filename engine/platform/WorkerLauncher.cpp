/*
 * Starts work in one of three ways, chosen by a shared mode: on a detached thread, at once on the
 * caller's thread, or parked in a queue until runHeld takes it. Only threaded work is counted in
 * running, which finishOne lowers and waitIdle watches. One mutex guards the mode, the count and
 * the queue, and it is not held while work runs.
 */
#include "engine/platform/WorkerLauncher.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"

namespace engine {

namespace {
struct LauncherState {
    std::mutex mutex;
    std::condition_variable idle;
    WorkerLauncher::Mode mode = WorkerLauncher::Mode::Threads;
    size_t running = 0;
    std::deque<WorkerLauncher::Work> held;
};

LauncherState& state() {
    return SingletonRegistry::registered<LauncherState>("WorkerLauncher", &WorkerLauncher::reset);
}

void finishOne() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    --s.running;
    s.idle.notify_all();
}
}  // namespace

void WorkerLauncher::setMode(Mode mode) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mode = mode;
}

WorkerLauncher::Mode WorkerLauncher::getMode() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.mode;
}

void WorkerLauncher::launch(Work work) {
    if (!work) return;
    const Mode mode = getMode();
    if (mode == Mode::Inline) {
        work();
        return;
    }
    if (mode == Mode::Held) {
        auto& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.held.push_back(std::move(work));
        return;
    }
    {
        auto& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Counted before the thread exists, so a waitIdle right after launch cannot miss this
        // worker.
        ++s.running;
    }
    std::thread([work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            // A worker that cannot finish would leave the loading waiting for ever: fail loudly instead.
            Log::error("Worker", "a worker ended with an error: %s", e.what());
            // An exception that leaves a thread's function ends the process through
            // std::terminate.
            throw;
        }
        finishOne();
    }).detach();
}

size_t WorkerLauncher::running() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.running;
}

bool WorkerLauncher::waitIdle(std::chrono::milliseconds bound) {
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    return s.idle.wait_for(lock, bound, [&s] { return s.running == 0; });
}

size_t WorkerLauncher::runHeld(size_t count) {
    size_t ran = 0;
    for (; ran < count; ++ran) {
        // Taken out under the lock but run outside it, so the work may call launch itself. With 3
        // held, runHeld(2) returns 2 and leaves one; work held meanwhile joins the end of the
        // queue.
        Work work;
        {
            auto& s = state();
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.held.empty()) break;
            work = std::move(s.held.front());
            s.held.pop_front();
        }
        work();
    }
    return ran;
}

size_t WorkerLauncher::held() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.held.size();
}

void WorkerLauncher::reset() {
    waitIdle();
    {
        // The inner scope frees the mutex before setMode, which locks it again and would otherwise
        // deadlock.
        auto& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.held.clear();
    }
    setMode(Mode::Threads);
}

}  // namespace engine
