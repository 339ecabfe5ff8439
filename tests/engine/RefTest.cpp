/*
 * Checks reference counting through live-object counters, and the order in which registered resets
 * run. Objects raise a counter when built and lower it when destroyed, so a test can see the exact
 * moment at which the last reference goes. Stepping a frame empties the autorelease pool, leaving
 * only references that a test or a parent holds.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class RefTest : public EngineTest {};

struct Counted : Ref {
    explicit Counted(bool ok, int* alive) : m_ok(ok), m_alive(alive) { ++*m_alive; }
    ~Counted() override { --*m_alive; }
    bool init() { return m_ok; }
    bool m_ok;
    int* m_alive;
};

TEST_F(RefTest, TwoPhaseCreationHandsBackAnAutoreleasedObjectOrNull) {
    int alive = 0;
    EXPECT_EQ(createAndInit<Counted>(false, &alive), nullptr);
    EXPECT_EQ(alive, 0);  // a failed init leaves nothing behind

    Counted* kept = createAndInit<Counted>(true, &alive);
    Counted* dropped = createAndInit<Counted>(true, &alive);
    ASSERT_NE(kept, nullptr);
    kept->retain();
    // One reference belongs to the pool until the frame ends, the other is the test's.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_EQ(alive, 2);
    step();  // the pool gives its references back at the end of the frame
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(RefTest, ChildrenLiveAsLongAsTheirParentHoldsThem) {
    int alive = 0;
    struct Tracked : Node {
        explicit Tracked(int* alive) : m_alive(alive) { ++*m_alive; }
        ~Tracked() override { --*m_alive; }
        int* m_alive;
    };
    Node* parent = Node::create();
    scene()->addChild(parent);
    auto* child = new Tracked(&alive);
    child->autorelease();
    parent->addChild(child);
    step();
    EXPECT_EQ(alive, 1);
    // The step has already taken the pool's reference, so the parent holds the last one and
    // removal destroys the child at once.
    parent->removeChild(child);
    EXPECT_EQ(alive, 0);
}

TEST_F(RefTest, ResetsRegisteredByLaterServicesRunFirst) {
    std::vector<std::string> order;
    SingletonRegistry::add("first service", [&] { order.push_back("first"); });
    SingletonRegistry::add("second service", [&] { order.push_back("second"); });
    SingletonRegistry::add("first service", [&] { order.push_back("first again"); });  // keeps its place
    // Resets run backwards from the order of registration. The third add replaced the first
    // callback in its old slot, so it still runs last.
    SingletonRegistry::resetAll();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "second");
    EXPECT_EQ(order.back(), "first again");
    // The callbacks above capture the local vector by reference, so they must not stay registered
    // once this test returns.
    SingletonRegistry::add("first service", nullptr);
    SingletonRegistry::add("second service", nullptr);
}

}  // namespace
