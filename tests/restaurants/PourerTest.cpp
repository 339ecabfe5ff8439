/*
 * Tests the shared Pourer through a small subclass that states its own rules and counts the calls
 * of its two display hooks. Each test places a pourer, starts it with activeMachine(), steps the
 * clock and then looks at fullCup(), which stays null until the pour has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "StationFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/Pourer.h"

using namespace engine;

namespace {

// A pourer of another restaurant in the family: the cola pourer's layout and data, with the rules the other
// single-cup pourers state (a tutorial pour of 2/3 s, a fly-back to the cup itself).
class RulePourer : public Pourer {
public:
    // Gives null when initPourer() fails, after deleting the half-made object. On success the
    // pourer is autoreleased, so the caller has nothing to release.
    static RulePourer* create() {
        auto* pourer = new RulePourer();
        if (!pourer->initPourer(1, 2002)) {
            delete pourer;
            return nullptr;
        }
        pourer->autorelease();
        return pourer;
    }

    using Pourer::flyBack;
    using Pourer::fullCup;
    int pours = 0;
    int fills = 0;

protected:
    void showPouring() override { ++pours; }
    void showFull() override { ++fills; }

private:
    RulePourer() : Pourer(rules()) {}

    static PourRules rules() {
        PourRules rules;
        rules.layout = "Scene/HamburgerScene/ColaMachine/ColaMachine.csb";
        rules.foodId = 1021;
        rules.skeleton = "cola/%d";
        rules.pourSound = "voice/Add_Cola";
        rules.guideKey = "Gt3_1_1";
        // Pours per second in the tutorial: 1 / 1.5 is about 0.67 s.
        rules.guideSpeed = 1.5f;
        return rules;
    }
};

}  // namespace

class PourerTest : public StationTest {
protected:
    SkeletonAnimation* cup() {
        return dynamic_cast<SkeletonAnimation*>(findNode("Cup_Node")->getChildren().at(0));
    }
};

TEST_F(PourerTest, AGuideSpeedOfOneAndAHalfPoursInTwoThirdsOfASecond) {
    RulePourer* pourer = place(RulePourer::create());
    ASSERT_NE(pourer, nullptr);
    // Set before activeMachine(), so that the pour starts at the tutorial's speed.
    setGuide("Gt3_1_1");
    pourer->activeMachine();
    EXPECT_EQ(pourer->pours, 1);
    // 2 s of animation squeezed into 2/3 s has to run 3 times as fast.
    EXPECT_FLOAT_EQ(cup()->getTimeScale(), 3.0f);  // a "play" of 2 s
    // 0.6 s is just short of the 0.67 s pour and 0.7 s just past it.
    stepSeconds(0.6f);
    EXPECT_EQ(pourer->fullCup(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(pourer->fullCup(), cup());
    EXPECT_EQ(pourer->fills, 1);
}

TEST_F(PourerTest, WithoutAFlyBackTargetACupFliesBackToItselfAtItsOwnWidth) {
    RulePourer* pourer = place(RulePourer::create());
    pourer->activeMachine();
    stepSeconds(5.1f);
    const Vec2 home = cup()->getPosition();
    // The dragged picture lives in another panel, so the two places can only be compared in world
    // space.
    const Vec2 world = cup()->getParent()->convertToWorldSpace(home);
    pourer->touchMaterial();
    ImageView* dragged = pickUp("AllRes/Picture/Material/1/cola_full.png", world + Vec2(1500.0f, 0.0f));
    // The flight ends by taking the picture off its parent; without this reference it could be
    // gone before its position and scale are read.
    dragged->retain();
    pourer->flyBack(dragged);
    stepSeconds(0.55f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), world);
    // The picture is 80 wide, so a scale of 0.75 brings it to the cup's 60.
    EXPECT_FLOAT_EQ(dragged->getScale(), 60.0f / 80.0f);  // the skeleton's box is 60 wide
    dragged->release();
    EXPECT_EQ(cup()->getPosition(), home);
    EXPECT_EQ(pourer->fullCup(), cup());
    // The same cup is full again without a second pour.
    EXPECT_EQ(pourer->pours, 1);
}
