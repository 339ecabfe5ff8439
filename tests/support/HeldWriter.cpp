/*
 * Blocks the I/O thread on a promise and counts what piles up behind it.
 */
#include "support/HeldWriter.h"

#include "engine/platform/TaskPool.h"

namespace testing_support {

using engine::TaskPool;

HeldWriter::HeldWriter() {
    std::shared_future<void> released = m_release.get_future().share();
    TaskPool::getInstance()->enqueueIO([released] { released.wait(); });
    // Taken after the waiting task is queued, so queued() leaves that task out. The count holds
    // only until release().
    m_before = TaskPool::getInstance()->pending();
}

HeldWriter::~HeldWriter() {
    release();
}

size_t HeldWriter::queued() const {
    return TaskPool::getInstance()->pending() - m_before;
}

void HeldWriter::release() {
    if (m_released) return;
    m_released = true;
    m_release.set_value();
}

}  // namespace testing_support
