/*
 * Tests the New Year offer from its opening to its closing: what each pack shows, which purchase
 * it asks for, the pop-up a grant brings, and the events and advertisement that follow a close.
 * The openOffer helper leads to the offer in two ways, and its fatal checks only return from the
 * helper, so the tests wrap it in ASSERT_NO_FATAL_FAILURE. Events are compared from a mark taken
 * just before the action, which keeps those of the opening out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NewYearTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "host/HostCallbacks.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using events_test::NewYearTest;
using Calls = std::vector<std::vector<int>>;
using Paths = std::vector<std::string>;

class NYActivityPromptTest : public NewYearTest {
protected:
    // The offer as the map opens it: from its button, or on arrival once the pack's interval has passed.
    void openOffer(bool byButton) {
        ASSERT_NO_FATAL_FAILURE(enterWithPackets(0, 0, 0));
        if (byButton) {
            tapOnMap("NewYearActivity_Button");
        } else {
            // On arrival the map is entered a second time: the views are cleared and the show time
            // set to "0" beforehand, because the entry itself has to bring up the offer. The host
            // calls are cleared before that entry, not after, so the offer's own report to the
            // host stays on record.
            UiManager::clearUI();
            setColumn("activitydata", "NewYearActivityshowtime", Variant("0"));
            m_host->clearCalls();
            scriptMapDraws();
            ASSERT_NE(enterMap(), nullptr);
            stepSeconds(0.25f);
        }
        ASSERT_EQ(openPaths(), Paths{kOffer});
    }
};

TEST_F(NYActivityPromptTest, EachPackShowsItsPacketsElseDiamondsElseGoldItsDiscountAndPrice) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "by its button" : "on arrival");
        ASSERT_NO_FATAL_FAILURE(openOffer(byButton));
        // The view's value tells how it was opened, 1 by the button and 0 on arrival, and the host
        // is sent the same number exactly once.
        EXPECT_EQ(openViews().back().values, ViewArgs{Variant(byButton ? 1 : 0)});
        EXPECT_EQ(hostInts("EnterNewYearEvent"), Calls{{byButton ? 1 : 0}});
        if (byButton) {
            EXPECT_EQ(hostInts("hideNative").size(), 1u);
        }
        EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text910"));
        auto* lantern = dynamic_cast<SkeletonAnimation*>(inTop("Lantern_Node")->getChildren().at(0));
        ASSERT_NE(lantern, nullptr);
        EXPECT_EQ(lantern->getCurrent(0)->getAnimationName(), "play");

        // The amounts cover the fallback order: the first pack shows its 10 packets, while the
        // second has neither packets nor diamonds and so shows 5000 gold.
        EXPECT_EQ(textInTop("Num_Label1", "ItemBg_Image1"), "10");
        EXPECT_EQ(textInTop("Num_Label1", "ItemBg_Image2"), "5000") << "no packets, no diamonds";
        EXPECT_EQ(textInTop("Num_Label1", "ItemBg_Image3"), "300");
        EXPECT_EQ(textInTop("Tip_Label", "ItemBg_Image2"), "-20;");
        EXPECT_EQ(textInTop("Tip_Label", "ItemBg_Image3"), "-45;");
        const char* prices[] = {"6.0", "12.5", "30.0"};
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(textInTop("DollarNum_Label", "ItemBg_Image" + std::to_string(i)), prices[i - 1]) << i;
        closeViews();
    }
}

TEST_F(NYActivityPromptTest, EachBuyButtonAsksForItsPayIndexAndTheOfferStaysWhileThePacketsShow) {
    ASSERT_NO_FATAL_FAILURE(openOffer(true));
    // The tap sounds are compared as a difference, since opening the offer by its button may
    // already have played some.
    const int taps = soundsPlayed("voice/Tap_Button");
    for (int i = 1; i <= 3; ++i) tapInTop("Recharge_Button", "ItemBg_Image" + std::to_string(i));
    // The packs ask for consecutive pay indexes in the order of their rows: 34, 35, 36.
    EXPECT_EQ(purchasesAsked(), (std::vector<int>{34, 35, 36}));
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 3);
    // Asking for a purchase grants nothing by itself: half a second later the offer is still the
    // only open view.
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), Paths{kOffer});

    // The first pack's grant brings its packets' pop-up over the offer, gone by itself.
    const int bought = packets(3);
    // Stands for the host's report that the payment for index 34, the first pack, went through;
    // the tick lets the game act on it before the checks.
    CpPayOkCallBack(34);
    tick();
    EXPECT_EQ(packets(3), bought + 10);
    ASSERT_EQ(openPaths(), (Paths{kOffer, kPackPrize}));
    // The pop-up gets the pack's row counted from 0, not the pay index.
    EXPECT_EQ(openViews().back().values, ViewArgs{Variant(0)});
    stepSeconds(0.25f);
    EXPECT_EQ(pictureInTop("Prize_Image"), "AllRes/Picture/NewYear/NY31.png");
    EXPECT_EQ(textInTop("Num_Label"), "+10");
    // The back key must not close the pop-up; it goes away on its own below, 2.35 s after the
    // first step (0.25 + 2.1).
    EXPECT_FALSE(UiManager::EscCloseUI());
    const size_t mark = events().size();
    stepSeconds(2.1f);
    EXPECT_EQ(openPaths(), Paths{kOffer});
    EXPECT_EQ(eventsSince(mark), std::vector<std::string>{"Event_CloseNYActivityPrizeView"});

    // Its help lists what the bought packets can give.
    tapInTop("Help_Button", "ItemBg_Image1");
    stepSeconds(0.25f);
    ASSERT_EQ(openPaths(), (Paths{kOffer, kPrizeList}));
    EXPECT_EQ(openViews().back().values, ViewArgs{Variant(3)});
}

TEST_F(NYActivityPromptTest, EveryCloseAsksForThePacksInterstitialAndSendsTheMapToTheMenu) {
    // The host has to report an interstitial as ready for the close to be able to ask for one.
    hostAnswers("hasInterstitial", true);
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "button" : "back key");
        ASSERT_NO_FATAL_FAILURE(openOffer(true));
        const size_t mark = events().size();
        closeTop(button);
        EXPECT_FALSE(UiManager::isexistUI(kOffer));
        EXPECT_EQ(hostInts("showInterstitial"), Calls{{7}});
        // The order matters here: the advertisement event comes before the one that brings back
        // the menu.
        EXPECT_EQ(eventsSince(mark), (std::vector<std::string>{"Event_UICloseShowAd", "Event_ShowShopMenu"}));
        EXPECT_EQ(purchasesAsked(), std::vector<int>{});
        closeViews();
    }
}

// The packets' pop-up by the pack's kind; a row the group lacks shows no packets (logged) instead of failing.
TEST_F(NYActivityPromptTest, ThePacketsPopUpShowsThePacksKindAndNumberAndATapClosesItSooner) {
    struct PackCase {
        int row;
        const char* picture;  // null: nothing shown
        const char* amount;
    };
    // Rows 1 and 2 give no packets yet still show a picture and "+0"; row 3 lies past the group's
    // last row and must hide both nodes and log the missing row.
    const PackCase cases[] = {{0, "NY31", "+10"}, {1, "NY32", "+0"}, {2, "NY32", "+0"}, {3, nullptr, ""}};
    ASSERT_NO_FATAL_FAILURE(enterWithPackets(0, 0, 0));
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.row);
        // Opened with a 2 s timer, while the steps below add up to 0.7 s (0.25 + 0.45), so it is
        // the tap that closes it and not the timer.
        ASSERT_NE(UiManager::ShowUI(kPackPrize, {Variant(c.row)}, CloseType::Timed, 2.0f), nullptr);
        stepSeconds(0.25f);
        EXPECT_EQ(inTop("Prize_Image")->isVisible(), c.picture != nullptr);
        EXPECT_EQ(inTop("Num_Label")->isVisible(), c.picture != nullptr);
        if (c.picture) {
            EXPECT_EQ(pictureInTop("Prize_Image"),
                      std::string("AllRes/Picture/NewYear/") + c.picture + ".png");
            EXPECT_EQ(textInTop("Num_Label"), c.amount);
        } else {
            EXPECT_TRUE(logged("continuousconfig group \"NewYearActivity\" has no row 3"));
        }
        const size_t mark = events().size();
        tapInTop("Clicked_Panel");
        stepSeconds(0.45f);
        // Each case must end with no view open, because the map is entered just once for all of
        // them. The closing event is the same one the timed close sends.
        EXPECT_TRUE(openPaths().empty());
        EXPECT_EQ(eventsSince(mark), std::vector<std::string>{"Event_CloseNYActivityPrizeView"});
    }
}

}  // namespace
