/*
 * Opens the charge shop on the fixture's map through its event, taps it as a player would, and
 * compares three places: the labels and pictures on screen, the countdown row in memory and the
 * columns on disk. The two tabs share one view, and its seventh slot also carries the rebate
 * marker with its countdown and bonus. Time moves by tick() and random draws are queued before an
 * opening, so each rebate case has one outcome. A purchase takes two steps: the tap asks the host,
 * then the test calls the payment callback itself, and that call brings the grant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/base/RandomSource.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "host/HostCallbacks.h"
#include "meta/ChargeShopView.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;

// The amounts the tabs must show, row by row. The seventh gold amount, 500, is also the base of
// the "+10;" bonus and of the 550 granted while a rebate runs.
const char* const kGoldGives[] = {"100", "200", "300", "400", "450", "480", "500"};
const char* const kDiamondGives[] = {"10", "20", "30", "40", "50", "60", "70"};

class ChargeShopViewTest : public OfferTest {
protected:
    // The shop as the map opens it on the tab, grown in.
    ChargeShopView* openShop(int tab) {
        openByEvent("Event_UserDataMoneyLack", tab);
        return topView<ChargeShopView>();
    }
    static std::string slot(int n) { return "Goods" + std::to_string(n); }
    // Looked up below slot 7 because other slots hold a Hot_Image too: the one in slot 2 pulses,
    // while this one is shown for a rebate.
    Node* marker() const { return inTop("Hot_Image", slot(7)); }
};

TEST_F(ChargeShopViewTest, EachTabShowsItsSevenGoodsAndASwitchRollsNoRebateForTheOther) {
    ChargeShopView* shop = openShop(0);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(textInTop("Title_FontLabel"), "text19");
    EXPECT_EQ(textInTop("Descri_Label", slot(7)), "text20");
    EXPECT_EQ(textInTop("Extern_Label", slot(7)), "text21");
    // Taking the array by reference to exactly seven elements makes a list of another length a
    // compile error, so the loop cannot read past its end.
    auto expectTab = [this](int tab, const char* const(&gives)[7]) {
        SCOPED_TRACE(tab);
        const char* selected = tab == 0 ? "Gold_Button" : "Diamond_Button";
        const char* other = tab == 0 ? "Diamond_Button" : "Gold_Button";
        EXPECT_EQ(dynamic_cast<Button*>(inTop(selected))->getNormalPicture(), ChargeShopView::kSelectedTab);
        EXPECT_EQ(dynamic_cast<Button*>(inTop(other))->getNormalPicture(), ChargeShopView::kOtherTab);
        EXPECT_TRUE(inTop("Arrow_Image", selected)->isVisible());
        EXPECT_FALSE(inTop("Arrow_Image", other)->isVisible());
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(textInTop("Num_Label" + std::to_string(n)), gives[n - 1]);
            EXPECT_EQ(dynamic_cast<ImageView*>(inTop("Goods_Image", slot(n)))->getPictureName(),
                      ChargeShopView::goodsPicture(tab, n - 1));
            // Row n costs n - 1 and 99 hundredths: row 1 reads 0.99 and row 7 reads 6.99, the
            // price that the purchase test finds in the save as 699.
            EXPECT_EQ(textInTop("DollarNum_Label", slot(n)), std::to_string(n - 1) + ".99");
        }
    };
    expectTab(0, kGoldGives);
    // The loop above compares the pictures with goodsPicture() itself, so two literal paths pin
    // what that function returns, at the first gold good and the last diamond one.
    EXPECT_EQ(ChargeShopView::goodsPicture(0, 0), std::string("AllRes/Picture/Common/S46.png"));
    EXPECT_EQ(ChargeShopView::goodsPicture(1, 6), std::string("AllRes/Picture/Common/S33.png"));
    EXPECT_EQ(countdown().at("goldrebate").asInt(), 1) << "the first opening ever rolls for the tab shown";

    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Diamond_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    EXPECT_EQ(shop->getType(), 1);
    expectTab(1, kDiamondGives);
    EXPECT_EQ(countdown().at("diamondrebate").asInt(), 0);
    // A roll that succeeded would have set both the flag and the start time, so both are read from
    // disk, and both must still be 0 after the switch.
    EXPECT_EQ(onDisk("diamondrebate || ' ' || diamondtime", "timedata"), "0 0");
    tapInTop("Gold_Button");
    expectTab(0, kGoldGives);
}

TEST_F(ChargeShopViewTest, TheHotGoodPulsesAndThePopularBadgeShakesThreeTimesRestsAndShakesAgain) {
    ASSERT_NE(enterMap(), nullptr);
    post("Event_UserDataMoneyLack", 0);  // built at once: the decorations start with it
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(inTop("HotBg_Image", slot(n))->isVisible(), n == 2);
        EXPECT_EQ(inTop("Popular_Image", slot(n))->isVisible(), n == 5);
    }
    Node* badge = inTop("Popular_Image", slot(5));
    Node* hot = inTop("Hot_Image", slot(2));
    // The largest swing and the smallest pulse over frames [from, to) from now on.
    int frame = 0;
    // The frame counter lives outside the lambda and runs on from call to call, so the windows
    // must be asked for in rising order. Frames before `from` are stepped but not measured. A
    // window without movement returns the starting pair, rotation 0 and scale 1.
    auto over = [&](int from, int to) {
        std::pair<float, float> seen{0.0f, 1.0f};
        for (; frame < to; ++frame) {
            if (frame >= from) {
                seen.first = std::max(seen.first, std::fabs(badge->getRotation()));
                seen.second = std::min(seen.second, hot->getScale());
            }
            step();
        }
        return seen;
    };
    // Twelve turns of 0.04 s take 0.48 s, or 28.8 frames at sixty a second, and 2 s of rest end at
    // frame 148.8. The windows stop short of these changes and start again after them, so no
    // window mixes swinging with rest.
    const auto shaking = over(0, 29);  // three swings of four 0.04 s turns
    EXPECT_NEAR(shaking.first, 20.0f, 0.01f);
    EXPECT_NEAR(shaking.second, 0.8f, 0.02f);
    EXPECT_FLOAT_EQ(over(30, 148).first, 0.0f) << "2 s of rest";
    EXPECT_NEAR(over(150, 178).first, 20.0f, 0.01f) << "and again";
    EXPECT_FLOAT_EQ(inTop("Hot_Image", slot(1))->getScale(), 1.0f);
}

TEST_F(ChargeShopViewTest, EachBuyButtonAsksForItsPayIndexWithoutASoundAndTheShopStaysAsItIs) {
    struct BuyCase {
        int tab;  // as opened
        int row;
        int payIndex;
    };
    // Gold rows ask for row - 1 and diamond rows for row + 6: gold row 7 gives 6, diamond row 1
    // gives 7 and diamond row 7 gives 13.
    const BuyCase cases[] = {
        {0, 3, 2},
        {0, 7, 6},
        {1, 1, 7},
        {1, 7, 13},
        // Any tab but gold is the diamonds: their goods shown, their pay indices asked for.
        {2, 7, 13},
        {-1, 1, 7},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.row));
        ChargeShopView* shop = openShop(c.tab);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(textInTop("Num_Label1"), c.tab == 0 ? "100" : "10");
        const int taps = soundsPlayed("voice/Tap_Button");
        const size_t asked = purchasesAsked().size();
        tapInTop("Charge_Button", slot(c.row));
        ASSERT_EQ(purchasesAsked().size(), asked + 1);
        EXPECT_EQ(purchasesAsked().back(), c.payIndex);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps);
        stepSeconds(0.5f);
        // The same pointer must still be on top half a second later, so a shop that had closed or
        // been replaced after the request would fail here.
        EXPECT_EQ(topView<ChargeShopView>(), shop);
        closeViews();
    }
    // Offline the host is not asked.
    hostAnswers("isNetworkAvalible", false);
    ASSERT_NE(openShop(0), nullptr);
    tapInTop("Charge_Button", slot(1));
    // Each of the online cases asked exactly once, so a total equal to their number means the
    // offline tap added nothing.
    EXPECT_EQ(purchasesAsked().size(), std::size(cases));
}

TEST_F(ChargeShopViewTest, TheFirstOpeningEverStartsTheRebateAndShowsItsCountdownAndBonus) {
    ASSERT_NE(openShop(0), nullptr);
    // Read before any tick, so it is the same second that the opening stored as the start. The
    // tick further down then takes one second off the full hour.
    const int64_t started = now();
    EXPECT_EQ(onDisk("goldrebate || ' ' || goldtime", "timedata"), "1 " + std::to_string(started));
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(textInTop("LimitTime_Label", slot(7)), "01:00:00");
    EXPECT_EQ(textInTop("Percent_AtlasLabel", slot(7)), "+10;");  // 50 of 500
    tick();
    EXPECT_EQ(textInTop("LimitTime_Label", slot(7)), "00:59:59");
    EXPECT_EQ(countdown().at("diamondrebate").asInt(), 0);
}

TEST_F(ChargeShopViewTest, ARebateStartsOnlyPastItsLengthAndPauseAndWithinItsOdds) {
    // The last argument is the odds: 0 for gold and 30 for diamonds. The tab of a case therefore
    // also picks the odds it runs under.
    setPrivilege("goldprivilege", kRebatePause, 0);
    setPrivilege("diamondprivilege", kRebatePause, 30);
    ASSERT_NE(enterMap(), nullptr);
    constexpr int64_t kNever = -1;
    struct RollCase {
        const char* name;
        int tab;
        int64_t startedAgo;  // kNever: "0", as before the first
        int draw;            // 0: none expected
        bool starts;
    };
    // The cases sit on both sides of each limit. A draw of 30 starts at odds of 30 and 31 does
    // not, while at odds of 0 even the lowest draw, 1, fails. At exactly length plus pause nothing
    // is drawn, and one second later it is.
    const RollCase cases[] = {
        {"odds 0", 0, kNever, 1, false},
        {"a draw within the odds", 1, kNever, 30, true},
        {"a draw past them", 1, kNever, 31, false},
        {"ended less than its pause ago", 1, kRebateLength + kRebatePause, 0, false},
        {"ended its pause ago and a second", 1, kRebateLength + kRebatePause + 1, 30, true},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        const char* flag = c.tab == 0 ? "goldrebate" : "diamondrebate";
        const char* time = c.tab == 0 ? "goldtime" : "diamondtime";
        const int64_t start = c.startedAgo == kNever ? 0 : now() - c.startedAgo;
        setRebate(flag, 0, time, start);
        const std::string before = onDisk(time, "timedata");
        // Where no draw is expected a 1 is queued all the same. It would be within the odds of 30,
        // so only the unfinished pause can keep the rebate from starting, and the value must still
        // be waiting afterwards.
        drawNext(c.draw == 0 ? 1 : c.draw, 1, 100);
        ASSERT_NE(openShop(c.tab), nullptr);
        EXPECT_EQ(drawsLeftAtOpening(), c.draw == 0 ? 1u : 0u) << "whether the odds were drawn";
        RandomSource::reset();
        EXPECT_EQ(countdown().at(flag).asInt(), c.starts ? 1 : 0);
        EXPECT_EQ(marker()->isVisible(), c.starts);
        // A start writes the present time, while a refusal must leave the stored time as it was,
        // or the pause would be counted from the wrong moment.
        EXPECT_EQ(onDisk(time, "timedata"), c.starts ? std::to_string(now()) : before);
        closeViews();
    }
}

TEST_F(ChargeShopViewTest, TheLastSecondReadsZeroThenTheRebateEndsAndTheMarkerHides) {
    ASSERT_NE(enterMap(), nullptr);
    // Started one second short of its length ago, so one second is left. The first tick brings the
    // elapsed time level with the length, which still counts as running; the second takes it past
    // and ends the rebate.
    setRebate("goldrebate", 1, "goldtime", now() - (kRebateLength - 1));
    ASSERT_NE(openShop(0), nullptr);
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(textInTop("LimitTime_Label", slot(7)), "00:00:01");
    tick();
    EXPECT_EQ(textInTop("LimitTime_Label", slot(7)), "00:00:00");
    EXPECT_EQ(countdown().at("goldrebate").asInt(), 1);
    EXPECT_TRUE(marker()->isVisible());
    tick();
    EXPECT_EQ(onDisk("goldrebate", "timedata"), "0");
    EXPECT_FALSE(marker()->isVisible());
    // One more tick after the end shows that the label stays at zero and does not run into
    // negative time.
    tick();
    EXPECT_EQ(textInTop("LimitTime_Label", slot(7)), "00:00:00");
}

TEST_F(ChargeShopViewTest, EachRebateEndsByItsOwnLengthWhicheverTabIsShown) {
    setGroup("dorbuydiamond", R"([{"give": 10}, {"give": 20}, {"give": 30}, {"give": 40}, {"give": 50},
                                  {"give": 60}, {"give": 70, "extra": 7, "time": 7200}])");
    ASSERT_NE(enterMap(), nullptr);
    // Both start at the same moment, 5000 s ago, which is past the gold rebate's hour but inside
    // the 7200 s set above for diamonds. Only the lengths can make them end differently.
    setRebate("goldrebate", 1, "goldtime", now() - 5000);
    setRebate("diamondrebate", 1, "diamondtime", now() - 5000);
    ASSERT_NE(openShop(0), nullptr);
    tick();
    EXPECT_EQ(countdown().at("goldrebate").asInt(), 0);
    EXPECT_EQ(countdown().at("diamondrebate").asInt(), 1) << "2200 s of its 7200 are left";
    EXPECT_TRUE(marker()->isVisible());
}

TEST_F(ChargeShopViewTest, TheSeventhGoodGrantsItsExtraOnlyWhileItsRebateRuns) {
    setPrivilege("goldprivilege", kRebatePause, 0);
    ASSERT_NE(enterMap(), nullptr);
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        // Started ten seconds ago, or never, and odds of 0 start no other.
        setRebate("goldrebate", flag, "goldtime", flag ? now() - 10 : 0);
        ASSERT_NE(openShop(0), nullptr);
        const int gold = player().at("glod").asInt();
        const int spent = player().at("costdollar").asInt();
        tapInTop("Charge_Button", slot(7));
        ASSERT_EQ(purchasesAsked().back(), 6);
        // The tap has only asked for index 6. The grant follows from this call, which the test
        // makes in the host's place.
        CpPayOkCallBack(6);
        tick();
        const int granted = flag ? 550 : 500;
        EXPECT_EQ(player().at("glod").asInt(), gold + granted);
        drain();
        EXPECT_EQ(saveValue("select glod from userdata"), std::to_string(gold + granted));
        EXPECT_EQ(saveValue("select costdollar from userdata"), std::to_string(spent + 699));
        // costdollar grows by 699 in both passes, but this column reads 699 each time: it keeps
        // the largest single payment and not the sum.
        EXPECT_EQ(saveValue("select Maxrecharge from userdata"), "699");
        ASSERT_EQ(openViews().back().path, kPrizeView);
        // The pop-up gets one entry with the whole amount, 550 or 500, and not the base and the
        // extra apart.
        EXPECT_EQ(openViews().back().values, (ViewArgs{PrizeEntry{0, granted}.toVariant()}));
        closeViews();
    }
}

TEST_F(ChargeShopViewTest, FromTheThirdOpeningSinceASignInTheFailurePackIsPushedOnceADayWithEveryWindowShut) {
    startGame();
    // Starting from 7 makes the reset visible: after the sign-in the first opening must save 1,
    // not 8.
    setColumn("userdata", "Clickedcount", Variant(7));
    setColumn("userdata", "signtime", Variant(std::to_string(now() - 86400)));
    setColumn("activitydata", "Failshowtime", Variant(std::to_string(now() - 86400)));
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_EQ(openViews().size(), 1u);
    stepSeconds(0.3f);
    tapWidget("Rec_Button");  // the day's sign-in starts the count again
    stepSeconds(2.5f);        // its prize pop-up shows, then both close
    ASSERT_TRUE(openViews().empty());

    struct OpeningCase {
        const char* name;
        const char* openWindow;  // null: none
        bool pushes;
    };
    // The third opening is held back by the open window alone, and the fourth shows that this did
    // not use up the day's push. The fifth is stopped by the time that the fourth has just saved.
    const OpeningCase cases[] = {
        {"the first", nullptr, false},
        {"the second", nullptr, false},
        {"the third, the day's tasks open", "DailyTaskopen", false},
        {"the fourth, every window shut", nullptr, true},
        {"the fifth, the same day", nullptr, false},
    };
    int opening = 0;
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* window : {"Thanksopen", "Christmasopen", "NewYearopen", "DailyTaskopen"})
            setColumn("activitydata", window,
                      Variant(c.openWindow && std::string(c.openWindow) == window ? 1 : 0));
        drawNext(1, 0, 1);
        openByEvent("Event_UserDataMoneyLack", 0);
        ASSERT_FALSE(openViews().empty());
        EXPECT_EQ(openViews()[0].path, kShop);
        ++opening;
        drain();
        EXPECT_EQ(saveValue("select Clickedcount from userdata"), std::to_string(opening));
        if (c.pushes) {
            ASSERT_EQ(openViews().size(), 2u);
            EXPECT_EQ(openViews()[1].path, kFailPack);
            EXPECT_EQ(openViews()[1].values, (ViewArgs{Variant(1), Variant(0)}));
            EXPECT_EQ(saveValue("select Failshowtime from activitydata"), std::to_string(now()));
        } else {
            EXPECT_EQ(openViews().size(), 1u);
        }
        RandomSource::reset();
        closeViews();
    }
}

TEST_F(ChargeShopViewTest, ItClosesOnceAfterItsRequestThenAsksForItsInterstitialAndTellsTheScreensBehind) {
    hostAnswers("hasInterstitial", true);
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        ASSERT_NE(openShop(1), nullptr);
        const size_t mark = events().size();
        const int taps = soundsPlayed("voice/Tap_Button");
        m_host->clearCalls();
        if (byBackKey) {
            pressKey(KeyCode::KEY_BACK);
            // Six frames in, the view is still shrinking. The second request must be ignored, or
            // the interstitial and the closing events below would appear twice.
            step(6);
            pressKey(KeyCode::KEY_BACK);
        } else {
            tapInTop("Close_Button");
            step(6);
            tapInTop("Close_Button");  // while it shrinks
        }
        stepSeconds(0.5f);
        EXPECT_TRUE(openViews().empty());
        // The map sounds the back key itself.
        if (!byBackKey) {
            EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        }
        EXPECT_EQ(hostInts("showInterstitial"), (std::vector<std::vector<int>>{{6}}));
        EXPECT_EQ(eventsSince(mark), (std::vector<std::string>{"Event_UICloseShowAd", "Event_CloseCharge"}));
    }
}

TEST_F(ChargeShopViewTest, ASeventhGoodThatGivesNothingShowsABonusOfNothing) {
    // With a give of 0 the percentage of extra over give would divide by zero. The label must read
    // "+0;" instead, while the rebate itself starts and counts down as usual.
    setGroup("dorbuygold", R"([{"give": 1}, {"give": 2}, {"give": 3}, {"give": 4}, {"give": 5}, {"give": 6},
                               {"give": 0, "extra": 50, "time": 3600}])");
    ASSERT_NE(openShop(0), nullptr);
    EXPECT_EQ(countdown().at("goldrebate").asInt(), 1);
    EXPECT_EQ(textInTop("Percent_AtlasLabel", slot(7)), "+0;");
    EXPECT_EQ(textInTop("LimitTime_Label", slot(7)), "01:00:00");
}

}  // namespace
