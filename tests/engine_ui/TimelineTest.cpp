/*
 * Plays a layout's time lines on real nodes and checks the values they set and the moment their
 * last-frame callback fires. The fixture registers a layout built in code, and each test makes its
 * time line from that, runs it on a node as an action and starts a named stretch of frames with
 * play. Frames pass at 60 a second, in step with the director, and values between two keys are
 * interpolated. A play that is not looped leaves the node when it ends.
 */
#include <gtest/gtest.h>

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class TimelineTest : public UiTest {
protected:
    // "tip" and "pulse" share one row of frames, split at 30. Position, opacity and visibility
    // have their keys in the first stretch, the scale of the root in the second.
    void SetUp() override {
        UiTest::SetUp();
        LayoutBuilder layout("SettlementView/AddRewardTip.csb");
        layout.image("Icon_Image");
        layout.animation("tip", 0, 30).animation("pulse", 30, 40);
        layout.track("Icon_Image", TimelineProperty::Position).key(0, 0, 0).key(30, 60, 30);
        layout.track("Icon_Image", TimelineProperty::Opacity).key(0, 0).key(30, 255);
        layout.track("Icon_Image", TimelineProperty::Visible).visibleAt(0, false).visibleAt(10, true);
        layout.track("", TimelineProperty::Scale).key(30, 1, 1).key(40, 2, 2);
        layout.registerLayout();
    }

    // The layout on the scene with its time line running on it.
    Node* showTip(ActionTimeline*& timeline) {
        // The node tree and the time line are made separately from the same layout and meet only
        // in runAction.
        Node* root = LayoutLoader::createNode("SettlementView/AddRewardTip.csb");
        scene()->addChild(root);
        timeline = LayoutLoader::createTimeline("SettlementView/AddRewardTip.csb");
        root->runAction(timeline);
        return root;
    }
};

TEST_F(TimelineTest, ThirtyFramesLastHalfASecond) {
    ActionTimeline* timeline = LayoutLoader::createTimeline("SettlementView/AddRewardTip.csb");
    ASSERT_NE(timeline, nullptr);
    // 30 frames at 60 a second make 0.5 seconds. No node is needed to ask for it, and an unknown
    // name gives 0.
    EXPECT_FLOAT_EQ(timeline->getAnimationDuration("tip"), 0.5f);
    EXPECT_EQ(timeline->getAnimationInfo("pulse")->startFrame, 30);
    EXPECT_EQ(timeline->getAnimationInfo("pulse")->endFrame, 40);
    EXPECT_FALSE(timeline->isAnimationInfoExists("Rotate"));
    EXPECT_FLOAT_EQ(timeline->getAnimationDuration("Rotate"), 0.0f);
}

TEST_F(TimelineTest, LastFrameCallbackRunsOncePerPlay) {
    ActionTimeline* timeline = nullptr;
    Node* root = showTip(timeline);
    // The node lets go of the time line when the play ends, so without this reference the second
    // play below would use a freed object.
    timeline->retain();  // kept to play it again
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("tip", false);

    // One frame before the end nothing may have fired; the next step reaches frame 30.
    step(29);
    EXPECT_EQ(calls, 0);
    step();  // frame 30, 0.5 s
    EXPECT_EQ(calls, 1);
    step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timeline->isPlaying());
    // The play is over: the node no longer runs it, and it holds the last frame.
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(findNode("Icon_Image", root)->getPosition(), Vec2(60, 30));
    timeline->play("tip", false);
    // The node dropped the finished time line, so it has to be run again. Here play comes before
    // runAction, the reverse of the first time, and works as well.
    root->runAction(timeline);
    step(30);
    EXPECT_EQ(calls, 2);
    timeline->release();
}

TEST_F(TimelineTest, LastFrameCallbackRunsAtEachLoopOfALoopedPlay) {
    ActionTimeline* timeline = nullptr;
    showTip(timeline);
    std::vector<uint64_t> frames;
    timeline->setLastFrameCallFunc([&] { frames.push_back(director()->getTotalFrames()); });
    timeline->play("tip", true);
    step(90);
    ASSERT_EQ(frames.size(), 3u);
    // Compares the gaps between the calls: each loop lasts exactly 30 frames, with no extra frame
    // at the turn.
    EXPECT_EQ(frames[1] - frames[0], 30u);
    EXPECT_EQ(frames[2] - frames[1], 30u);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, FramesMoveTheTrackedNodes) {
    ActionTimeline* timeline = nullptr;
    Node* root = showTip(timeline);
    Node* icon = findNode("Icon_Image", root);
    timeline->play("tip", false);
    EXPECT_FALSE(icon->isVisible()) << "frame 0 applies when the play starts";
    EXPECT_EQ(icon->getOpacity(), 0);

    step(15);
    EXPECT_TRUE(icon->isVisible());
    // Halfway between the keys (0, 0) and (60, 30) lies (30, 15). Opacity is then 127.5, hence the
    // tolerance of 1, and visibility switched at frame 10 without any blend.
    EXPECT_TRUE(icon->getPosition().fuzzyEquals(Vec2(30, 15), 0.01f));
    EXPECT_NEAR(icon->getOpacity(), 128, 1);
    step(15);
    EXPECT_EQ(icon->getPosition(), Vec2(60, 30));
    EXPECT_EQ(icon->getOpacity(), 255);

    // An empty node name animates the node the time line runs on.
    ActionTimeline* pulse = LayoutLoader::createTimeline("SettlementView/AddRewardTip.csb");
    root->runAction(pulse);
    pulse->play("pulse", false);
    // Five frames into "pulse" is frame 35, halfway between scale 1 at 30 and 2 at 40.
    step(5);
    EXPECT_NEAR(root->getScaleX(), 1.5f, 0.01f);
}

TEST_F(TimelineTest, TimelineRunsOnAnotherNodeThatHasTheTrackedNames) {
    // A plain node built by hand, not from the layout: the tracks find their targets by name below
    // the node that runs them.
    Node* other = Node::create();
    Node* icon = Node::create();
    icon->setName("Icon_Image");
    other->addChild(icon);
    scene()->addChild(other);
    ActionTimeline* timeline = LayoutLoader::createTimeline("SettlementView/AddRewardTip.csb");
    other->runAction(timeline);
    timeline->play("tip", false);
    step(30);
    EXPECT_EQ(icon->getPosition(), Vec2(60, 30));
}

TEST_F(TimelineTest, StopAllActionsStopsTheTimeline) {
    ActionTimeline* timeline = nullptr;
    Node* root = showTip(timeline);
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("tip", true);
    step(10);
    // Frame 10 is in the middle of the move, so any later advance would show as a changed
    // position.
    Vec2 stoppedAt = findNode("Icon_Image", root)->getPosition();
    root->stopAllActions();
    step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(findNode("Icon_Image", root)->getPosition(), stoppedAt);
}

TEST_F(TimelineTest, PlayingAnUnknownAnimationChangesNothing) {
    ActionTimeline* timeline = nullptr;
    showTip(timeline);
    // An unknown name is refused with false and does not start the time line.
    EXPECT_FALSE(timeline->play("Rotate", true));
    EXPECT_FALSE(timeline->isPlaying());
}

}  // namespace
