#pragma once

#include <cstddef>
#include <functional>

// Where every call from the host goes before it touches the game. The host may call on any thread; the work
// is performed on the engine thread, once each, in the order the calls arrived. A call that changes saved
// data (a purchase, a redeem code, a video, a developer grant) and arrives before the first loading has
// finished is held, with those after it, until the loading is done: the rows it would change do not exist
// yet.
class HostCallQueue {
public:
    enum class Kind { Plain, ChangesSave };
    using Work = std::function<void()>;

    HostCallQueue() = delete;

    // Any thread. On the engine thread the work (and whatever arrived before it) is performed before this
    // returns, unless the engine thread is already inside a host call: then it follows that one.
    static void submit(Kind kind, Work work);

    // Engine thread: performs what has arrived and, once the data is loaded, what was held.
    static void performArrived();

    // Calls held until the first loading has finished.
    static size_t heldCount();
    // Forgets everything queued and held (tests).
    static void reset();
};
