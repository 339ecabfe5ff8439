/*
 * Pins down who hears an event, in which order, and what happens when listeners or nodes change
 * between posts or in the middle of one. Most tests register listeners that append a name to a
 * shared log, post an event and compare the log with the expected order. Dispatching is
 * synchronous, so the log is complete as soon as the post returns. The last test sends key presses
 * through the same dispatcher to a layer and to a keyboard listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class EventDispatcherTest : public EngineTest {
protected:
    EventDispatcher* dispatcher() const { return director()->getEventDispatcher(); }

    // Registers a listener that logs its name under a fixed priority. The default of 1 is
    // positive, which places it after the listeners bound to scene nodes. The result is needed
    // only by tests that later remove or disable the listener.
    EventListenerCustom* listen(const std::string& event, const std::string& who, int priority = 1) {
        auto* listener =
            EventListenerCustom::create(event, [this, who](EventCustom*) { m_log.push_back(who); });
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }
    // Binds the listener to a node, so its turn comes from the node's place in the draw order and
    // it is heard only while that node is in the running scene.
    EventListenerCustom* listenOn(Node* node, const std::string& event, const std::string& who) {
        auto* listener =
            EventListenerCustom::create(event, [this, who](EventCustom*) { m_log.push_back(who); });
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // Without a parent the node goes directly into the fixture's scene. The parent keeps it alive,
    // so a test that takes a node out and uses it again must retain it first.
    Node* addNode(Node* parent = nullptr, int z = 0) {
        Node* node = Node::create();
        (parent ? parent : static_cast<Node*>(scene()))->addChild(node, z);
        return node;
    }

    std::vector<std::string> m_log;
};

TEST_F(EventDispatcherTest, UserDataReachesEveryListenerOfTheName) {
    int seen = 0;
    dispatcher()->addCustomEventListener("Event_PaySuccess", [&](EventCustom* e) {
        EXPECT_EQ(e->getEventName(), "Event_PaySuccess");
        seen += *static_cast<int*>(e->getUserData());
    });
    // The two listeners add different multiples of the value, 3 + 10 * 3 = 33, so a listener left
    // out or called twice changes the sum.
    dispatcher()->addCustomEventListener(
        "Event_PaySuccess", [&](EventCustom* e) { seen += 10 * *static_cast<int*>(e->getUserData()); });
    dispatcher()->addCustomEventListener("Event_paysuccess",
                                         [&](EventCustom*) { seen = -1000; });  // names match exactly
    // A pointer to a local is enough as user data, because the listeners have run before
    // dispatchCustomEvent returns.
    int payIndex = 3;
    dispatcher()->dispatchCustomEvent("Event_PaySuccess", &payIndex);
    EXPECT_EQ(seen, 33);
    dispatcher()->dispatchCustomEvent("Event_PayFailed", &payIndex);  // nobody listens: nothing happens
    EXPECT_EQ(seen, 33);
}

TEST_F(EventDispatcherTest, PostFromInsideAListenerIsDeliveredBeforeTheOuterPostReturns) {
    dispatcher()->addCustomEventListener("Event_Outer", [&](EventCustom*) {
        m_log.push_back("outer begins");
        // The inner post runs to its end here, ahead of the outer event's second listener, which
        // has not had its turn yet.
        dispatcher()->dispatchCustomEvent("Event_Inner");
        m_log.push_back("outer ends");
    });
    listen("Event_Inner", "inner");
    listen("Event_Outer", "second outer listener");
    dispatcher()->dispatchCustomEvent("Event_Outer");
    m_log.push_back("post returned");
    EXPECT_EQ(m_log, std::vector<std::string>(
                         {"outer begins", "inner", "outer ends", "second outer listener", "post returned"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringADispatchAreNotCalledAndAddedOnesWaitForTheNextPost) {
    // The remover has to be registered before its victim to run first, so it captures this
    // variable by reference and finds the listener that is assigned below, before the first post.
    EventListenerCustom* victim = nullptr;
    dispatcher()->addCustomEventListener("Event_X", [&](EventCustom*) {
        m_log.push_back("remover");
        dispatcher()->removeEventListener(victim);
        listen("Event_X", "newcomer");
    });
    victim = listen("Event_X", "victim");
    dispatcher()->dispatchCustomEvent("Event_X");
    EXPECT_EQ(m_log, std::vector<std::string>({"remover"}));
    m_log.clear();
    dispatcher()->dispatchCustomEvent("Event_X");
    // The remover adds another newcomer on this post too, but only the one from the first post is
    // heard.
    EXPECT_EQ(m_log, std::vector<std::string>({"remover", "newcomer"}));

    // A listener may remove itself, and every listener of the name, while it runs.
    m_log.clear();
    dispatcher()->addCustomEventListener("Event_Y", [&](EventCustom*) {
        m_log.push_back("clearer");
        dispatcher()->removeCustomEventListeners("Event_Y");
    });
    listen("Event_Y", "after clearer");
    dispatcher()->dispatchCustomEvent("Event_Y");
    // The first post removed the running listener along with the rest, so this one adds nothing to
    // the log.
    dispatcher()->dispatchCustomEvent("Event_Y");
    EXPECT_EQ(m_log, std::vector<std::string>({"clearer"}));
}

TEST_F(EventDispatcherTest, PriorityOrderIsNegativeFixedThenTheSceneFrontFirstThenPositiveFixed) {
    Node* back = addNode();
    Node* front = addNode(nullptr, 1);
    Node* frontChild = addNode(front);
    // A child with negative z is drawn before its parent and therefore lies behind it, so it hears
    // the event after the parent's own listeners.
    Node* behindParent = addNode(front, -1);
    // Registration is deliberately out of order, so the expected log can only come from sorting.
    // Order of registration decides only between equals: the two listeners on the front node and
    // the two with priority 1.
    listen("Event_Order", "fixed 3", 3);
    listenOn(back, "Event_Order", "back");
    listen("Event_Order", "fixed -5", -5);
    listenOn(frontChild, "Event_Order", "front's child");
    listenOn(front, "Event_Order", "front");
    listenOn(front, "Event_Order", "front, second listener");
    listen("Event_Order", "fixed 1 (first)", 1);
    listenOn(behindParent, "Event_Order", "front's child with negative z");
    listen("Event_Order", "fixed 1 (second)", 1);
    listen("Event_Order", "fixed -6", -6);
    dispatcher()->dispatchCustomEvent("Event_Order");
    EXPECT_EQ(m_log, std::vector<std::string>({"fixed -6", "fixed -5", "front's child", "front",
                                               "front, second listener", "front's child with negative z",
                                               "back", "fixed 1 (first)", "fixed 1 (second)", "fixed 3"}));
}

TEST_F(EventDispatcherTest, EachPostFollowsTheDrawOrderAsItStandsThen) {
    // Two groups whose parents have no listeners of their own, and a busy part of the scene without any.
    Node* left = addNode();
    Node* right = addNode();
    Node* a = addNode(left);
    Node* b = addNode(right);
    Node* busy = addNode();
    listenOn(a, "Event_Order", "a");
    listenOn(b, "Event_Order", "b");
    // Returns a copy of the log for this post alone, so each check below stands for the order at
    // that moment.
    auto post = [&] {
        m_log.clear();
        dispatcher()->dispatchCustomEvent("Event_Order");
        return m_log;
    };
    using Log = std::vector<std::string>;
    // Both groups have z 0; the right one was added later, is drawn on top and is heard first.
    EXPECT_EQ(post(), Log({"b", "a"}));

    // Nodes come and go, move and hide elsewhere: the order stays.
    Node* gone = addNode(busy);
    addNode(busy, 3)->setVisible(false);
    gone->removeFromParent();
    busy->setLocalZOrder(9);
    EXPECT_EQ(post(), Log({"b", "a"}));

    // Within one frame: the parents swap places, then a listener's node moves under the other parent.
    left->setLocalZOrder(1);
    EXPECT_EQ(post(), Log({"a", "b"}));
    // Removal drops the parent's reference, so the test holds its own until the node has a new
    // parent. Passing false skips the clean-up and keeps the listener registered for the return.
    b->retain();
    b->removeFromParentAndCleanup(false);
    EXPECT_EQ(post(), Log({"a"}));
    // Both nodes are now siblings: z -1 puts this one behind the other, and the reorder to 1 below
    // brings it to the front.
    left->addChild(b, -1);
    b->release();
    EXPECT_EQ(post(), Log({"a", "b"}));
    left->reorderChild(b, 1);
    EXPECT_EQ(post(), Log({"b", "a"}));
    left->setVisible(false);  // hidden nodes still hear custom events, in their place
    EXPECT_EQ(post(), Log({"b", "a"}));
}

TEST_F(EventDispatcherTest, ChangesMadeByListenersDuringAPostShowFromTheNextPost) {
    Node* back = addNode();
    Node* middle = addNode();
    // The listener takes this node out of the scene during the first post; this reference keeps it
    // alive until it is added back.
    middle->retain();
    Node* front = addNode();
    listenOn(back, "Event_Order", "back");
    listenOn(front, "Event_Order", "front");
    // On the first post the middle node's listener takes its own node out of the scene and binds a
    // newcomer to a node in front of everything.
    bool first = true;
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("Event_Order",
                                    [&](EventCustom*) {
                                        m_log.push_back("middle");
                                        // Only the first call changes the scene. Without this
                                        // check the third post, when the node is back, would
                                        // remove it again and bind another newcomer.
                                        if (!first) return;
                                        first = false;
                                        middle->removeFromParentAndCleanup(false);
                                        listenOn(addNode(nullptr, 5), "Event_Order", "newcomer");
                                    }),
        middle);
    dispatcher()->dispatchCustomEvent("Event_Order");
    // The post under way keeps to its order: the newcomer is not heard although its node is in
    // front, and the back node still gets its turn after the removal.
    EXPECT_EQ(m_log, std::vector<std::string>({"front", "middle", "back"}));

    m_log.clear();
    dispatcher()->dispatchCustomEvent("Event_Order");
    EXPECT_EQ(m_log, std::vector<std::string>({"newcomer", "front", "back"}));

    // Back in the scene, the middle node is heard from its new place.
    m_log.clear();
    // With z 1 the node lies between the newcomer's node at 5 and the front one at 0, no longer
    // between front and back.
    scene()->addChild(middle, 1);
    middle->release();
    dispatcher()->dispatchCustomEvent("Event_Order");
    EXPECT_EQ(m_log, std::vector<std::string>({"newcomer", "middle", "front", "back"}));
}

TEST_F(EventDispatcherTest, SceneGraphListenersHearOnlyWhileTheirNodeIsInTheRunningScene) {
    Node* node = Node::create();
    node->retain();
    // Binding works before the node has a parent; the listener just stays silent until the node
    // enters the running scene.
    listenOn(node, "Event_Y", "node");
    dispatcher()->dispatchCustomEvent("Event_Y");
    EXPECT_TRUE(m_log.empty());

    scene()->addChild(node);
    dispatcher()->dispatchCustomEvent("Event_Y");
    EXPECT_EQ(m_log.size(), 1u);

    node->setVisible(false);  // hidden nodes still hear custom events
    dispatcher()->dispatchCustomEvent("Event_Y");
    EXPECT_EQ(m_log.size(), 2u);

    node->removeFromParentAndCleanup(false);
    dispatcher()->dispatchCustomEvent("Event_Y");
    EXPECT_EQ(m_log.size(), 2u);
    EXPECT_EQ(dispatcher()->getListenerCountForTarget(node), 1u);  // kept for when it comes back

    // A scene that is built but not running is not heard either.
    Scene* other = Scene::create();
    // The node now has a parent again, but being in some scene is not enough: that scene must be
    // the running one, so the count stays at 2.
    other->addChild(node);
    dispatcher()->dispatchCustomEvent("Event_Y");
    EXPECT_EQ(m_log.size(), 2u);
    other->removeChild(node);  // with clean-up: the listener goes
    EXPECT_EQ(dispatcher()->getListenerCountForTarget(node), 0u);
    node->release();
}

TEST_F(EventDispatcherTest, DisabledDispatcherReachesNobody) {
    listen("Event_Z", "fixed");
    listenOn(addNode(), "Event_Z", "node");
    dispatcher()->setEnabled(false);
    dispatcher()->dispatchCustomEvent("Event_Z");
    EXPECT_TRUE(m_log.empty());
    dispatcher()->setEnabled(true);
    dispatcher()->dispatchCustomEvent("Event_Z");
    // One entry from each listener, both from the second post: what was posted while the
    // dispatcher was off is dropped, not kept for later.
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(EventDispatcherTest, DisabledListenerAndStoppedPropagationSkipTheRest) {
    auto* muted = listen("Event_W", "muted");
    // A disabled listener stays registered and is passed over, without ending the dispatch for the
    // others.
    muted->setEnabled(false);
    dispatcher()->addCustomEventListener("Event_W", [&](EventCustom* e) {
        m_log.push_back("stopper");
        e->stopPropagation();
    });
    listen("Event_W", "after stopper");
    dispatcher()->dispatchCustomEvent("Event_W");
    EXPECT_EQ(m_log, std::vector<std::string>({"stopper"}));
}

// Records the key codes as plain integers, in order of arrival, so that they can be compared with
// literal numbers.
class KeyLayer : public Layer {
public:
    std::vector<int> pressed, released;
    void onKeyPressed(KeyCode key, Event*) override { pressed.push_back(static_cast<int>(key)); }
    void onKeyReleased(KeyCode key, Event*) override { released.push_back(static_cast<int>(key)); }
};

TEST_F(EventDispatcherTest, KeysReachLayersWithTheirSwitchOnAndKeyboardListeners) {
    auto* layer = createAndInit<KeyLayer>();
    scene()->addChild(layer);
    // The layer's key switch is off until it is turned on, so this press must leave no trace.
    pressKey(KeyCode::KEY_BACK);
    EXPECT_TRUE(layer->pressed.empty());

    layer->setKeypadEnabled(true);
    std::vector<int> heard;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](KeyCode key, Event*) { heard.push_back(static_cast<int>(key)); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene());
    // The last code is given as a bare number, to show that key values pass through unchanged.
    for (KeyCode key :
         {KeyCode::KEY_BACK, KeyCode::KEY_KP_PLUS, KeyCode::KEY_F1, KeyCode::KEY_F9, KeyCode(20)})
        pressKey(key);
    EXPECT_EQ(layer->pressed, std::vector<int>({6, 31, 47, 55, 20}));
    // pressKey sends a press and then a release, so both lists match, code for code.
    EXPECT_EQ(layer->released, layer->pressed);
    EXPECT_EQ(heard, layer->pressed);

    // This turns off the same switch that setKeypadEnabled turned on. Only the layer goes quiet:
    // it stays at 5 keys, while the separate listener on the scene hears its sixth.
    layer->setKeyboardEnabled(false);
    pressKey(KeyCode::KEY_F5);
    EXPECT_EQ(layer->pressed.size(), 5u);
    EXPECT_EQ(heard.size(), 6u);
}

}  // namespace
