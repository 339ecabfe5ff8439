#pragma once

#include <functional>
#include <thread>

namespace engine {

// Hand-off to the engine thread: any thread may queue work; the director runs it at the start of each step,
// in arrival order.
class EngineThread {
public:
    using Task = std::function<void()>;

    // Marks the calling thread as the engine thread (the director's first step does this too). Until then no
    // thread is the engine thread, so work handed over before the first frame waits for it.
    static void bindToCurrentThread();
    static bool isEngineThread();
    // Binds the calling thread when no thread is bound yet.
    static void bindIfUnbound();
    // As before the first frame: no engine thread (tests).
    static void unbind();

    static void perform(Task task);
    // Runs the task now when called on the engine thread, else queues it.
    static void performOrQueue(Task task);
    // Runs everything queued so far, in order; returns how many ran.
    static size_t drain();
    static size_t pending();
    static void reset();
};

}  // namespace engine
