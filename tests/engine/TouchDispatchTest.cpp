/*
 * Sends simulated touches through the view and the event dispatcher and checks which listeners
 * hear them, in what order and at which coordinates. Listeners are attached to nodes and record
 * their calls, so a test can compare what the front and the back node heard. The answer to the
 * began event decides the rest: a claim brings the later events of that touch, and a swallowing
 * claim also keeps it from listeners behind. Most tests use full-size panels, so only draw order
 * and visibility tell them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// What one touch listener heard.
struct Heard {
    std::vector<std::string> calls;
    // A cancelled touch adds a call but no point, so the two lists need not line up by index.
    std::vector<Vec2> points;
};

class TouchDispatchTest : public EngineTest {
protected:
    // A full-screen node with a touch listener that claims (or refuses) every touch.
    EventListenerTouchOneByOne* listenOn(Node* node, Heard& heard, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The record is captured by reference and must outlive the listener's last event, while
        // claim is copied. A test that changes its answer between touches replaces this callback
        // on the returned listener.
        listener->onTouchBegan = [&heard, claim](Touch* t, Event*) {
            heard.calls.push_back("began");
            heard.points.push_back(t->getLocation());
            return claim;
        };
        listener->onTouchMoved = [&heard](Touch* t, Event*) {
            heard.calls.push_back("moved");
            heard.points.push_back(t->getLocation());
        };
        listener->onTouchEnded = [&heard](Touch* t, Event*) {
            heard.calls.push_back("ended");
            heard.points.push_back(t->getLocation());
        };
        listener->onTouchCancelled = [&heard](Touch*, Event*) { heard.calls.push_back("cancelled"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    Node* addPanel(Node* parent = nullptr, int z = 0) {
        Node* node = Node::create();
        node->setContentSize(Size(1664, 768));
        (parent ? parent : static_cast<Node*>(scene()))->addChild(node, z);
        return node;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(TouchDispatchTest, FrontListenerDecidesWhetherTheOneBehindGetsTheTouch) {
    struct Case {
        const char* name;
        bool frontClaims, frontSwallows;
        Calls front, back;
    };
    // A refusing listener hears the began event and nothing else, and its swallow setting has no
    // effect, because only a claimed touch can be swallowed.
    const Case cases[] = {
        {"swallowing claim takes the touch", true, true, {"began", "moved", "ended"}, {}},
        {"claim without swallowing lets it through",
         true,
         false,
         {"began", "moved", "ended"},
         {"began", "moved", "ended"}},
        {"refusal passes it on", false, true, {"began"}, {"began", "moved", "ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* back = addPanel();
        Node* front = addPanel();  // added later: drawn above
        Heard backHeard, frontHeard;
        listenOn(back, backHeard, true, true);
        listenOn(front, frontHeard, c.frontClaims, c.frontSwallows);
        drag(Vec2(100, 100), Vec2(200, 100), 1);
        EXPECT_EQ(frontHeard.calls, c.front);
        EXPECT_EQ(backHeard.calls, c.back);
        // Removing the panels also removes their listeners, which refer to this pass's records, so
        // the next case starts with only its own.
        back->removeFromParent();
        front->removeFromParent();
    }
}

TEST_F(TouchDispatchTest, RefusedBeganGetsNothingMoreOfThatTouchButTheNextOneBegins) {
    Heard heard;
    bool claim = false;
    auto* listener = listenOn(addPanel(), heard, false, false);
    // Replaces the recording callback with one that reads claim by reference, so the same listener
    // can refuse the first touch and accept the second.
    listener->onTouchBegan = [&](Touch*, Event*) {
        heard.calls.push_back("began");
        return claim;
    };
    drag(Vec2(10, 10), Vec2(50, 50));
    // The drag also moves and ends, but a refused touch delivers neither.
    EXPECT_EQ(heard.calls, Calls({"began"}));
    claim = true;
    tap(Vec2(10, 10));
    EXPECT_EQ(heard.calls, Calls({"began", "began", "ended"}));
}

TEST_F(TouchDispatchTest, DrawOrderNotAdditionOrderDecidesWhoIsInFront) {
    Node* layer = addPanel();
    Node* raised = addPanel(layer, 5);
    Node* plain = addPanel(layer);
    Node* underParent = addPanel(plain, -1);
    Heard layerHeard, raisedHeard, plainHeard, underHeard;
    // The parent's listener is registered first and would claim everything, so its empty record
    // shows that registration order gives no precedence.
    listenOn(layer, layerHeard, true, true);
    listenOn(underParent, underHeard, true, true);
    listenOn(plain, plainHeard, false, false);
    listenOn(raised, raisedHeard, false, false);
    tap(Vec2(1, 1));
    // raised (z 5) is front-most, then plain, then plain's negative-z child, then their parent.
    EXPECT_EQ(raisedHeard.calls, Calls({"began"}));
    EXPECT_EQ(plainHeard.calls, Calls({"began"}));
    EXPECT_EQ(underHeard.calls, Calls({"began", "ended"}));
    EXPECT_TRUE(layerHeard.calls.empty());

    raised->setLocalZOrder(-1);  // now behind plain, still above the parent
    raisedHeard.calls.clear();
    plainHeard.calls.clear();
    underHeard.calls.clear();
    tap(Vec2(1, 1));
    EXPECT_EQ(plainHeard.calls, Calls({"began"}));
    EXPECT_EQ(underHeard.calls, Calls({"began", "ended"}));
    // The panel under plain swallows the touch before raised is asked. Its own -1 counts only
    // among plain's children, and plain's whole subtree is in front of raised.
    EXPECT_TRUE(raisedHeard.calls.empty());
}

TEST_F(TouchDispatchTest, HiddenNodesAndTheirSubtreesNeverTakeATouch) {
    Node* back = addPanel();
    Node* hiddenParent = addPanel();
    Node* child = addPanel(hiddenParent);
    Node* hiddenSelf = addPanel();
    Heard backHeard, childHeard, selfHeard;
    listenOn(back, backHeard, true, true);
    listenOn(child, childHeard, true, true);
    listenOn(hiddenSelf, selfHeard, true, true);
    // The child stays visible itself; its hidden parent is enough to keep touches away from it.
    hiddenParent->setVisible(false);
    hiddenSelf->setVisible(false);
    tap(Vec2(5, 5));
    EXPECT_TRUE(childHeard.calls.empty());
    EXPECT_TRUE(selfHeard.calls.empty());
    EXPECT_EQ(backHeard.calls, Calls({"began", "ended"}));
    hiddenParent->setVisible(true);
    tap(Vec2(5, 5));
    // With the parent shown again the child is in front of back and claims the tap, while
    // hiddenSelf, added later still, remains hidden and is passed over.
    EXPECT_EQ(childHeard.calls, Calls({"began", "ended"}));
}

TEST_F(TouchDispatchTest, LocationsAreInDesignCoordinatesWhateverTheFrame) {
    glView()->setFrameSize(2048, 1536);  // scale 2, the sides cropped: design x 320 to 1344 is visible
    Heard heard;
    listenOn(addPanel(), heard, true, true);
    // Frame points have their origin at the top left and design points at the bottom left. The x
    // value is halved and moved by the 320 cropped at the left, and y is halved and taken from
    // 768: (1024, 768) becomes 512 + 320 = 832 and 768 - 384 = 384.
    glView()->handleFrameTouch(EventTouch::EventCode::BEGAN, 0, Vec2(0, 0));
    glView()->handleFrameTouch(EventTouch::EventCode::MOVED, 0, Vec2(1024, 768));
    glView()->handleFrameTouch(EventTouch::EventCode::ENDED, 0, Vec2(2048, 1536));
    ASSERT_EQ(heard.points.size(), 3u);
    EXPECT_EQ(heard.points[0], Vec2(320, 768));
    EXPECT_EQ(heard.points[1], Vec2(832, 384));
    EXPECT_EQ(heard.points[2], Vec2(1344, 0));
}

TEST_F(TouchDispatchTest, TouchStartAndDeltaFollowTheFinger) {
    Vec2 start, previous, delta;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    // A fixed-priority listener needs no node, so this test builds no panel.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    touchBegan(Vec2(10, 10));
    touchMoved(Vec2(20, 15));
    touchMoved(Vec2(25, 30));
    touchEnded(Vec2(25, 30));
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(previous, Vec2(20, 15));
    // Each move overwrites the three values, so they describe the last one: from (20, 15) to (25,
    // 30) is (5, 15). The start stays at the first contact.
    EXPECT_EQ(delta, Vec2(5, 15));
}

TEST_F(TouchDispatchTest, ANodeRemovedDuringItsTouchHearsNoMore) {
    Node* panel = addPanel();
    Heard heard;
    auto* listener = listenOn(panel, heard, true, true);
    listener->onTouchMoved = [&](Touch*, Event*) {
        heard.calls.push_back("moved");
        panel->removeFromParent();  // clean-up takes its listeners, during the dispatch
    };
    drag(Vec2(1, 1), Vec2(9, 9), 3);
    // The drag has three moves and an end. Everything after the first move is lost, and no
    // cancelled call is made for the touch in progress.
    EXPECT_EQ(heard.calls, Calls({"began", "moved"}));
}

TEST_F(TouchDispatchTest, TouchesDuringAFadeReachNobody) {
    Scene* next = Scene::create();
    // The panel is given no size, yet it hears the last tap, so a touch does not have to fall
    // inside the node's box to reach its listener.
    Node* panel = Node::create();
    next->addChild(panel);
    Heard heard;
    listenOn(panel, heard, true, true);
    director()->replaceScene(TransitionFade::create(1.0f, next));
    // Halfway through the one-second fade, which lasts 60 frames.
    step(30);
    tap(Vec2(1, 1));
    EXPECT_TRUE(heard.calls.empty());
    // Brings the total to 61 frames, one past the fade's length, so that the new scene itself is
    // running when the next tap arrives.
    step(31);
    ASSERT_EQ(director()->getRunningScene(), next);
    tap(Vec2(1, 1));
    EXPECT_EQ(heard.calls, Calls({"began", "ended"}));
}

}  // namespace
