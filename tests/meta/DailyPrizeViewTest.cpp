#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressViewTest.h"
#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "meta/DailyPrizeView.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::ProgressViewTest;
using Sounds = std::vector<std::string>;

constexpr const char* kPath = DailyPrizeView::kLayout;

// The reveal opened on the map as the daily tasks open it: timed, here with a delay long enough to see
// every entry unless a case says otherwise.
class DailyPrizeViewTest : public ProgressViewTest {
protected:
    DailyPrizeView* open(int gold, int diamonds, int coupons, float delay = 5.0f) {
        if (!map() && !enterMap()) return nullptr;
        tick(2);  // the calendar's first passes (the task day begins) are over
        m_events = events().size();
        m_root = UiManager::ShowUI(kPath, {Variant(gold), Variant(diamonds), Variant(coupons)},
                                   CloseType::Timed, delay);
        return m_root ? dynamic_cast<DailyPrizeView*>(m_root->getChildByName(BaseView::kViewName)) : nullptr;
    }
    std::string picture() const {
        return dynamic_cast<ImageView*>(in("Prize_Image", m_root))->getPictureName();
    }
    std::string amount() const { return textOf("Num_Label", m_root); }
    std::vector<std::string> eventsSinceOpening() const {
        std::vector<std::string> posted;
        for (size_t i = m_events; i < events().size(); ++i)
            if (events()[i] != "Event_TimeUpdate") posted.push_back(events()[i]);
        return posted;
    }

    Node* m_root = nullptr;
    size_t m_events = 0;
};

TEST_F(DailyPrizeViewTest, OneKindShowsOnlyItsEntryWithItsPictureAndPlaysOnce) {
    DailyPrizeView* view = open(0, 5, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPrizeCount(), 1);
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(1));
    EXPECT_EQ(picture(), "AllRes/Picture/OneArmBandit/S245.png");
    EXPECT_EQ(amount(), "+5");
    stepSeconds(4.0f);
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(1)) << "the reveal step finds no further entry";
    EXPECT_FLOAT_EQ(in("Prize_Image", m_root)->getScale(), 1.0f);
    EXPECT_EQ(soundsPlayed("voice/Reward"), 1);
}

TEST_F(DailyPrizeViewTest, EachLaterEntrySwapsInAfterTheLastOneShowedForASecondRestartingTheSound) {
    DailyPrizeView* view = open(100, 5, 2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPrizeCount(), 3);
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(0));
    EXPECT_EQ(picture(), "AllRes/Picture/OneArmBandit/S252.png");
    EXPECT_EQ(amount(), "+100");
    const Sounds first = soundCalls("voice/Reward");
    ASSERT_EQ(first.size(), 1u);
    Node* image = in("Prize_Image", m_root);
    Node* light = in("Bg_Image", m_root);

    step(60);  // 1.0 s: the hiding starts
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
    step(6);
    EXPECT_LT(image->getScale(), 1.0f);
    EXPECT_LT(light->getScale(), 1.0f) << "the light hides with the prize";
    step(5);  // 1.1833 s
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(0));
    step(1);  // 1.2 s
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(1));
    EXPECT_EQ(amount(), "+5");
    EXPECT_NEAR(image->getScale(), 0.01f, 1e-4f);
    EXPECT_EQ(image->getOpacity(), 50);
    step(12);  // 1.4 s: grown back
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
    EXPECT_EQ(image->getOpacity(), 255);
    EXPECT_FLOAT_EQ(light->getScale(), 1.0f);

    step(71);  // 2.5833 s
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(1));
    step(1);  // 2.6 s
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(2));
    EXPECT_EQ(picture(), "AllRes/Picture/OneArmBandit/S241.png");
    EXPECT_EQ(amount(), "+2");
    stepSeconds(1.5f);
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(2)) << "the last entry stays";

    // Restarted, not layered: each swap stops the sound playing before it plays it again.
    const Sounds calls = soundCalls("voice/Reward");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], first[0]);
    EXPECT_EQ(calls[1], "stop " + calls[0].substr(5));
    EXPECT_EQ(calls[2].substr(0, 5), "play ");
    EXPECT_EQ(calls[3], "stop " + calls[2].substr(5));
    EXPECT_EQ(calls[4].substr(0, 5), "play ");
}

TEST_F(DailyPrizeViewTest, TheTimerClosesItAsItIsAndItPostsNothingTapsAndTheBackKeyAside) {
    ASSERT_NE(open(100, 5, 2, 2.5f), nullptr);
    KeepAlive keep(m_root);
    tapOn(in("Clicked_Panel", m_root));
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(2.5f);
    EXPECT_TRUE(UiManager::isexistUI(kPath)) << "neither a tap nor the back key closes it";
    step(12);  // 2.7 s: the bonus claim's timer has run out, the coupons' swap came with it
    EXPECT_EQ(picture(), DailyPrizeView::pictureOf(2));
    step(6);
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(eventsSinceOpening(), std::vector<std::string>{});
}

// Given no amount above 0 (a task of a kind that pays nothing) it has no entry to read: it shows nothing,
// plays nothing, and its opener's timer closes it.
TEST_F(DailyPrizeViewTest, WithoutAnAmountAboveZeroItShowsNothingAndClosesOnItsTimer) {
    DailyPrizeView* view = open(0, 0, -3, 2.0f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPrizeCount(), 0);
    EXPECT_FALSE(shown(in("Prize_Image", m_root)));
    EXPECT_FALSE(shown(in("Num_Label", m_root)));
    EXPECT_TRUE(logged("opened without an amount above 0"));
    stepSeconds(2.0f);
    EXPECT_TRUE(UiManager::isexistUI(kPath));
    stepSeconds(0.3f);
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(soundsPlayed("voice/Reward"), 0);
}

}  // namespace
