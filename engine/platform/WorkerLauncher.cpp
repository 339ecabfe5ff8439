#include "engine/platform/WorkerLauncher.h"

#include <condition_variable>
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
    if (getMode() == Mode::Inline) {
        work();
        return;
    }
    {
        auto& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        ++s.running;
    }
    std::thread([work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            // A worker that cannot finish would leave the loading waiting for ever: fail loudly instead.
            Log::error("Worker", "a worker ended with an error: %s", e.what());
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

void WorkerLauncher::reset() {
    waitIdle();
    setMode(Mode::Threads);
}

}  // namespace engine
