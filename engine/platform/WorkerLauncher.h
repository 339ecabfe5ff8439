#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace engine {

// Starts the loading scene's detached workers. Nobody joins them; they report through the state they
// share with their starter. Tests switch to the inline mode, where a worker runs to its end inside launch(),
// or to the held mode, where workers wait until the test runs them (runHeld), as slow workers would.
class WorkerLauncher {
public:
    enum class Mode { Threads, Inline, Held };
    using Work = std::function<void()>;

    static void setMode(Mode mode);
    static Mode getMode();

    static void launch(Work work);

    // Workers started on threads that have not returned yet.
    static size_t running();
    // Waits for every running worker to return; false when the bound passed first. A process should not
    // end, nor a test tear down shared state, while a worker still runs.
    static bool waitIdle(std::chrono::milliseconds bound = std::chrono::milliseconds(5000));

    // Held mode: runs up to count of the held workers, in the order they were launched, on this thread;
    // answers how many ran.
    static size_t runHeld(size_t count = static_cast<size_t>(-1));
    static size_t held();

    // Back to the threaded mode, after the running workers have returned; held workers are dropped.
    static void reset();
};

}  // namespace engine
