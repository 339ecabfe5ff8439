/*
 * Checks the order, threads and completions of the I/O queue, and the inline and threaded modes of
 * the worker launcher. enqueueWrite records an index and a thread id twice, once from the task and
 * once from its completion. The tests drain the pool to make the tasks run and step the director
 * to make the completions run, then compare the two lists. A Gate blocks a task on its own thread,
 * so that a test can look at the counts while work is outstanding.
 */
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ServicesTest.h"
#include "engine/base/EngineThread.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/scene/Director.h"

namespace services_test {
namespace {

using engine::Director;
using engine::EngineThread;
using engine::TaskPool;
using engine::WorkerLauncher;
using namespace std::chrono_literals;

// Holds I/O tasks back until the test opens it.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate makes the order of the calls irrelevant: a wait() that comes after open()
        // returns at once, and a spurious wakeup goes back to waiting.
        m_cv.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    // Never set back to false, so one open() lets through the present waiters and later ones.
    bool m_open = false;
};

struct Record {
    int index;
    std::thread::id thread;
    // Filled in only by completions; the record of a task's run leaves it false.
    bool duringStep = false;
};

class TaskPoolTest : public ServicesTest {
protected:
    // Guards m_ran, which the I/O thread appends to. m_completed goes without it, because
    // completions run in step() on the test's own thread.
    std::mutex m_mutex;
    std::vector<Record> m_ran;
    std::vector<Record> m_completed;

    void enqueueWrite(int index) {
        TaskPool::getInstance()->enqueueIO(
            [this, index] {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_ran.push_back({index, std::this_thread::get_id()});
            },
            [this, index] {
                m_completed.push_back(
                    {index, std::this_thread::get_id(), Director::getInstance()->isStepping()});
            });
    }
};

TEST_F(TaskPoolTest, TwentyWritesRunInOrderOnOneOtherThreadAndCompleteOnTheEngineThread) {
    step();  // the director's first frame makes this the engine thread
    for (int i = 0; i < 20; ++i) enqueueWrite(i);
    ASSERT_TRUE(TaskPool::getInstance()->drain());

    ASSERT_EQ(m_ran.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(m_ran[i].index, i);
        EXPECT_EQ(m_ran[i].thread, m_ran[0].thread);
    }
    EXPECT_NE(m_ran[0].thread, std::this_thread::get_id());

    // Completions wait for the engine thread's next step.
    EXPECT_TRUE(m_completed.empty());
    step();
    ASSERT_EQ(m_completed.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(m_completed[i].index, i);
        EXPECT_EQ(m_completed[i].thread, std::this_thread::get_id());
        EXPECT_TRUE(m_completed[i].duringStep);
    }
}

TEST_F(TaskPoolTest, DrainReturnsOnlyWhenEverythingQueuedHasRun) {
    Gate gate;
    auto* pool = TaskPool::getInstance();
    pool->enqueueIO([&gate] { gate.wait(); });
    for (int i = 0; i < 5; ++i) enqueueWrite(i);

    EXPECT_FALSE(pool->drain(30ms));  // the bound passes while the first task is held
    // The task held at the gate still counts as pending: 1 running and 5 writes behind it make 6.
    EXPECT_EQ(pool->pending(), 6u);
    EXPECT_TRUE(m_ran.empty());

    // Another thread has to open the gate, since this one blocks in drain(). The delay lets
    // drain() start waiting while the gate is still shut.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(50ms);
        gate.open();
    });
    EXPECT_TRUE(pool->drain());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_EQ(m_ran.size(), 5u);
    }
    EXPECT_EQ(pool->pending(), 0u);
    opener.join();
}

TEST_F(TaskPoolTest, AFailingTaskNeitherStopsTheQueueNorLosesItsCompletion) {
    bool failedTaskCompleted = false;
    // A plain bool is enough for the flag: the throw happens on the I/O thread, but the completion
    // runs in step() on this one.
    TaskPool::getInstance()->enqueueIO([] { throw std::runtime_error("disk full"); },
                                       [&] { failedTaskCompleted = true; });
    enqueueWrite(1);
    ASSERT_TRUE(TaskPool::getInstance()->drain());
    step();
    EXPECT_TRUE(failedTaskCompleted);
    ASSERT_EQ(m_completed.size(), 1u);
    EXPECT_EQ(m_completed[0].index, 1);
}

TEST_F(TaskPoolTest, StoppingThePoolRunsWhatIsStillQueued) {
    Gate gate;
    TaskPool::getInstance()->enqueueIO([&gate] { gate.wait(); });
    for (int i = 0; i < 3; ++i) enqueueWrite(i);
    gate.open();
    // There is no drain() first, so the 3 records can only be there if destroying the pool
    // finishes the queue before it returns. The gate must be open by now, as the writes sit behind
    // the task it holds.
    TaskPool::destroyInstance();
    EXPECT_EQ(m_ran.size(), 3u);
}

TEST_F(ServicesTest, InlineWorkersRunToTheirEndInsideLaunch) {
    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    std::vector<int> done;
    for (int i = 0; i < 5; ++i)
        WorkerLauncher::launch([&done, i] {
            EXPECT_TRUE(EngineThread::isEngineThread());
            done.push_back(i);
        });
    // Inline mode runs each worker on the calling thread before launch() returns, which is why the
    // vector needs no lock and keeps the launch order.
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(WorkerLauncher::running(), 0u);
}

// No mode is set here, so the test depends on threaded mode being in force after the fixture's
// reset.
TEST_F(ServicesTest, ThreadedWorkersRunDetachedAndAreCountedUntilTheyReturn) {
    Gate gate;
    std::atomic<int> finished{0};
    std::atomic<bool> onEngineThread{false};
    for (int i = 0; i < 5; ++i)
        WorkerLauncher::launch([&] {
            gate.wait();
            if (EngineThread::isEngineThread()) onEngineThread = true;
            ++finished;
        });
    // None of the five can pass the gate yet, so the count is exact however the threads are
    // scheduled.
    EXPECT_EQ(WorkerLauncher::running(), 5u);
    EXPECT_FALSE(WorkerLauncher::waitIdle(20ms));
    gate.open();
    // The workers hold the gate and both atomics by reference, so they must be done before these
    // locals go away.
    EXPECT_TRUE(WorkerLauncher::waitIdle());
    EXPECT_EQ(finished.load(), 5);
    EXPECT_FALSE(onEngineThread.load());
}

}  // namespace
}  // namespace services_test
