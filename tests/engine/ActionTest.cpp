/*
 * Checks how actions change a node over time: how many frames they last, which values they pass
 * through and end on, how composites hand time to their parts, and what happens when a callback
 * stops, starts or removes actions in mid-frame. Apart from the easing formulas, the tests give
 * nodes actions and then advance the director, mostly in frames of 1/60 s, so 0.1 s is 6 frames.
 * End values are largely compared exactly, because an action has to land on its target and not
 * merely near it. The order of steps and checks matters, since each check describes the state
 * after the frames run so far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class ActionTest : public EngineTest {
protected:
    // The node joins the scene before it is returned, because the actions of a node outside the
    // scene do not advance.
    Node* addNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
};

TEST_F(ActionTest, GrowWithBackInOutEndsAtExactlyOneAfterTwelveFrames) {
    Node* node = addNode();
    node->setScale(0.01f);
    node->runAction(EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f)));
    step(11);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // At 11/12 of the time the curve has overshot to about 1.028, so the scale is near 1.027 and
    // still has to come back to 1 in the last frame.
    EXPECT_NE(node->getScale(), 1.0f);
    step(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(ActionTest, CompositesEndOnTheFrameTheirLengthsGive) {
    struct Case {
        // make builds a fresh action when the case runs, and frames is the number of the step
        // after which the node must have no running action left.
        const char* name;
        std::function<Action*()> make;
        int frames;
    };
    auto shakeOnce = [] {
        return Sequence::create(RotateTo::create(0.05f, 10.0f), RotateTo::create(0.05f, 0.0f),
                                RotateTo::create(0.05f, -10.0f), RotateTo::create(0.05f, 0.0f));
    };
    const Case cases[] = {
        {"sequence of three",
         [] {
             // 0.1 + 0.2 + 0.15 = 0.45 s, which is 27 frames.
             return Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), DelayTime::create(0.2f),
                                     MoveBy::create(0.15f, Vec2(0, 5)));
         },
         27},
        {"spawn lasts as its longest",
         [] { return Spawn::create(ScaleTo::create(0.2f, 2.0f), FadeIn::create(0.5f)); }, 30},
        {"wobble: four steps of 0.05 s, three times", [&] { return Repeat::create(shakeOnce(), 3); }, 36},
        {"shake: four moves, twice",
         [] {
             // One lap is 4 x 0.05 = 0.2 s, or 12 frames, and two laps make 24; the moves of a lap
             // cancel out, so the second starts where the first did.
             return Repeat::create(
                 Sequence::create(MoveBy::create(0.05f, Vec2(-20, 0)), MoveBy::create(0.05f, Vec2(20, 0)),
                                  MoveBy::create(0.05f, Vec2(20, 0)), MoveBy::create(0.05f, Vec2(-20, 0))),
                 2);
         },
         24},
        {"timed close: fade, 2 s, call, 0.15 s, call",
         [] {
             // 0.1 + 2.0 + 0.15 = 2.25 s, which is 135 frames; the two calls add no time.
             return Sequence::create(FadeTo::create(0.1f, 255), DelayTime::create(2.0f),
                                     CallFunc::create([] {}), DelayTime::create(0.15f),
                                     CallFunc::create([] {}));
         },
         135},
        {"eased spawn",
         [] {
             // Easing bends the progress but leaves the length alone: the spawn's 0.4 s stay 24
             // frames.
             return EaseBackInOut::create(
                 Spawn::create(MoveBy::create(0.4f, Vec2(0, -50)), ScaleTo::create(0.4f, 1.0f)));
         },
         24},
        {"zero-length call", [] { return CallFunc::create([] {}); }, 1},
        {"zero-length delay", [] { return DelayTime::create(0.0f); }, 1},
        {"sequence of instants", [] { return Sequence::create(Show::create(), Place::create(Vec2(1, 1))); },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.make());
        // Checking one frame before the end catches an action that finishes early, and the check
        // after the last step one that finishes late. Actions without length have no earlier frame
        // to look at, yet they still need one step before they are gone.
        if (c.frames > 1) {
            step(c.frames - 1);
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        }
        step(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, DurationsAddUpAndClonesAreIndependent) {
    auto* sequence = Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), DelayTime::create(0.5f));
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
    // The wrappers built here are asked for their length and are not run. Four laps of 0.75 s give
    // 3 s, a spawn takes the longer of 0.3 and 0.75, and easing changes nothing.
    EXPECT_FLOAT_EQ(Repeat::create(sequence, 4)->getDuration(), 3.0f);
    EXPECT_FLOAT_EQ(Spawn::create(DelayTime::create(0.3f), sequence)->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(EaseBackOut::create(sequence)->getDuration(), 0.75f);

    Node* a = addNode();
    Node* b = addNode();
    a->runAction(sequence);
    step(6);
    // The clone is taken while the original is 6 frames in, yet it must start from its own
    // beginning. Six frames later a has moved for 0.2 of 0.25 s, giving 8, and b for 0.1 of 0.25
    // s, giving 4.
    b->runAction(sequence->clone());
    step(6);
    EXPECT_FLOAT_EQ(a->getPositionX(), 8.0f);
    EXPECT_FLOAT_EQ(b->getPositionX(), 4.0f);
    step(33);  // 45 frames: a has done its 0.75 s, b is 6 frames behind
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(b->getPositionX(), 10.0f);
    step(6);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackInASequenceRunsOnceAtItsMoment) {
    struct Case {
        const char* name;
        std::vector<float> steps;
    };
    // The sequence lasts 0.6 s with the call due at 0.3 s. Forty frames cover 0.67 s; the single 2
    // s frame has to pass through both moves and the call at once; in the last case the second
    // frame runs from 0.29 to 0.31 s, across the call.
    const Case cases[] = {
        {"frame by frame", std::vector<float>(40, 1.0f / 60.0f)},
        {"one long frame past the end", {2.0f}},
        {"frames that straddle the call", {0.29f, 0.02f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        int calls = 0;
        // Starts at a value the move never reaches, so a callback that does not run cannot pass
        // the position check.
        float xWhenCalled = -1.0f;
        node->runAction(Sequence::create(MoveBy::create(0.3f, Vec2(30, 0)), CallFunc::create([&] {
                                             ++calls;
                                             xWhenCalled = node->getPositionX();
                                         }),
                                         MoveBy::create(0.3f, Vec2(30, 0))));
        for (float dt : c.steps) director()->step(dt);
        EXPECT_EQ(calls, 1);
        // Even when one frame covers everything, the first move must be brought to its end before
        // the call, and the second must not have begun.
        EXPECT_FLOAT_EQ(xWhenCalled, 30.0f);
    }
}

TEST_F(ActionTest, RepeatRestartsItsActionEachTime) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    // Five frames are 0.083 s, short of the 0.1 s delay; the sixth completes the first lap and
    // makes the first call.
    step(5);
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);
    director()->step(1.0f);  // a long frame finishes the remaining two
    EXPECT_EQ(calls, 3);

    Node* spinner = addNode();
    spinner->runAction(RepeatForever::create(RotateBy::create(3.0f, 360.0f)));
    stepSeconds(4.5f);
    // 4.5 s at 3 s a turn is one and a half turns. The angle keeps adding up to 540 and is not
    // wrapped at 360.
    EXPECT_NEAR(spinner->getRotation(), 540.0f, 1e-3f);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EasingCurvesFollowTheStandardFormulas) {
    struct Case {
        // t is the share of time that has passed. The results may leave the range 0 to 1:
        // backInOut dips to -0.0997 at 0.25 and rises to 1.0997 at 0.75, the two mirroring each
        // other around 0.5.
        float t, backInOut, backOut, circleIn;
    };
    // Worked out by hand from the curves' definitions (overshoot 1.70158, and 1.70158 x 1.525 in-out).
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.25f, -0.0996818f, 0.8174097f, 0.0317542f},
        {0.5f, 0.5f, 1.0876975f, 0.1339746f},
        {0.75f, 1.0996818f, 1.0641366f, 0.3385622f},
        {1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(easing::backInOut(c.t), c.backInOut, 1e-6f);
        EXPECT_NEAR(easing::backOut(c.t), c.backOut, 1e-6f);
        // For example, at 0.5 this is 1 - sqrt(1 - 0.25) = 0.1339746.
        EXPECT_NEAR(easing::circleIn(c.t), c.circleIn, 1e-6f);
    }
    // The loop allows a tolerance, but at 1 the result must be exact, or an eased action would
    // stop slightly off its target.
    EXPECT_EQ(easing::backInOut(1.0f), 1.0f);
    EXPECT_EQ(easing::backOut(1.0f), 1.0f);
    EXPECT_EQ(easing::circleIn(1.0f), 1.0f);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayAndEndsOnTheAngle) {
    struct Case {
        float from, to, halfway;
    };
    // From 350 to 10 the node turns 20 degrees forward through 360, and from 10 to 350 it turns 20
    // back through 0. A start of 720 counts as 0, so halfway to 90 is 45. At exactly 180 the turn
    // goes the positive way.
    const Case cases[] = {
        {0.0f, 90.0f, 45.0f},  {350.0f, 10.0f, 360.0f}, {10.0f, 350.0f, 0.0f},
        {0.0f, -10.0f, -5.0f}, {720.0f, 90.0f, 45.0f},  {0.0f, 180.0f, 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.2f, c.to));
        step(6);
        EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3f);
        step(6);
        // The end is the angle asked for, not the running sum: 350 to 10 passes 360 but must read
        // 10 at the end, not 370.
        EXPECT_EQ(node->getRotation(), c.to);
    }
}

TEST_F(ActionTest, PropertyActionsReachTheirValuesAndMovesAddUp) {
    Node* node = addNode();
    node->setPosition(100, 100);
    node->setOpacity(0);
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    // Two moves run on the node at the same time, so each has to add its own share to the
    // position; if one wrote an absolute position, it would wipe out the other's progress.
    node->runAction(MoveBy::create(0.1f, Vec2(0, 20)));
    node->runAction(FadeTo::create(0.1f, 255));
    node->runAction(TintTo::create(0.1f, 0, 128, 255));
    node->runAction(ScaleTo::create(0.1f, 2.0f, 3.0f));
    step(3);
    EXPECT_EQ(node->getOpacity(), 127);  // fractions are cut off
    EXPECT_FLOAT_EQ(node->getPositionX(), 105.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 110.0f);
    step(3);
    EXPECT_EQ(node->getPosition(), Vec2(110, 120));
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), Color3B(0, 128, 255));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 3.0f);

    node->runAction(Sequence::create(FadeOut::create(0.05f), Hide::create(), Place::create(Vec2(1, 2)),
                                     DelayTime::create(0.05f), Show::create(),
                                     MoveTo::create(0.1f, Vec2(0.3f, 0.7f))));
    // The fade takes these 3 frames. Hide and Place have no length, so they run within the third,
    // as soon as the fade ends.
    step(3);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
    // The remaining 0.05 s delay and 0.1 s move take 9 frames, with Show falling between them.
    step(9);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(0.3f, 0.7f));
}

TEST_F(ActionTest, StopPauseAndRunningCount) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // runAction hands back the action it was given, so the tag can be set once it is already
    // running.
    Action* tagged = node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    tagged->setTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), tagged);

    step(30);
    node->pause();
    step(30);
    // 60 units a second for 30 frames give 30; the 30 paused frames add nothing, and after resume
    // they are not made up for, so 15 more frames lead to 45.
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    node->resume();
    step(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 45.0f);

    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 45.0f);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.1f));  // set up before the node is added, as views do
    // Ten frames are more than the fade's six, so an opacity of 0 shows that its time has not
    // started to run.
    step(10);
    EXPECT_EQ(node->getOpacity(), 0);
    scene()->addChild(node);
    // Six frames counted from entering the scene complete the fade.
    step(6);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAndTheRestOfItsActions) {
    Node* parent = addNode();
    Node* node = Node::create();
    parent->addChild(node);
    bool after = false;
    int otherSteps = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; })));
    // A lap without length runs once a frame, so the counter shows whether the node's other action
    // is still being stepped.
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { ++otherSteps; }))));
    step(6);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_FALSE(after);
    // The count is taken as it stands after the removal frame, and the next five frames must not
    // raise it. The node itself is not touched from here on, since its parent has let go of it.
    int stepsAtRemoval = otherSteps;
    step(5);
    EXPECT_EQ(otherSteps, stepsAtRemoval);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbacksMayStopAndRunActionsOfTheirOwnNode) {
    Node* node = addNode();
    std::vector<std::string> log;
    // The callback stops the very sequence that is running it. The second call would otherwise
    // follow in the same frame, because neither has any length, so the stop must take effect at
    // once.
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         log.push_back("first");
                                         node->stopAllActions();
                                         node->runAction(CallFunc::create([&] { log.push_back("new"); }));
                                     }),
                                     CallFunc::create([&] { log.push_back("never"); })));
    step();
    EXPECT_EQ(log, std::vector<std::string>({"first"}));
    step();  // an action run during a frame starts on the next one
    EXPECT_EQ(log, std::vector<std::string>({"first", "new"}));
}

TEST_F(ActionTest, NodesStepInTheOrderTheyGotTheirFirstActionWhateverLeavesBetweenFrames) {
    std::vector<std::string> log;
    auto everyFrame = [&](const std::string& name) {
        // The name is captured by value because the callback runs in later frames, when the
        // parameter no longer exists; the log outlives the actions' steps and is captured by
        // reference.
        return RepeatForever::create(Sequence::create(
            DelayTime::create(0.0f), CallFunc::create([&log, name] { log.push_back(name); })));
    };
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        nodes.push_back(addNode());
        nodes.back()->runAction(everyFrame(std::to_string(i)));
    }
    step();
    ASSERT_EQ(log.size(), 40u);
    EXPECT_EQ(log.front(), "0");
    EXPECT_EQ(log.back(), "39");

    // Most of them leave between frames; a newcomer and a second action of an old node join.
    for (int i = 3; i < 38; ++i) nodes[static_cast<size_t>(i)]->removeFromParent();
    Node* newcomer = addNode();
    newcomer->runAction(everyFrame("newcomer"));
    // Node 1 already has its place in the order, so its second action runs there, right after its
    // first, and not behind the newcomer.
    nodes[1]->runAction(everyFrame("1 again"));
    log.clear();
    step();
    EXPECT_EQ(log, std::vector<std::string>({"0", "1", "1 again", "2", "38", "39", "newcomer"}));

    // During a frame, one node's action stops a later node's actions and gives an earlier node a new one:
    // the stopped node is skipped at once, the new action waits for the next frame.
    nodes[0]->runAction(Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] {
                                             log.push_back("0 stops 38");
                                             nodes[38]->stopAllActions();
                                             // Node 2 has not been stepped yet in this frame when
                                             // node 0 makes the call, yet its new action still has
                                             // to wait for the next one.
                                             nodes[2]->runAction(everyFrame("2 again"));
                                         })));
    log.clear();
    step();
    EXPECT_EQ(log, std::vector<std::string>({"0", "0 stops 38", "1", "1 again", "2", "39", "newcomer"}));
    log.clear();
    step();
    // The stopping sequence has ended after its single run, so its entry is gone, while node 2 now
    // runs both of its actions in the order they were added.
    EXPECT_EQ(log, std::vector<std::string>({"0", "1", "1 again", "2", "2 again", "39", "newcomer"}));
}

// A part nested in a sequence inside a repeat is stepped without going through every level's seekTo; it must
// still take the very values it takes when run alone, frame by frame, through its whole length.
TEST_F(ActionTest, APartInsideARepeatedSequenceTakesTheValuesItTakesAlone) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
    };
    const Case cases[] = {
        {"move", [] { return MoveBy::create(0.3f, Vec2(17, -9)); }},
        {"scale", [] { return ScaleTo::create(0.25f, 1.7f); }},
        {"fade", [] { return FadeTo::create(0.2f, 40); }},
        {"turn", [] { return RotateBy::create(0.35f, 95.0f); }},
        {"eased scale", [] { return EaseBackInOut::create(ScaleTo::create(0.2f, 1.3f)); }},
        {"eased sequence",
         [] {
             return EaseBackOut::create(
                 Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), MoveBy::create(0.2f, Vec2(0, 5))));
         }},
    };
    // The 1 s delay after the part keeps a lap longer than the 30 frames compared, which are 0.5
    // s. The comparison therefore stays within the first lap, while still covering the end of the
    // longest part, 0.35 s or 21 frames.
    auto wrappers = std::vector<std::pair<const char*, std::function<Action*(ActionInterval*)>>>{
        {"repeat forever",
         [](ActionInterval* a) {
             return RepeatForever::create(Sequence::create(a, DelayTime::create(1.0f)));
         }},
        {"repeat",
         [](ActionInterval* a) { return Repeat::create(Sequence::create(a, DelayTime::create(1.0f)), 2); }},
    };
    for (const auto& c : cases) {
        for (const auto& wrap : wrappers) {
            SCOPED_TRACE(std::string(c.name) + " in " + wrap.first);
            Node* alone = addNode();
            Node* nested = addNode();
            // make is called once for each node, so the two actions share no state.
            alone->runAction(c.make());
            nested->runAction(wrap.second(c.make()));
            for (int frame = 0; frame < 30; ++frame) {
                step();
                // The values are compared without a tolerance: the nested path has to reach the
                // same result, not just a close one.
                ASSERT_EQ(nested->getPosition(), alone->getPosition()) << "frame " << frame;
                ASSERT_EQ(nested->getScaleX(), alone->getScaleX()) << "frame " << frame;
                ASSERT_EQ(nested->getOpacity(), alone->getOpacity()) << "frame " << frame;
                ASSERT_EQ(nested->getRotation(), alone->getRotation()) << "frame " << frame;
            }
            // Both nodes leave before the next pair starts; otherwise the endless wrappers would
            // go on being stepped along with it.
            alone->removeFromParent();
            nested->removeFromParent();
        }
    }
}

// Places where a frame leaves the part under way: a part ending mid-frame hands the rest of the frame to
// the next, a lap's end wraps into the next lap, and a call-back may stop the very action that runs it.
TEST_F(ActionTest, FramesCrossingPartsLapsAndSelfStopsKeepTheirOrder) {
    // Laps of 0.075 s: 10 to the right in 0.025 s, then 10 up in 0.05 s.
    Node* node = addNode();
    std::vector<std::string> log;
    auto lap = [&] {
        return Sequence::create(MoveBy::create(0.025f, Vec2(10, 0)),
                                CallFunc::create([&] { log.push_back("right done"); }),
                                MoveBy::create(0.05f, Vec2(0, 10)));
    };
    node->runAction(RepeatForever::create(lap()));
    step();
    // One frame is 0.0167 s of the 0.025 s move, so x is about 6.67.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f * (1.0f / 60.0f) / 0.025f);
    EXPECT_TRUE(log.empty());
    step();  // the first move ends mid-frame: exactly its end, then the call, then the rest goes up
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(log, std::vector<std::string>({"right done"}));
    // Two frames are 0.0333 s, so 0.0083 s are left for the upward move of 0.05 s, and y is about
    // 1.67.
    EXPECT_FLOAT_EQ(node->getPositionY(), 10.0f * (2.0f / 60.0f - 0.025f) / 0.05f);
    step(3);  // 0.0833 s: the lap ended at exactly 10 up and the next one is a third of the way right
    EXPECT_EQ(node->getPositionY(), 10.0f);
    // 0.0833 - 0.075 leaves 0.0083 s of the second lap, a third of its first move: x is about
    // 13.33. That move has not ended yet, so the log still holds one entry.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f + 10.0f * (5.0f / 60.0f - 0.075f) / 0.025f);
    EXPECT_EQ(log.size(), 1u);

    // A repeated sequence whose call-back stops its own action: nothing after the call moves, another
    // action of the node goes on.
    Node* other = addNode();
    int stops = 0;
    // Declared ahead of the action because the callback needs the pointer before the repeat
    // exists; captured by reference, it is read when the call runs, after the assignment.
    Action* stopping = nullptr;
    stopping = Repeat::create(Sequence::create(MoveBy::create(0.05f, Vec2(6, 0)), CallFunc::create([&] {
                                                   ++stops;
                                                   other->stopAction(stopping);
                                               }),
                                               MoveBy::create(0.05f, Vec2(0, 6))),
                              3);
    other->runAction(stopping);
    other->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 2.0f), ScaleTo::create(0.1f, 1.0f))));
    // Three frames are 0.05 s: the move ends exactly at 6 and the call follows in the same frame.
    // The scale action is the one left running.
    step(3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(other->getPositionX(), 6.0f);
    EXPECT_EQ(other->getPositionY(), 0.0f);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    step(3);  // the scale's first half has ended; the stopped repeat never moved up nor ran again
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(other->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(other->getScaleX(), 2.0f);
}

}  // namespace
