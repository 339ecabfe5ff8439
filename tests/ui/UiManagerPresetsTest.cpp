/*
 * Checks the UiManager helpers that work on plain nodes: the action presets, named animations, the
 * search for a child and the placing of nodes along a row. The fixture puts nodes of one fixed
 * size into the scene and sets the frame size. Time moves only when a test calls step or
 * stepSeconds, at 60 frames a second, so states are read at exact frames. Nodes from earlier cases
 * may stay in the scene, which is why each case works on nodes it has just added.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

class UiManagerPresetsTest : public testing_support::EngineTest {
protected:
    // The anchor point stays at its default (0, 0), on which the tests rely: a preset that
    // prepares the node shows itself by moving the anchor to the middle. The returned node belongs
    // to the scene, so no test releases it.
    Node* addNode(const Vec2& position, const std::string& name = "") {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize(Size(80.0f, 60.0f));
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
    // The frame that gives the visible left edge wanted (the design height always fills it).
    void showVisibleWidth(float width) { glView()->setFrameSize(width, 768.0f); }
};

// The length a preset returns must be the whole time it needs: after exactly that long no action
// may still run. The scale and opacity left behind differ by preset (shrink ends at 0.1, fade-out
// at 0), while rotation and position must always come back to where they began.
TEST_F(UiManagerPresetsTest, EachPresetHasItsLengthAndEndState) {
    struct PresetCase {
        ActionCombination preset;
        float length;
        float scale;
        int opacity;
    };
    const PresetCase cases[] = {
        {kActionWobble, 0.6f, 1.0f, 255}, {kActionSideShake, 0.4f, 1.0f, 255},
        {kActionPopIn, 0.2f, 1.0f, 255},  {kActionGrow, 0.2f, 1.0f, 255},
        {kActionShrink, 0.2f, 0.1f, 255}, {kActionFadeOut, 0.2f, 1.0f, 0},
        {kActionFadeIn, 0.2f, 1.0f, 255}, {kActionJitter, 0.3f, 1.0f, 255},
        {kActionDropIn, 0.4f, 1.0f, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        Node* node = addNode(Vec2(300.0f, 200.0f));
        EXPECT_FLOAT_EQ(UiManager::PlayActionCombination(node, c.preset), c.length);
        stepSeconds(c.length);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale);
        EXPECT_EQ(node->getOpacity(), c.opacity);
        EXPECT_NEAR(node->getRotation(), 0.0f, 1e-4f);
        EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(300.0f, 200.0f), 1e-3f));
    }
    // The table holds nine presets. An index just past them and a negative one both give a null
    // action, not a neighbouring entry.
    EXPECT_EQ(UiManager::GetActionByIndex(static_cast<ActionCombination>(9)), nullptr);
    EXPECT_EQ(UiManager::GetActionByIndex(static_cast<ActionCombination>(-1)), nullptr);
}

TEST_F(UiManagerPresetsTest, TheCallBackRunsWhenThePresetEnds) {
    Node* node = addNode(Vec2(300.0f, 200.0f));
    int calls = 0;
    EXPECT_FLOAT_EQ(
        UiManager::PlayActionCombination(node, kActionShrink, CallFunc::create([&calls] { ++calls; })), 0.2f);
    // 0.2 s is 12 frames, so after 11 the callback must still be waiting and the twelfth both ends
    // the shrink and calls it.
    step(11);
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getScale(), 0.1f);
}

// A caller may wait for the callback to carry on, so an unknown preset still runs it, with a
// length of 0. The untouched anchor shows that the preparation step was left out as well.
TEST_F(UiManagerPresetsTest, APresetOutsideTheTableRunsOnlyTheCallBack) {
    Node* node = addNode(Vec2(300.0f, 200.0f));
    int calls = 0;
    EXPECT_EQ(UiManager::PlayActionCombination(node, static_cast<ActionCombination>(12),
                                               CallFunc::create([&calls] { ++calls; })),
              0.0f);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.0f, 0.0f));
}

// Everything here is read before any step, because a preset sets its starting state during the
// call itself. If that waited for the first frame, the node would be drawn once in its old state.
TEST_F(UiManagerPresetsTest, PreparationsHappenAtOnceWithoutMovingTheNode) {
    Node* grown = addNode(Vec2(300.0f, 200.0f));
    UiManager::PlayActionCombination(grown, kActionGrow);
    EXPECT_FLOAT_EQ(grown->getScale(), 0.01f);
    EXPECT_EQ(grown->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(grown->getPosition(), Vec2(300.0f, 200.0f));

    Node* dropped = addNode(Vec2(300.0f, 200.0f));
    UiManager::PlayActionCombination(dropped, kActionDropIn);
    // The drop starts 50 above the node's own place, 250 for 200, and enlarged. The preset's end
    // state, checked further up, is the original position at scale 1.
    EXPECT_EQ(dropped->getPosition(), Vec2(300.0f, 250.0f));
    EXPECT_FLOAT_EQ(dropped->getScale(), 1.4f);

    Node* popped = addNode(Vec2(300.0f, 200.0f));
    UiManager::PlayActionCombination(popped, kActionPopIn);
    EXPECT_EQ(popped->getOpacity(), 30);
    EXPECT_FLOAT_EQ(popped->getScale(), 2.0f);
}

TEST_F(UiManagerPresetsTest, JitterDrawsSixOffsetsEachTimeItIsBuilt) {
    constexpr int kHalf = 1 << 30;
    constexpr int kMax = RandomSource::kRandMax;
    // getRand(1, 5) of these: 1, 3, 5, 1, 3, 5
    RandomSource::script({0, kHalf, kMax, 0, kHalf, kMax});
    Node* node = addNode(Vec2(300.0f, 200.0f));
    // The six numbers are taken in pairs as x and y offsets: (1, 3), (5, 1), (3, 5). All are drawn
    // while the action is built, so the script is empty before the first frame. At frame 3 the
    // node stands at the first offset, at frame 9 at the second, and at frame 18, the full 0.3 s,
    // it is home again.
    UiManager::PlayActionCombination(node, kActionJitter);
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    step(3);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(301.0f, 203.0f), 1e-3f));
    step(6);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(305.0f, 201.0f), 1e-3f));
    step(9);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(300.0f, 200.0f), 1e-3f));

    // A second play needs six new numbers. The largest value gives 5 for both axes, so 305 and 205
    // prove that the offsets of the first play are not kept.
    RandomSource::script({kMax, kMax, kMax, kMax, kMax, kMax});
    UiManager::PlayActionCombination(node, kActionJitter);
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    step(3);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(305.0f, 205.0f), 1e-3f));
}

TEST_F(UiManagerPresetsTest, PlayAnimationRepeatsTheNamedAnimationWithThePauseBetween) {
    // 30 frames turning the node from 0 to 90 degrees.
    LayoutBuilder layout("MTopNavigation/TrophyBlink.csb");
    layout.animation("TrophyBlink", 0, 30);
    layout.track("", TimelineProperty::Rotation).key(0, 0.0f).key(30, 90.0f);
    layout.registerLayout();

    struct TimesCase {
        int times;
        int plays;  // counted over 20 s
    };
    // The plays are counted by their starts. One lasts 30 frames, 0.5 s, and the pause is 1 s, so
    // an endless run (-1) starts every 1.5 s: at 0, 1.5 and so on up to 19.5, which makes 14
    // within 20 s. Zero means no play at all.
    const TimesCase cases[] = {{0, 0}, {1, 1}, {3, 3}, {-1, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        Node* node = addNode(Vec2(0.0f, 0.0f));
        node->setRotation(100.0f);  // above the animation's range, so that every play starts with a drop
        float last = node->getRotation();
        int plays = 0;
        UiManager::PlayAnimation(node, "MTopNavigation/TrophyBlink.csb", "TrophyBlink", 1.0f, c.times);
        // During a play the rotation only rises, and in the pause it holds, so a fall can only be
        // a new start. This first check stands before the loop because the call may set the first
        // frame at once.
        if (node->getRotation() < last) ++plays;
        last = node->getRotation();
        for (int frame = 0; frame < 20 * 60; ++frame) {
            step();
            if (node->getRotation() < last) ++plays;
            last = node->getRotation();
        }
        EXPECT_EQ(plays, c.plays);
        // An endless run still has its action at the end, so only the counted ones must have none
        // left.
        if (c.times >= 0) {
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        }
        node->removeFromParent();
    }
}

// The tree holds two nodes of the same name: one two levels further down in the panel, and one
// directly under the root but added later. The deeper one wins, because the panel's whole subtree
// is searched before its next sibling. A search level by level would give the other.
TEST_F(UiManagerPresetsTest, GetChildByNameTakesTheFirstMatchInPreOrder) {
    Node* root = addNode(Vec2(0.0f, 0.0f), "root");
    Node* panel = Node::create();
    root->addChild(panel);
    Node* inner = Node::create();
    inner->setName("Start_Button");
    Node* holder = Node::create();
    holder->setName("holder");
    panel->addChild(holder);
    holder->addChild(inner);
    Node* direct = Node::create();
    direct->setName("Start_Button");
    root->addChild(direct);

    EXPECT_EQ(UiManager::GetChildByName(root, "Start_Button"), inner);
    EXPECT_EQ(UiManager::GetChildByName(root, "holder"), holder);
    EXPECT_EQ(UiManager::GetChildByName(root, "root"), nullptr);  // below the root only
    EXPECT_EQ(UiManager::GetChildByName(root, ""), nullptr);      // unnamed nodes exist, yet nothing is found
    EXPECT_EQ(UiManager::GetChildByName(nullptr, "holder"), nullptr);
    EXPECT_EQ(UiManager::GetChildByName(root, "Start_button"), nullptr);
}

TEST_F(UiManagerPresetsTest, EdgeElementsKeepTheirDistanceFromTheScreensEdge) {
    struct EdgeCase {
        float frameWidth;  // at a height of 768
        float leftEdge;
    };
    // The design is 1664 wide, so a visible width of 1024 starts at (1664 - 1024) / 2 = 320. The
    // nodes are laid out for that width: 340 is 20 from its left edge and 1324 is 20 from its
    // right edge, 1344. Both distances must survive on wider frames.
    const EdgeCase cases[] = {{1024.0f, 320.0f}, {1464.0f, 100.0f}, {1664.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        showVisibleWidth(c.frameWidth);
        Node* left = addNode(Vec2(340.0f, 700.0f));
        Node* right = addNode(Vec2(1324.0f, 700.0f));
        UiManager::changeUIPosByResolution(left, true);
        UiManager::changeUIPosByResolution(right, false);
        EXPECT_FLOAT_EQ(left->getPositionX(), c.leftEdge + 20.0f);
        EXPECT_FLOAT_EQ(right->getPositionX(), c.leftEdge + c.frameWidth - 20.0f);
        EXPECT_FLOAT_EQ(left->getPositionY(), 700.0f);
    }
}

TEST_F(UiManagerPresetsTest, AnOddRowSpreadsFromItsMiddleOnWideScreens) {
    struct RowCase {
        float frameWidth;
        int count;
        std::vector<float> expected;
    };
    // The room gained is 320 minus the left edge, where the edge counts as at least 242, and it is
    // shared among the nodes on one side of the middle. For five nodes at left edge 100 that is
    // (320 - 242) / 2 = 39 a place: 600 becomes 561, and 500 becomes 500 - 2 x 39 = 422.
    const RowCase cases[] = {
        {1464.0f, 5, {422.0f, 561.0f, 700.0f, 839.0f, 978.0f}},  // left edge 100: capped at 242, step 39
        {1664.0f, 3, {522.0f, 700.0f, 878.0f}},                  // left edge 0: capped, step 78
        {1104.0f, 3, {560.0f, 700.0f, 840.0f}},                  // left edge 280: step 40
        {1024.0f, 5, {500.0f, 600.0f, 700.0f, 800.0f, 900.0f}},  // 4:3: nothing moves
        {1464.0f, 4, {500.0f, 600.0f, 700.0f, 800.0f}},          // even rows stay
        {1464.0f, 1, {700.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frameWidth << " x" << c.count);
        showVisibleWidth(c.frameWidth);
        std::vector<Node*> row;
        // The halving is done in whole numbers before the cast, so an odd row has its middle node
        // exactly at 700: five nodes start at 500.
        float first = 700.0f - 100.0f * static_cast<float>(c.count / 2);
        for (int i = 0; i < c.count; ++i)
            row.push_back(addNode(Vec2(first + 100.0f * static_cast<float>(i), 50.0f)));
        UiManager::changeUIPosByHorizontalDistribution(row);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(row[i]->getPositionX(), c.expected[i]) << i;
            EXPECT_FLOAT_EQ(row[i]->getPositionY(), 50.0f);
        }
    }
}

// The left neighbour is centred at 100 with width 40, so its right edge is 120; the right one has
// its left edge at 520. Three nodes cut these 400 into four parts of 100, which gives 220, 320 and
// 420. Had the scale of 3 counted, the left edge of the gap would be 160.
TEST_F(UiManagerPresetsTest, NodesAreSpacedEvenlyBetweenTwoNeighboursEdges) {
    Node* left = addNode(Vec2(100.0f, 0.0f));
    left->setContentSize(Size(40.0f, 10.0f));
    left->setAnchorPoint(Vec2(0.5f, 0.5f));
    left->setScale(3.0f);  // the content size counts, not the scaled one
    Node* right = addNode(Vec2(520.0f, 0.0f));
    right->setContentSize(Size(50.0f, 10.0f));
    std::vector<Node*> nodes = {addNode(Vec2(0.0f, 5.0f)), addNode(Vec2(0.0f, 6.0f)),
                                addNode(Vec2(0.0f, 7.0f))};
    UiManager::changeUIPosByHorizontalDistribution(left, right, nodes);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 220.0f);
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionX(), 420.0f);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionY(), 7.0f);
    // An empty list must simply return; there is no position to check.
    UiManager::changeUIPosByHorizontalDistribution(left, right, {});
}

}  // namespace
