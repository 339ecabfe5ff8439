/*
 * Builds small node trees and checks how a node orders, finds, enters, leaves, tints, places,
 * pauses and draws its children. Most tests attach a parent to the fixture's scene, step time
 * forward and compare a log, a counter or a box with literal values. Nodes come from factories
 * without an owning reference, so a test that steps frames must first put them in a tree or retain
 * them. Tests that never step can work with loose nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class NodeTest : public EngineTest {};

// Reads the child list as it is stored and does not sort it, so comparing the result with a
// literal list checks the order as well as the membership. No frame is stepped in between, which
// means the list must be in order as soon as a child is added or moved.
std::vector<std::string> childNames(const Node* node) {
    std::vector<std::string> names;
    for (const Node* child : node->getChildren()) names.push_back(child->getName());
    return names;
}

// The caller holds no reference of its own to the result, so it should go into a parent before the
// next frame step.
Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Writes its life-cycle hooks into a shared log.
class HookNode : public Node {
public:
    // The log is borrowed. The hooks write through this pointer, so the vector must outlive the
    // node's last hook call.
    explicit HookNode(std::vector<std::string>* log) : m_log(log) {}
    // The reference that comes with new is handed to the autorelease pool, so callers don't
    // release the node. The init call comes before the node is named or attached.
    static HookNode* create(std::vector<std::string>* log, const std::string& name) {
        auto* node = new HookNode(log);
        node->init();
        node->setName(name);
        node->autorelease();
        return node;
    }
    // The base call comes first and enters the children, so a child's line lands in the log before
    // its parent's. Moving the push above the base call would reverse the order the tests expect.
    void onEnter() override {
        Node::onEnter();
        m_log->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        m_log->push_back("entered " + getName());
    }
    // Here the line is written before the base call passes the event down, so the parent's line
    // precedes its children's. The same holds for onExit and cleanup below.
    void onExitTransitionDidStart() override {
        m_log->push_back("leaving " + getName());
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        m_log->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        m_log->push_back("cleanup " + getName());
        Node::cleanup();
    }

private:
    std::vector<std::string>* m_log;
};

TEST_F(NodeTest, ChildrenKeepZOrderThenArrivalOrder) {
    Node* parent = Node::create();
    parent->addChild(named("a"));
    parent->addChild(named("b"), 2);
    parent->addChild(named("c"), -1);
    parent->addChild(named("d"));
    parent->addChild(named("e"), 2);
    // Sorted by z first: c at -1, then a and d at 0, then b and e at 2. Inside each pair the one
    // added earlier comes first.
    EXPECT_EQ(childNames(parent), std::vector<std::string>({"c", "a", "d", "b", "e"}));

    // A new z-order counts as a new arrival among its equals.
    parent->getChildByName("b")->setLocalZOrder(2);
    // Setting the value a node already has still moves it: a goes behind d, and b has gone behind
    // e.
    parent->getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(childNames(parent), std::vector<std::string>({"c", "d", "a", "e", "b"}));
}

TEST_F(NodeTest, LookUpsAreDirectAndFirstInChildOrder) {
    Node* parent = Node::create();
    Node* holder = named("holder");
    holder->addChild(named("deep"));
    parent->addChild(holder);
    Node* first = named("twin");
    first->setTag(1);
    Node* second = named("twin");
    second->setTag(2);
    // The twin with tag 2 is added first but has the higher z-order, so the twin with tag 1 comes
    // first in the child list. A lookup that followed the order of addition would return the wrong
    // twin.
    parent->addChild(second, 1);
    parent->addChild(first, 0);
    parent->addChild(Node::create());  // unnamed

    EXPECT_EQ(parent->getChildByName("twin"), first);
    // The node named deep is a grandchild, and the lookup does not descend into holder.
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    EXPECT_EQ(parent->getChildByTag(2), second);
    EXPECT_EQ(holder->getParent(), parent);

    Node* userObject = Node::create();
    EXPECT_FALSE(userObject->hasUserObject());
    userObject->setUserObject(3);
    EXPECT_TRUE(userObject->hasUserObject());
    EXPECT_EQ(userObject->getUserObject(), 3);
}

TEST_F(NodeTest, LifeCycleHooksRunThroughTheSubtreeInOrder) {
    std::vector<std::string> log;
    HookNode* parent = HookNode::create(&log, "parent");
    parent->addChild(HookNode::create(&log, "child"));
    EXPECT_TRUE(log.empty());  // not in a running scene yet
    EXPECT_FALSE(parent->isRunning());

    scene()->addChild(parent);
    EXPECT_EQ(log,
              std::vector<std::string>({"enter child", "enter parent", "entered child", "entered parent"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildByName("child")->isRunning());

    log.clear();
    // Removal drops the scene's reference, so the test holds one of its own until the scene has
    // taken the node back.
    parent->retain();
    // Passing false runs the two leaving hooks but not cleanup, so the log holds four lines. The
    // plain removeFromParent further down also cleans up and adds two more lines, after all the
    // exits.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(log,
              std::vector<std::string>({"leaving parent", "leaving child", "exit parent", "exit child"}));
    EXPECT_FALSE(parent->isRunning());

    log.clear();
    scene()->addChild(parent);
    parent->release();
    parent->removeFromParent();
    EXPECT_EQ(log, std::vector<std::string>({"enter child", "enter parent", "entered child", "entered parent",
                                             "leaving parent", "leaving child", "exit parent", "exit child",
                                             "cleanup parent", "cleanup child"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsTheSubtreesTimersActionsAndListeners) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene()->addChild(parent);
    int ticks = 0, heard = 0;
    child->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    child->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))));
    // The listener is tied to child, not to the parent that is removed later, so its disappearance
    // shows that clean-up reaches descendants.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("Event_Test", [&](EventCustom*) { ++heard; }), child);
    stepSeconds(0.5f);
    director()->getEventDispatcher()->dispatchCustomEvent("Event_Test");
    // Five intervals of 0.1 s fit into the 0.5 s stepped. This shows that the timer and the
    // listener worked before the removal, so the unchanged counts afterwards mean something.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(heard, 1);

    child->retain();  // keep it to look at afterwards
    parent->removeFromParent();
    stepSeconds(0.5f);
    director()->getEventDispatcher()->dispatchCustomEvent("Event_Test");
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCountForTarget(child), 0u);

    // Without clean-up everything is kept and frozen, and goes on when the node comes back.
    Node* kept = Node::create();
    scene()->addChild(kept);
    int keptTicks = 0;
    kept->schedule([&](float) { ++keptTicks; }, 0.1f, "tick");
    kept->retain();
    // The retain above keeps the node alive through the frames it spends outside the scene,
    // because the pool gives its reference back during them.
    kept->removeFromParentAndCleanup(false);
    stepSeconds(0.5f);
    EXPECT_EQ(keptTicks, 0);
    scene()->addChild(kept);
    stepSeconds(0.5f);
    // Only the 0.5 s after the return counts. If the time spent detached were caught up, there
    // would be ten ticks.
    EXPECT_EQ(keptTicks, 5);
    kept->release();
    child->release();
}

TEST_F(NodeTest, RemoveAllChildrenDetachesEveryChild) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    std::vector<std::string> log;
    parent->addChild(HookNode::create(&log, "a"));
    parent->addChild(HookNode::create(&log, "b"));
    // The parent is already running, so adding the children has logged their enter hooks. Those
    // lines are dropped to leave only the removal.
    log.clear();
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Each child goes through leaving, exit and cleanup before the next one starts, unlike a
    // subtree, where each stage covers all its nodes before the next stage begins.
    EXPECT_EQ(log, std::vector<std::string>(
                       {"leaving a", "exit a", "cleanup a", "leaving b", "exit b", "cleanup b"}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    struct Case {
        bool parentCascades;
        uint8_t parentOpacity, childOpacity, displayed;
    };
    // A cascading parent multiplies: child times parent over 255. With 128 and 200 that is 100.39,
    // stored as 100; a parent of 255 leaves 200 unchanged and a parent of 0 gives 0. Without
    // cascading the child shows its own 200.
    const Case cases[] = {
        {false, 100, 200, 200}, {true, 255, 200, 200}, {true, 0, 200, 0}, {true, 128, 200, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parentCascades << " " << int(c.parentOpacity));
        Node* grandparent = Node::create();
        grandparent->setOpacity(10);  // does not cascade: never reaches the child
        Node* parent = Node::create();
        grandparent->addChild(parent);
        Node* child = Node::create();
        parent->addChild(child);
        parent->setCascadeOpacityEnabled(c.parentCascades);
        parent->setOpacity(c.parentOpacity);
        child->setOpacity(c.childOpacity);
        EXPECT_EQ(child->getDisplayedOpacity(), c.displayed);
        // Cascading changes only the displayed value. The child's own opacity stays as set, so it
        // can be combined again when the parent changes.
        EXPECT_EQ(child->getOpacity(), c.childOpacity);
    }
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(100, 100, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 100, 255));
    // The switch is turned on after both colours are set, so turning it on must itself refresh the
    // child. Each channel is multiplied: 100 x 255 / 255 = 100, 100 x 0 / 255 = 0 and 255 x 128 /
    // 255 = 128.
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 0, 128));
}

TEST_F(NodeTest, AnchorMovesTheContentNotThePosition) {
    struct Case {
        Vec2 anchor;
        Rect box;
    };
    // The box starts at the position minus anchor times size. For the anchor (1, 1) that is 200 -
    // 100 = 100 and 200 - 50 = 150; for the middle it is 200 - 50 = 150 and 200 - 25 = 175.
    const Case cases[] = {
        {{0, 0}, {200, 200, 100, 50}}, {{1, 1}, {100, 150, 100, 50}}, {{0.5f, 0.5f}, {150, 175, 100, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 200);
        node->setAnchorPoint(c.anchor);
        EXPECT_EQ(node->getPosition(), Vec2(200, 200));
        EXPECT_EQ(node->getBoundingBox(), c.box);
    }
    // Layers and scenes put their corner at the position whatever their anchor.
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    // No size is set on the layer, so 1664 x 768 is what it has from its creation.
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 1664, 768));
}

TEST_F(NodeTest, WorldBoxesAndConversionsGoThroughTheParentChain) {
    struct Case {
        const char* name;
        float parentRotation;
        Rect childWorldBox;
        Vec2 worldPoint, childPoint;  // the same point in both spaces
    };
    // Parent: 200 x 100, anchor in the middle, at (400, 300), scale 2. Child: 50 x 20 at (10, 10) of it,
    // anchor at its corner.
    const Case cases[] = {
        {"scaled", 0.0f, {220, 220, 100, 40}, {270, 240}, {25, 10}},
        {"scaled and turned a quarter clockwise", 90.0f, {320, 380, 40, 100}, {340, 430}, {25, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setContentSize(Size(200, 100));
        parent->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        parent->setPosition(400, 300);
        parent->setScale(2.0f);
        parent->setRotation(c.parentRotation);
        scene()->addChild(parent);
        Node* child = Node::create();
        child->setContentSize(Size(50, 20));
        child->setPosition(10, 10);
        parent->addChild(child);

        Rect box = child->getWorldBoundingBox();
        // Rotation goes through floating-point trigonometry, so the world values are compared with
        // a tolerance.
        EXPECT_NEAR(box.origin.x, c.childWorldBox.origin.x, 1e-3f);
        EXPECT_NEAR(box.origin.y, c.childWorldBox.origin.y, 1e-3f);
        EXPECT_NEAR(box.size.width, c.childWorldBox.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.childWorldBox.size.height, 1e-3f);
        EXPECT_EQ(child->getBoundingBox(), Rect(10, 10, 50, 20));  // its own parent's space is unscaled

        Vec2 toWorld = child->convertToWorldSpace(c.childPoint);
        EXPECT_NEAR(toWorld.x, c.worldPoint.x, 1e-3f);
        EXPECT_NEAR(toWorld.y, c.worldPoint.y, 1e-3f);
        Vec2 toChild = child->convertToNodeSpace(c.worldPoint);
        EXPECT_NEAR(toChild.x, c.childPoint.x, 1e-3f);
        EXPECT_NEAR(toChild.y, c.childPoint.y, 1e-3f);
        // Relative to the anchor: the parent's middle is its anchor, at its position.
        Vec2 middle = parent->convertToWorldSpaceAR(Vec2::ZERO);
        EXPECT_NEAR(middle.x, 400.0f, 1e-3f);
        EXPECT_NEAR(middle.y, 300.0f, 1e-3f);
        // Takes this case's tree out of the scene before the next case builds its own.
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, PauseFreezesOnlyTheNodesOwnActionsAndTimers) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene()->addChild(parent);
    int parentTicks = 0, childTicks = 0;
    parent->schedule([&](float) { ++parentTicks; }, 0.1f, "t");
    child->schedule([&](float) { ++childTicks; }, 0.1f, "t");
    parent->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    parent->pause();
    EXPECT_TRUE(parent->isPaused());
    stepSeconds(0.5f);
    EXPECT_EQ(parentTicks, 0);
    // The child keeps ticking while its parent is paused, so pausing does not travel down the
    // tree.
    EXPECT_EQ(childTicks, 5);
    EXPECT_EQ(parent->getPositionX(), 0.0f);
    parent->resume();
    stepSeconds(0.5f);
    EXPECT_EQ(parentTicks, 5);
    // Half of the one-second move has run, which is 30 of 60. Had the paused half second counted,
    // the node would already be at 60.
    EXPECT_FLOAT_EQ(parent->getPositionX(), 30.0f);
}

TEST_F(NodeTest, DrawOrderPutsNegativeZBehindTheParentAndLaterSiblingsInFront) {
    Node* parent = named("parent");
    parent->addChild(named("behind"), -1);
    parent->addChild(named("front"), 1);
    parent->addChild(named("middle"));
    Node* hidden = named("hidden");
    hidden->setVisible(false);
    hidden->addChild(named("under hidden"));
    // The node under hidden is itself visible, but it is reported as not shown because its parent
    // is hidden. Hidden nodes are still visited and keep their place in the order.
    parent->addChild(hidden, 2);
    std::vector<std::string> order;
    parent->visitInDrawOrder(
        [&](Node* node, bool visible) { order.push_back(node->getName() + (visible ? "" : " (not shown)")); },
        true);
    EXPECT_EQ(order, std::vector<std::string>({"behind", "parent", "middle", "front", "hidden (not shown)",
                                               "under hidden (not shown)"}));
}

}  // namespace
