#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "support/EngineTest.h"
#include "ui/CircleLabel.h"
#include "ui/CircleNumber.h"
#include "ui/NumberCount.h"

using namespace engine;

namespace {

class NumberCountTest : public testing_support::EngineTest {
protected:
    // A counter on a digit atlas, both on the scene, as a view sets them up.
    NumberCount* makeCounter(bool withDisplay = true) {
        auto* counter = new NumberCount();
        counter->init();
        counter->autorelease();
        scene()->addChild(counter);
        if (withDisplay) {
            m_atlas = TextAtlas::create("", "Number/figure5.png", 22, 25, "+");
            scene()->addChild(m_atlas);
            counter->setTextAtlas(m_atlas);
        }
        return counter;
    }
    // What the display shows after each of the next frames.
    std::vector<std::string> shownOver(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            step();
            shown.push_back(m_atlas->getString());
        }
        return shown;
    }
    TextAtlas* m_atlas = nullptr;
};

TEST_F(NumberCountTest, ARollTakesOneStepPerCallbackUpOrDown) {
    struct RollCase {
        int from;
        int to;
        int step;
        std::vector<std::string> shown;
    };
    const RollCase cases[] = {
        {0, 5, 1, {"1", "2", "3", "4", "5", "5", "5"}},
        {10, 7, 2, {"8", "7", "7"}},  // the last step takes only the rest
        {0, 7, 3, {"3", "6", "7", "7"}},
        {3, -2, 1, {"2", "1", "0", "-1", "-2", "-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        NumberCount* counter = makeCounter();
        ASSERT_TRUE(counter->setNumber(c.from, 0, false));
        EXPECT_EQ(m_atlas->getString(), std::to_string(c.from));
        counter->m_nvalueStep = c.step;
        ASSERT_TRUE(counter->setNumber(c.to, 0, true));
        EXPECT_EQ(m_atlas->getString(), std::to_string(c.from));  // nothing moves before the first callback
        EXPECT_EQ(shownOver(static_cast<int>(c.shown.size())), c.shown);
        scene()->removeAllChildren();
    }
}

TEST_F(NumberCountTest, AMaximumShowsAfterASlash) {
    NumberCount* counter = makeCounter();
    counter->setNumber(7, 20, false);
    EXPECT_EQ(m_atlas->getString(), "7/20");
    counter->setNumber(7, 0, false);
    EXPECT_EQ(m_atlas->getString(), "7");

    counter->setNumber(3, 20, false);
    counter->setNumber(5, 20, true);  // the maximum stays
    EXPECT_EQ(shownOver(3), (std::vector<std::string>{"4/20", "5/20", "5/20"}));
    counter->setNumber(5, 22, true);  // only the maximum moves
    EXPECT_EQ(shownOver(3), (std::vector<std::string>{"5/21", "5/22", "5/22"}));
    counter->setNumber(0, 0, false);
    counter->setNumber(2, 0, true);
    EXPECT_EQ(shownOver(2), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NumberCountTest, ASlowerIntervalStepsLessOften) {
    NumberCount* counter = makeCounter();
    counter->m_fvalueInterval = 0.05f;  // every third callback; the rest of each wait is dropped
    counter->setNumber(3, 0, true);
    EXPECT_EQ(shownOver(9), (std::vector<std::string>{"0", "0", "1", "1", "1", "2", "2", "2", "3"}));
}

TEST_F(NumberCountTest, ARollPacedByItsTargetTakesAboutASecondAndAZeroTargetNeverSteps) {
    struct PaceCase {
        int target;
        int step;
        float interval;
        int framesToTarget;  // -1: not rolled here
    };
    const PaceCase cases[] = {
        {0, 1, 1.0f / 60.0f, 0},  // 1/v would divide by zero: nothing to count
        {7, 1, 1.0f / 7.0f, 63},  // a step every ninth callback (8.57 frames)
        {60, 1, 1.0f / 60.0f, 60},  {61, 2, 1.0f / 60.0f, 31},
        {450, 8, 1.0f / 60.0f, 57}, {2147483647, 35791395, 1.0f / 60.0f, -1},  // no overflow rounding up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        NumberCount* counter = makeCounter();
        counter->setRollPace(c.target);
        EXPECT_EQ(counter->m_nvalueStep, c.step);
        EXPECT_FLOAT_EQ(counter->m_fvalueInterval, c.interval);
        if (c.framesToTarget >= 0) {
            ASSERT_TRUE(counter->setNumber(c.target, 0, true));
            const std::vector<std::string> shown = shownOver(c.framesToTarget + 5);
            const auto reached = std::find(shown.begin(), shown.end(), std::to_string(c.target));
            ASSERT_NE(reached, shown.end());
            EXPECT_EQ(reached - shown.begin() + 1, c.target == 0 ? 1 : c.framesToTarget);
            EXPECT_TRUE(std::all_of(reached, shown.end(),
                                    [&c](const std::string& s) { return s == std::to_string(c.target); }));
        }
        scene()->removeAllChildren();
    }
}

// A counter fed the int range's ends (a balance read at its end, a total clamped to it) counts the 2^32
// between them without wrapping and stops on its target.
TEST_F(NumberCountTest, ARollBetweenTheIntRangesEndsArrivesWithoutWrapping) {
    const int ends[][2] = {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {5, INT_MIN}};
    for (const auto& e : ends) {
        SCOPED_TRACE(std::to_string(e[0]) + " to " + std::to_string(e[1]));
        NumberCount* counter = makeCounter();
        counter->setNumber(e[0], 0, false);
        counter->rollTo(e[1], 0);
        // Paced by a distance capped at INT_MAX: about two seconds for the whole range.
        const std::vector<std::string> shown = shownOver(130);
        EXPECT_EQ(shown.back(), std::to_string(e[1]));
        for (size_t i = 1; i < shown.size(); ++i) {
            const long long before = std::stoll(shown[i - 1]), now = std::stoll(shown[i]);
            EXPECT_TRUE(e[1] < e[0] ? now <= before : now >= before) << shown[i - 1] << " then " << shown[i];
        }
        scene()->removeAllChildren();
    }
}

TEST_F(NumberCountTest, WithoutADisplayNothingIsSetOrCounted) {
    NumberCount* counter = makeCounter(false);
    EXPECT_FALSE(counter->setNumber(5, 0, true));
    EXPECT_EQ(counter->m_nvalueRemaining, 0);
    step(10);
    EXPECT_EQ(counter->m_nvalue, 0);
}

TEST_F(NumberCountTest, ACounterTakenOffItsViewStopsCounting) {
    NumberCount* counter = makeCounter();
    counter->retain();
    counter->setNumber(10, 0, true);
    step(2);
    counter->removeFromParent();
    step(5);
    EXPECT_EQ(m_atlas->getString(), "2");
    counter->release();
}

TEST_F(NumberCountTest, AnOdometerShowsOnlyTheColumnsItsValueNeeds) {
    CircleLabel* label = CircleLabel::createwithDigit(4);
    ASSERT_NE(label, nullptr);
    scene()->addChild(label);
    label->setNumProperty("Number/figure5.png", 22, 25, "0");
    label->setValueNum(-3);
    EXPECT_EQ(label->getValueNum(), 0);
    EXPECT_EQ(label->getusefulldigit(), 1);

    label->setValueNum(305);
    EXPECT_EQ(label->getusefulldigit(), 3);
    EXPECT_EQ(label->getContentSize(), Size(66.0f, 25.0f));
    const auto& columns = label->getColumns();
    const int digits[] = {5, 0, 3};
    const float xs[] = {44.0f, 22.0f, 0.0f};  // the units at the right
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(columns[j]->isVisible());
        EXPECT_EQ(columns[j]->getNumberValue(), digits[j]);
        EXPECT_FLOAT_EQ(columns[j]->getPositionX(), xs[j]);
    }
    EXPECT_FALSE(columns[3]->isVisible());

    stepSeconds(0.3f);  // each column's strip has slid to its digit
    EXPECT_FLOAT_EQ(columns[2]->getStrip()->getPositionY(), 3 * 25.0f);
    EXPECT_FLOAT_EQ(columns[0]->getStrip()->getPositionY(), 5 * 25.0f);
}

}  // namespace
