/*
 * Drives the scheduler with fixed or hand-picked frame lengths and checks when timers and
 * per-frame updates run, and with what elapsed time. Callbacks write to local logs or counters,
 * which are compared after a known number of frames. Most targets are nodes outside any scene,
 * kept alive by the fixture, so scene entry plays no part unless a test is about it. The later
 * tests change the schedule from inside a running callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Call {
    int frame;
    float elapsed;
};

class SchedulerTest : public EngineTest {
protected:
    Scheduler* scheduler() const { return director()->getScheduler(); }

    // A target that is in no scene, like the global tick's.
    Node* detachedTarget() {
        Node* node = Node::create();
        // No scene holds this node, so without a reference of its own the pool would free it at
        // the end of the first frame while its timers are still registered.
        node->retain();
        m_kept.push_back(node);
        return node;
    }

    // The nodes are released before the base class takes the engine down.
    void TearDown() override {
        for (Node* node : m_kept) node->release();
        m_kept.clear();
        EngineTest::TearDown();
    }

    // The frame being run is already counted when a callback reads this: a callback in the 40th
    // step sees 40.
    int frame() const { return static_cast<int>(director()->getTotalFrames()); }

    std::vector<Node*> m_kept;
};

TEST_F(SchedulerTest, OneSecondTimerAtSixtyFramesFiresOncePerSecondWithExactlyOneSecond) {
    std::vector<Call> calls;
    scheduler()->schedule(
        [&](float dt) {
            calls.push_back({frame(), dt});
        },
        detachedTarget(), 1.0f, false, "tick");
    step(600);
    ASSERT_EQ(calls.size(), 10u);
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].frame, 60 * static_cast<int>(i + 1));
        // The callback gets the interval itself. The sum of sixty frame times could differ in its
        // last bits, and this comparison is exact.
        EXPECT_EQ(calls[i].elapsed, 1.0f);
    }
}

TEST_F(SchedulerTest, LongFramesCatchUpWithOneCallPerIntervalAndCarryTheRest) {
    struct Case {
        const char* name;
        float interval;
        std::vector<float> steps;
        // Cases with two steps leave the third entry unused, since the loop is bounded by the
        // number of steps.
        int callsAfterEach[3];
    };
    // In the first case 0.35 s pays for three calls and leaves 0.05 s; adding 0.06 s makes 0.11 s,
    // enough for a fourth. In the second, 2.5 s gives two calls and leaves 0.5 s, then 0.9 s is
    // still short and 1.0 s gives the third.
    const Case cases[] = {
        {"0.35 s past a 0.1 s interval", 0.1f, {0.35f, 0.06f}, {3, 4}},
        {"2.5 s past 1 s", 1.0f, {2.5f, 0.4f, 0.1f}, {2, 2, 3}},
        {"short frames add up", 0.5f, {0.2f, 0.2f, 0.2f}, {0, 0, 1}},
        {"exactly one interval", 0.25f, {0.25f, 0.25f}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> elapsed;
        Node* target = detachedTarget();
        scheduler()->schedule([&](float dt) { elapsed.push_back(dt); }, target, c.interval, false, "t");
        for (size_t i = 0; i < c.steps.size(); ++i) {
            director()->step(c.steps[i]);
            EXPECT_EQ(static_cast<int>(elapsed.size()), c.callsAfterEach[i]) << "after step " << i;
        }
        for (float dt : elapsed) EXPECT_EQ(dt, c.interval);
        // The target lives until TearDown, but its callback refers to this pass's vector. Leaving
        // it scheduled would let the next case write to a vector that is gone.
        scheduler()->unscheduleAllForTarget(target);
    }
}

TEST_F(SchedulerTest, FirstCallOneIntervalAfterSchedulingAndReschedulingRestartsTheCount) {
    std::vector<int> frames;
    Node* target = detachedTarget();
    auto record = [&](float) { frames.push_back(frame()); };
    step(10);
    scheduler()->schedule(record, target, 0.5f, false, "t");
    step(29);
    EXPECT_TRUE(frames.empty());
    step(1);
    ASSERT_EQ(frames, std::vector<int>({40}));
    step(20);
    scheduler()->schedule(record, target, 0.5f, false, "t");  // 20 frames into the next interval
    step(29);
    EXPECT_EQ(frames.size(), 1u);
    step(1);
    // The restart happens at frame 60, so the next call comes 30 frames later, at 90. Without it
    // the call would have come at 70.
    EXPECT_EQ(frames, std::vector<int>({40, 90}));
}

TEST_F(SchedulerTest, DelayComesFirstThenTheRepeatsThenNothing) {
    std::vector<Call> calls;
    // The arguments after the target are the interval, the number of repeats and the delay. The
    // first call comes after the delay alone, without an interval on top, and receives the delay
    // as its elapsed time.
    scheduler()->schedule(
        [&](float dt) {
            calls.push_back({frame(), dt});
        },
        detachedTarget(), 0.5f, 2, 1.0f, false, "t");
    step(300);
    ASSERT_EQ(calls.size(), 3u);  // the first call and two repeats
    EXPECT_EQ(calls[0].frame, 60);
    EXPECT_EQ(calls[0].elapsed, 1.0f);
    EXPECT_EQ(calls[1].frame, 90);
    EXPECT_EQ(calls[1].elapsed, 0.5f);
    EXPECT_EQ(calls[2].frame, 120);
    // The only target made in this test is the last one in the kept list. A timer that has used up
    // its repeats removes its own entry.
    EXPECT_FALSE(scheduler()->isScheduled("t", m_kept.back()));
}

TEST_F(SchedulerTest, OnceWithoutDelayRunsOnTheNextFrameOnly) {
    int calls = 0;
    scheduler()->scheduleOnce([&](float) { ++calls; }, detachedTarget(), 0.0f, "once");
    // Five frames are run so that a callback that kept repeating would be noticed.
    step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, TargetOutsideAnySceneRunsButANodesOwnScheduleWaitsForTheScene) {
    int globalTicks = 0, nodeTicks = 0;
    scheduler()->schedule([&](float) { ++globalTicks; }, detachedTarget(), 0.1f, false, "global");
    Node* node = detachedTarget();
    node->schedule([&](float) { ++nodeTicks; }, 0.1f, "own");
    stepSeconds(1.0f);
    EXPECT_EQ(globalTicks, 10);
    EXPECT_EQ(nodeTicks, 0);
    scene()->addChild(node);
    // The node's own timer starts counting when it enters the scene. The second it spent outside
    // is not made up for, so it reaches ten calls and not twenty.
    stepSeconds(1.0f);
    EXPECT_EQ(globalTicks, 20);
    EXPECT_EQ(nodeTicks, 10);
}

TEST_F(SchedulerTest, PausedTargetNeitherRunsNorCountsTime) {
    std::vector<int> frames;
    Node* target = detachedTarget();
    scheduler()->schedule([&](float) { frames.push_back(frame()); }, target, 1.0f, false, "t");
    step(30);
    scheduler()->pauseTarget(target);
    step(100);
    EXPECT_TRUE(frames.empty());
    scheduler()->resumeTarget(target);
    step(30);
    // 30 frames before the pause and 30 after it make up the 60-frame interval; the 100 paused
    // frames only move the call to frame 160.
    EXPECT_EQ(frames, std::vector<int>({160}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringTheUpdate) {
    Node* a = detachedTarget();
    Node* b = detachedTarget();
    std::vector<std::string> log;
    // A stops itself in the middle of a catch-up, and B (registered after it) before B's turn.
    scheduler()->schedule(
        [&](float) {
            log.push_back("a");
            scheduler()->unschedule("a", a);
            scheduler()->unschedule("b", b);
            // The target b is used again under a new key straight after its old timer was dropped,
            // so unscheduling one key must leave the target usable.
            scheduler()->schedule([&](float) { log.push_back("c"); }, b, 0.1f, false, "c");
        },
        a, 0.1f, false, "a");
    scheduler()->schedule([&](float) { log.push_back("b"); }, b, 0.1f, false, "b");
    director()->step(0.35f);  // three intervals have passed for everyone
    // Three calls were due for a, but it is gone after the first, so the remaining two are
    // dropped. The new timer gets nothing from this frame's 0.35 s.
    EXPECT_EQ(log, std::vector<std::string>({"a"}));
    director()->step(0.05f);  // the new one counts from the frame after it was made
    EXPECT_EQ(log, std::vector<std::string>({"a"}));
    // The second 0.05 s completes the new timer's 0.1 s interval.
    director()->step(0.05f);
    EXPECT_EQ(log, std::vector<std::string>({"a", "c"}));
}

TEST_F(SchedulerTest, ACallbackReplacedOrDroppedWhileItRunsFinishesWithWhatItHeld) {
    Node* timed = detachedTarget();
    Node* updated = detachedTarget();
    std::vector<std::string> log;
    // Each callback changes its own entry, then still uses what it captured (long texts live on the heap).
    scheduler()->schedule(
        [&, mine = std::string("the timer's first callback, which replaced itself")](float) {
            scheduler()->schedule([&](float) { log.push_back("the timer's second callback"); }, timed, 0.1f,
                                  false, "k");
            // The text is stored inside the callback that has just been replaced. The scheduler
            // must keep that callback alive until it returns, or this line would read freed
            // memory.
            log.push_back(mine);
        },
        timed, 0.1f, false, "k");
    scheduler()->scheduleUpdate(
        [&, mine = std::string("the update, which replaced itself with the same priority")](float) {
            scheduler()->scheduleUpdate([&](float) { log.push_back("the new update"); }, updated, 0, false);
            log.push_back(mine);
        },
        updated, 0, false);
    Node* dropped = detachedTarget();
    scheduler()->scheduleUpdate(
        [&, mine = std::string("the update that dropped itself and all its target's callbacks")](float) {
            // This drops the running callback together with every other entry of its target, and
            // the captured text is still read on the next line.
            scheduler()->unscheduleAllForTarget(dropped);
            log.push_back(mine);
        },
        dropped, 1, false);
    director()->step(0.35f);  // the rescheduled timer's catch-up starts again from its new schedule
    EXPECT_EQ(log, std::vector<std::string>({"the update, which replaced itself with the same priority",
                                             "the update that dropped itself and all its target's callbacks",
                                             "the timer's first callback, which replaced itself"}));
    log.clear();
    director()->step(0.1f);
    // Each replacement runs once, updates before timers. The update that dropped itself is absent.
    EXPECT_EQ(log, std::vector<std::string>({"the new update", "the timer's second callback"}));
}

TEST_F(SchedulerTest, AnUpdateScheduledByAnotherShiftsNoneOfTheFramesUpdates) {
    Node* a = detachedTarget();
    Node* b = detachedTarget();
    Node* c = detachedTarget();
    std::vector<std::string> log;
    // A (priority 5) adds B ahead of itself on its first call; C, registered after A, still runs once.
    scheduler()->scheduleUpdate(
        [&](float) {
            log.push_back("a");
            // The check keeps b from being scheduled again on later frames, which would replace
            // its entry each time.
            if (!scheduler()->isUpdateScheduled(b))
                scheduler()->scheduleUpdate([&](float) { log.push_back("b"); }, b, 0, false);
        },
        a, 5, false);
    scheduler()->scheduleUpdate([&](float) { log.push_back("c"); }, c, 5, false);
    step();
    // Putting b in front moves the entries behind it while the list is being walked. A walk that
    // relied on positions could run a twice or skip c; b itself waits for the next frame.
    EXPECT_EQ(log, std::vector<std::string>({"a", "c"}));
    step();
    EXPECT_EQ(log, std::vector<std::string>({"a", "c", "b", "a", "c"}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimersAndTimersInRegistrationOrder) {
    std::vector<std::string> log;
    Node* targets[5];
    for (auto& t : targets) t = detachedTarget();
    // An interval of zero makes a timer run on each frame, so one step shows the whole order.
    // Registration is deliberately mixed, and targets[0] has both an update and a timer, to show
    // that grouping by kind outranks both the order of registration and the target.
    scheduler()->schedule([&](float) { log.push_back("timer 1"); }, targets[3], 0.0f, false, "t1");
    scheduler()->scheduleUpdate([&](float) { log.push_back("update 5"); }, targets[0], 5, false);
    scheduler()->schedule([&](float) { log.push_back("timer 2"); }, targets[0], 0.0f, false, "t2");
    scheduler()->scheduleUpdate([&](float) { log.push_back("update -1"); }, targets[1], -1, false);
    scheduler()->scheduleUpdate([&](float) { log.push_back("update 5 later"); }, targets[2], 5, false);
    scheduler()->scheduleUpdate([&](float) { log.push_back("update 0"); }, targets[4], 0, false);
    step();
    EXPECT_EQ(log, std::vector<std::string>(
                       {"update -1", "update 0", "update 5", "update 5 later", "timer 1", "timer 2"}));
}

struct Ticker : Node {
    int ticks = 0;
    float lastElapsed = 0.0f;
    void tick(float dt) {
        ++ticks;
        lastElapsed = dt;
    }
};

TEST_F(SchedulerTest, MemberCallbacksAreKeyedByTheirMethod) {
    auto* ticker = new Ticker();
    ticker->init();
    ticker->autorelease();
    scene()->addChild(ticker);
    // No key is given: the method pointer identifies the timer, and the same pointer finds and
    // removes it below.
    ticker->schedule(&Ticker::tick, 0.2f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    stepSeconds(1.0f);
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_EQ(ticker->lastElapsed, 0.2f);
    ticker->unschedule(&Ticker::tick);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
    stepSeconds(1.0f);
    EXPECT_EQ(ticker->ticks, 5);

    // The scheduler's own member form, as a service in no scene uses it.
    scheduler()->schedule(&Ticker::tick, ticker, 0.5f, false);
    stepSeconds(1.0f);
    // One second at 0.5 s adds two calls to the earlier five.
    EXPECT_EQ(ticker->ticks, 7);
}

}  // namespace
