/*
 * Runs the shared UI helpers of CommonMethod against real nodes and checks the numbers they
 * produce: distances, coordinate conversions, action timings and sounds. The fixture's addNode
 * puts a node in the running scene, a helper is called on it, and step or stepSeconds then
 * advances frames before scale, rotation, opacity or position is read. Time is counted in frames
 * of 1/60 s, so six steps are 0.1 s. Each check depends on the frames already stepped in its test,
 * so moving or adding a step shifts every later expectation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

class CommonMethodTest : public testing_support::EngineTest {
protected:
    // A node of the given size in the running scene, so that its actions run.
    Node* addNode(const Vec2& position, const Size& size = Size(100.0f, 100.0f)) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
};

TEST_F(CommonMethodTest, DistancesAndLengths) {
    EXPECT_EQ(CommonMethod::GetDistance(Vec2(1.0f, 2.0f), Vec2(4.0f, 6.0f)), Vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(CommonMethod::GetDistanceInPoints(Vec2(1.0f, 2.0f), Vec2(4.0f, 6.0f)), 5.0f);
    EXPECT_FLOAT_EQ(CommonMethod::getTriangularLength(-3.0f, 4.0f), 5.0f);
}

// The expected value is twice the angle between the two vectors from the origin: (1,0) and (0,1)
// are a quarter turn apart, which gives pi, and opposite vectors give 2 pi. Length does not
// matter, as (2,0) with (0,-5) also gives pi. A vector of zero length has no angle and must give
// 0, in either argument.
TEST_F(CommonMethodTest, DegreesInPointsIsTwiceTheAngleAtTheOrigin) {
    struct AngleCase {
        Vec2 a, b;
        float expected;
    };
    const AngleCase cases[] = {
        {Vec2(0.0f, 0.0f), Vec2(3.0f, 1.0f), 0.0f},
        {Vec2(3.0f, 1.0f), Vec2(0.0f, 0.0f), 0.0f},
        {Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), kPi},
        {Vec2(2.0f, 0.0f), Vec2(0.0f, -5.0f), kPi},
        {Vec2(2.0f, 0.0f), Vec2(-3.0f, 0.0f), 2.0f * kPi},
        {Vec2(3.0f, 4.0f), Vec2(3.0f, 4.0f), 0.0f},
        // Nearly parallel: the cosine rounds to a hair above 1 in single precision.
        {Vec2(-80.0f, 60.7142868f), Vec2(-1093.33337f, 829.761963f), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.a.x << "," << c.a.y << ") (" << c.b.x << "," << c.b.y << ")");
        float angle = CommonMethod::GetDegreesInPoints(c.a, c.b);
        // An arc cosine of a value just above 1 is not a number, so this is checked apart from the
        // expected angle and shows which of the two went wrong.
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.expected, 1e-5f);
    }
}

TEST_F(CommonMethodTest, WorldPointsGoThroughTheParent) {
    Node* parent = addNode(Vec2(100.0f, 50.0f));
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(30.0f, 40.0f));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10.0f, 20.0f);
    parent->addChild(child);
    Node* other = addNode(Vec2(500.0f, 500.0f));

    // The child's position (10,20) lies in the parent's space, which is scaled by 2 and moved to
    // (100,50): 100 + 2 * 10 = 120 and 50 + 2 * 20 = 90. The box starts half the child's size
    // before that position, at (-5,0), which converts to (90,50).
    EXPECT_EQ(CommonMethod::getWorldPoint(child), Vec2(120.0f, 90.0f));
    EXPECT_EQ(CommonMethod::getLeftWorldPoint(child), Vec2(120.0f, 90.0f));
    // Only the box's origin is converted: its size stays as the parent's space has it.
    EXPECT_EQ(CommonMethod::getWorldBoundingBox(child), Rect(90.0f, 50.0f, 30.0f, 40.0f));
    EXPECT_EQ(CommonMethod::getWorldCenterPoint(child), Vec2(120.0f, 50.0f));
    // The child's own origin is at (90,50) in the world. Seen from the node at (500,500) that is
    // 90 - 500 = -410 and 50 - 500 = -450.
    EXPECT_EQ(CommonMethod::getInNodePoint(child, Vec2(0.0f, 0.0f), other), Vec2(-410.0f, -450.0f));

    Node* loose = Node::create();
    loose->setPosition(7.0f, 8.0f);
    // A node without a parent has no space to convert from, so its own position must come back
    // unchanged.
    EXPECT_EQ(CommonMethod::getWorldPoint(loose), Vec2(7.0f, 8.0f));
}

TEST_F(CommonMethodTest, FoodPickStartsFromTheReferenceWidthOrATenth) {
    struct PickCase {
        const char* what;
        float referenceWidth;  // below 0: no reference
        float nodeWidth;
        float start;
    };
    const PickCase cases[] = {
        {"no reference", -1.0f, 100.0f, 0.1f},
        {"half as wide", 50.0f, 100.0f, 0.5f},
        {"reference without width", 0.0f, 100.0f, 0.1f},
        {"node without width", 50.0f, 0.0f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode(Vec2(0.0f, 0.0f), Size(c.nodeWidth, 80.0f));
        Node* reference =
            c.referenceWidth >= 0.0f ? addNode(Vec2(0.0f, 0.0f), Size(c.referenceWidth, 80.0f)) : nullptr;
        CommonMethod::PlayfoodPickAction(node, 1.2f, reference);
        EXPECT_FLOAT_EQ(node->getScale(), c.start);
        step(6);  // 0.1 s
        EXPECT_NEAR(node->getScale(), 1.2f, 1e-4f);
        step(3);  // 0.15 s: the dip
        EXPECT_NEAR(node->getScale(), 1.11f, 1e-4f);
        step(3);
        EXPECT_FLOAT_EQ(node->getScale(), 1.2f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CommonMethodTest, ShakeCallsBackAfterItsSwingsAndTheDelay) {
    Node* node = addNode(Vec2(0.0f, 0.0f));
    int calls = 0;
    // One swing is four turns of 0.1 s, so two swings last 0.8 s. Three frames are 0.05 s, half of
    // the first turn towards 15 degrees, hence 7.5. The delay of 1 s follows the swings, and the
    // wait below stops one frame short of its end to show that the callback has not come early.
    CommonMethod::PlayShake(node, 2, 0.1f, 15, 1, CallFunc::create([&calls] { ++calls; }));
    step(3);
    EXPECT_NEAR(node->getRotation(), 7.5f, 1e-3f);
    stepSeconds(0.8f - 0.05f);  // two swings of four 0.1 s turns
    EXPECT_FLOAT_EQ(node->getRotation(), 0.0f);
    stepSeconds(1.0f - 1.0f / 60.0f);
    EXPECT_EQ(calls, 0);
    step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonMethodTest, ShakeWithoutTimesSwingsForEverAndNeverCallsBack) {
    Node* node = addNode(Vec2(0.0f, 0.0f));
    int calls = 0;
    CommonMethod::PlayShake(node, 0, 0.1f, 15, 1, CallFunc::create([&calls] { ++calls; }));
    stepSeconds(30.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(3);  // 30.05 s: rounds of 1.2 s swing and 1 s delay put this 1.45 s into a round, in the delay
    EXPECT_FLOAT_EQ(node->getRotation(), 0.0f);
}

TEST_F(CommonMethodTest, PopOutAndInPulsesTwicePerRound) {
    Node* node = addNode(Vec2(0.0f, 0.0f));
    // A pulse grows for 0.1 s and shrinks for 0.1 s. Two rounds of two pulses make 0.8 s, which is
    // the 12 frames stepped here plus the 0.6 s below. With -1 as the count the action must still
    // be running after 20 s.
    CommonMethod::PlayPopOutAndIn(node, 2, 0.1f, 1.3f);
    step(6);
    EXPECT_NEAR(node->getScale(), 1.3f, 1e-4f);
    step(6);
    EXPECT_NEAR(node->getScale(), 1.0f, 1e-4f);
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    CommonMethod::PlayPopOutAndIn(node, -1, 0.1f, 1.3f);
    stepSeconds(20.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(CommonMethodTest, UpDownHopsAndSnapsBackThenCallsBack) {
    Node* node = addNode(Vec2(200.0f, 100.0f));
    int calls = 0;
    // The wait of 0.5 s comes once, before the first hop. A hop takes 0.25 s, or 15 frames, so
    // after 14 of them the node is 30 * 14 / 15 = 28 above its start. The second hop follows
    // without another wait, and the callback comes with its end.
    CommonMethod::PlayUpDown(node, 2, 0.5f, 0.25f, Vec2(0.0f, 30.0f),
                             CallFunc::create([&calls] { ++calls; }));
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100.0f);
    step(14);
    EXPECT_NEAR(node->getPositionY(), 128.0f, 1e-3f);
    step(1);  // the hop ends and snaps back in the same frame
    EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
    EXPECT_EQ(calls, 0);
    step(15);
    EXPECT_EQ(node->getPosition(), Vec2(200.0f, 100.0f));
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonMethodTest, ShowAndHideFadeAndScaleAndHandTheNodeToTheCallback) {
    Node* node = addNode(Vec2(0.0f, 0.0f));
    std::vector<Node*> shown, hidden;
    CommonMethod::ShowUIWithAnimation(node, [&shown](Node* n) { shown.push_back(n); });
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScale(), 0.0f);
    step();
    EXPECT_EQ(shown, std::vector<Node*>{node});  // at once, not at the end
    stepSeconds(0.16f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getScale(), 1.0f);

    CommonMethod::HidUIWithAnimation(node, [&hidden](Node* n) { hidden.push_back(n); });
    // Hiding reports at its end, unlike showing: after nine frames the callback must still be
    // waiting, and the tenth frame brings it together with opacity 0 and scale 0.
    step(9);
    EXPECT_TRUE(hidden.empty());
    step(1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScale(), 0.0f);
    EXPECT_EQ(hidden, std::vector<Node*>{node});
}

TEST_F(CommonMethodTest, EndlessPresetsByIndex) {
    EXPECT_EQ(CommonMethod::GetActionByIndex(3), nullptr);
    EXPECT_EQ(CommonMethod::GetActionByIndex(-1), nullptr);

    Node* spinner = addNode(Vec2(0.0f, 0.0f));
    spinner->runAction(CommonMethod::GetActionByIndex(2));
    stepSeconds(1.5f);
    EXPECT_NEAR(spinner->getRotation(), 180.0f, 1e-3f);

    Node* blinker = addNode(Vec2(0.0f, 0.0f));
    blinker->runAction(CommonMethod::GetActionByIndex(1));
    stepSeconds(1.0f);
    EXPECT_EQ(blinker->getOpacity(), 50);
    stepSeconds(0.5f);
    EXPECT_EQ(blinker->getOpacity(), 255);

    Node* wobbler = addNode(Vec2(0.0f, 0.0f));
    wobbler->runAction(CommonMethod::GetActionByIndex(0));
    stepSeconds(0.2f);
    EXPECT_NEAR(wobbler->getRotation(), 20.0f, 1e-3f);
    stepSeconds(10.0f);
    EXPECT_EQ(wobbler->getNumberOfRunningActions(), 1u);
}

TEST_F(CommonMethodTest, PlayVoiceIsSilencedByTheMusicSwitch) {
    testing_support::TempDir assets, writable;
    FileUtils::getInstance()->setAssetRoot(assets.path());
    FileUtils::getInstance()->setWritablePath(writable.path());
    std::string file = assets.file("Tap.ogg");
    FILE* f = std::fopen(file.c_str(), "w");
    std::fclose(f);

    // The name is given without its extension, and the path that comes back shows ".ogg" added.
    // The file made above is empty, so only its presence counts. A name without a file gives -1,
    // and so does an existing one once "MusicOn" is false.
    int id = CommonMethod::PlayVoice("Tap", true, 0.5f);
    ASSERT_NE(id, -1);
    EXPECT_EQ(AudioEngine::getFilePath(id), "Tap.ogg");
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.5f);
    EXPECT_TRUE(AudioEngine::isLoop(id));
    EXPECT_EQ(CommonMethod::PlayVoice("~", false, 1.0f), -1);
    UserDefault::getInstance()->setBoolForKey("MusicOn", false);
    EXPECT_EQ(CommonMethod::PlayVoice("Tap", false, 1.0f), -1);
}

}  // namespace
