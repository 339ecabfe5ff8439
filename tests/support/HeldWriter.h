#pragma once

#include <cstddef>
#include <future>

namespace testing_support {

// The engine's I/O thread held by a task that waits, so that a test can count the tasks a step queues before
// any of them runs; let go by release() or at the end of the scope.
class HeldWriter {
public:
    HeldWriter();
    ~HeldWriter();
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

    // The I/O tasks queued since it was held.
    size_t queued() const;
    void release();

private:
    std::promise<void> m_release;
    size_t m_before = 0;
    bool m_released = false;
};

}  // namespace testing_support
