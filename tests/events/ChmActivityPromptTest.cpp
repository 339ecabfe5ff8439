// The Christmas pack offer over the main map: four packs, the first one limited per event window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChristmasViewsTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmActivityPrompt.h"
#include "host/HostCallbacks.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using events_test::ChristmasViewsTest;
using Calls = std::vector<std::vector<int>>;

// The key opens the offer and is also the path that openPaths reports for it, which is why the
// tests compare the two directly.
constexpr const char* kKey = ChmActivityPrompt::kKey;

class ChmActivityPromptTest : public ChristmasViewsTest {
protected:
    void SetUp() override {
        ChristmasViewsTest::SetUp();
        // The rows are made to differ where the offer has to choose: the second has no gold, the
        // third has zero gold and a price with a fraction, and the fourth pairs a large gold
        // amount with 7 diamonds, so the label shows which of the two was taken.
        setGroup("ChristmasActivity", R"([{"money": 6, "gold": 6000, "diamond": 60, "percent": 0},
                                          {"money": 12, "diamond": 150, "percent": 20},
                                          {"money": 30.5, "gold": 0, "diamond": 400, "percent": 35},
                                          {"money": 68, "gold": 100000, "diamond": 7, "percent": 50}])");
    }
    // The offer opened on the map with the first pack bought that often in this window (of 3).
    void openWithBought(int bought) {
        // A fatal assertion in a helper only leaves the helper. The tests therefore wrap their
        // calls to it in ASSERT_NO_FATAL_FAILURE, so that they stop too.
        ASSERT_NO_FATAL_FAILURE(enterWithTries(0));
        // The count must be stored before the offer opens, as the opening state of the first pack
        // is drawn from it.
        setColumn("activitydata", "ChristmasBuyTime", Variant(bought));
        ASSERT_NE(open(kKey), nullptr);
        // Opening the offer makes a host call of its own. Clearing here lets the tests compare the
        // full list of later calls.
        m_host->clearCalls();
    }
    // The host's grant of the pay index on the next tick, and the map's prize pop-up over the offer
    // closed.
    void grant(int payIndex) {
        // The event count keeps growing through a test, so only the difference of one is checked.
        const int granted = eventCount("Event_PaySuccessOver");
        CpPayOkCallBack(payIndex);
        tick();
        EXPECT_EQ(eventCount("Event_PaySuccessOver"), granted + 1);
        // Closes whatever lies above the offer, one window at a time, with half a second for each
        // to go. The test for an empty list guards back() and ends the loop if the offer itself
        // has gone; the assertion below then reports it.
        while (!openPaths().empty() && openPaths().back() != kKey) {
            UiManager::CloseUI(0);
            stepSeconds(0.5f);
        }
        ASSERT_EQ(openPaths(), std::vector<std::string>{kKey});
    }
    // Packs count from 1 and the group's rows from 0, so pack(1) shows row 0.
    static std::string pack(int n) { return "ItemBg_Image" + std::to_string(n); }
    // The first pack's button picture and price picture.
    std::vector<std::string> firstPackPictures() const {
        return {button("Recharge_Button", pack(1))->getNormalPicture(),
                pictureInTop("Dollar_Image", pack(1))};
    }
    // The order is the one firstPackPictures uses, button first and price second, so that the two
    // lists can be compared whole.
    static std::vector<std::string> pictures(bool forSale) {
        return forSale ? std::vector<std::string>{"AllRes/Picture/Common/S128.png",
                                                  "AllRes/Picture/Common/S166.png"}
                       : std::vector<std::string>{"AllRes/Picture/Common/S295.png",
                                                  "AllRes/Picture/Common/S283.png"};
    }
};

TEST_F(ChmActivityPromptTest, EachPackShowsItsAmountsDiscountAndPriceAndAsksForItsPayIndex) {
    ASSERT_NO_FATAL_FAILURE(openWithBought(0));
    EXPECT_EQ(openPaths(), std::vector<std::string>{kKey});
    EXPECT_EQ(textInTop("Num_Label1", pack(1)), "60");
    EXPECT_EQ(textInTop("Num_Label2", pack(1)), "6000");
    // The label shows what is left of the limit: 3 - 0 bought.
    EXPECT_EQ(textInTop("Tip_Label", pack(1)), "3/3");
    EXPECT_EQ(textInTop("Num_Label1", pack(2)), "150");
    EXPECT_EQ(textInTop("Num_Label1", pack(4)), "100000") << "the fourth pack shows its gold";
    // These belong to packs 2 to 4, hence the index n - 2. On the first pack the same label holds
    // the remaining count instead.
    const char* discounts[] = {"-20;", "-35;", "-50;"};
    // Prices have two decimals whatever the row holds: 6 becomes "6.00" and 30.5 becomes "30.50".
    const char* prices[] = {"6.00", "12.00", "30.50", "68.00"};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) {
            EXPECT_EQ(textInTop("Tip_Label", pack(n)), discounts[n - 2]);
        }
        EXPECT_EQ(textInTop("DollarNum_Label", pack(n)), prices[n - 1]);
    }
    EXPECT_EQ(firstPackPictures(), pictures(true));
    const int tapsBefore = taps();
    for (int n = 1; n <= 4; ++n) tapInTop("Recharge_Button", pack(n));
    // Pack n asks for pay index 28 + n.
    EXPECT_EQ(purchasesAsked(), (std::vector<int>{29, 30, 31, 32}));
    EXPECT_EQ(taps(), tapsBefore + 4);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kKey}) << "buying leaves the offer open";
}

TEST_F(ChmActivityPromptTest, TheTitleFollowsTheLanguageAndAnUnknownIndexTakesIndexZerosTitle) {
    // Indices 0 to 4 have titles of their own; 5 and -1 lie just outside on either side, and both
    // must give the title of index 0 and a log line.
    const struct {
        int index;
        const char* title;
    } languages[] = {{0, "Chm86.png"}, {1, "Chm83.png"}, {2, "Chm87.png"}, {3, "Chm85.png"},
                     {4, "Chm84.png"}, {5, "Chm86.png"}, {-1, "Chm86.png"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.index);
        ASSERT_NO_FATAL_FAILURE(enterWithTries(0));
        // The language is set before the offer opens, and each round enters the map again so that
        // a new offer picks its title.
        store()->curLanguageIndex = l.index;
        ASSERT_NE(open(kKey), nullptr);
        EXPECT_EQ(pictureInTop("Title_Image"), std::string(kChristmas) + l.title);
    }
    EXPECT_TRUE(logged("no title for language index 5"));
    EXPECT_TRUE(logged("no title for language index -1"));
    // The last round leaves -1 behind, so the index is put back to a valid value.
    store()->curLanguageIndex = 0;
}

TEST_F(ChmActivityPromptTest, SoldOutAtOpeningTheFirstPackIsGreyStillTouchedAndBuysNothing) {
    ASSERT_NO_FATAL_FAILURE(openWithBought(3));
    EXPECT_EQ(textInTop("Tip_Label", pack(1)), "0/3");
    EXPECT_EQ(firstPackPictures(), pictures(false));
    // Sold out at opening changes the pictures but not the touch flag. The tap still counts as a
    // tap, and only the purchase is held back. When the limit is reached while the offer is open,
    // the button stops taking touches instead.
    EXPECT_TRUE(button("Recharge_Button", pack(1))->isTouchEnabled());
    const int tapsBefore = taps();
    tapInTop("Recharge_Button", pack(1));
    EXPECT_EQ(taps(), tapsBefore + 1);
    EXPECT_EQ(purchasesAsked(), std::vector<int>{});
    tapInTop("Recharge_Button", pack(2));
    EXPECT_EQ(purchasesAsked(), std::vector<int>{30}) << "the others have no limit";
}

TEST_F(ChmActivityPromptTest, ItsOpeningReportsTheChristmasEvent) {
    ASSERT_NO_FATAL_FAILURE(enterWithTries(0));
    // openWithBought cannot be used here, because it clears the host calls after opening and would
    // wipe the very call this test looks for.
    m_host->clearCalls();
    ASSERT_NE(open(kKey), nullptr);
    EXPECT_EQ(hostInts("EnterChristmasEvent"), Calls{{0}});
}

TEST_F(ChmActivityPromptTest, TheFirstPackBoughtFromNoneLeavesTwoOfThree) {
    ASSERT_NO_FATAL_FAILURE(openWithBought(0));
    tapInTop("Recharge_Button", pack(1));
    // The tap only asks the host for a purchase; this plays the host's answer for the same pay
    // index.
    ASSERT_NO_FATAL_FAILURE(grant(29));
    EXPECT_EQ(textInTop("Tip_Label", pack(1)), "2/3");
    // The grant has to reach the save on disk, not just the label.
    EXPECT_EQ(onDisk("ChristmasBuyTime", "activitydata"), "1");
    EXPECT_EQ(firstPackPictures(), pictures(true));
    EXPECT_TRUE(button("Recharge_Button", pack(1))->isTouchEnabled());
}

TEST_F(ChmActivityPromptTest, BoughtToTheLimitWhileOpenTheFirstPackStopsAnswering) {
    ASSERT_NO_FATAL_FAILURE(openWithBought(1));
    EXPECT_EQ(textInTop("Tip_Label", pack(1)), "2/3");
    // Starting from one bought, two grants lead from 2/3 through 1/3 to 0/3. The button must still
    // work for the second purchase, which the two requests for 29 below confirm.
    for (const char* left : {"1/3", "0/3"}) {
        SCOPED_TRACE(left);
        tapInTop("Recharge_Button", pack(1));
        ASSERT_NO_FATAL_FAILURE(grant(29));
        EXPECT_EQ(textInTop("Tip_Label", pack(1)), left);
    }
    EXPECT_EQ(purchasesAsked(), (std::vector<int>{29, 29}));
    EXPECT_EQ(onDisk("ChristmasBuyTime", "activitydata"), "3");
    EXPECT_EQ(firstPackPictures(), pictures(false));
    EXPECT_FALSE(button("Recharge_Button", pack(1))->isTouchEnabled());
}

TEST_F(ChmActivityPromptTest, AnyGrantedPurchaseRefreshesTheFirstPack) {
    ASSERT_NO_FATAL_FAILURE(openWithBought(0));
    setColumn("activitydata", "ChristmasBuyTime", Variant(2));  // bought meanwhile
    // Pay index 31 is the third pack's. It must redraw the first pack without adding to its count:
    // 3 - 2 leaves 1, where a wrong increment would show 0/3.
    ASSERT_NO_FATAL_FAILURE(grant(31));                         // another pack
    EXPECT_EQ(textInTop("Tip_Label", pack(1)), "1/3");
    EXPECT_EQ(firstPackPictures(), pictures(true));
    setColumn("activitydata", "ChristmasBuyTime", Variant(3));
    // Index 0 belongs to none of the four packs, yet its grant must still bring the first pack up
    // to date, here to sold out.
    ASSERT_NO_FATAL_FAILURE(grant(0));  // another offer's
    EXPECT_EQ(textInTop("Tip_Label", pack(1)), "0/3");
    EXPECT_EQ(firstPackPictures(), pictures(false));
}

// A pack the group lacks is not sold: its item is hidden and logged.
TEST_F(ChmActivityPromptTest, PacksWithoutTheirRowsAreHidden) {
    // This replaces the group from SetUp before the offer is opened. Two rows are left for four
    // packs, and they also lack "percent", which must not hide them.
    setGroup("ChristmasActivity",
             R"([{"money": 6, "gold": 6000, "diamond": 60}, {"money": 12, "diamond": 150}])");
    ASSERT_NO_FATAL_FAILURE(openWithBought(0));
    EXPECT_TRUE(inTop(pack(2))->isVisible());
    EXPECT_FALSE(inTop(pack(3))->isVisible());
    EXPECT_FALSE(inTop(pack(4))->isVisible());
    // The row number counts from 0, so row 2 is the third pack.
    EXPECT_TRUE(logged("\"ChristmasActivity\" has no row 2; its pack is hidden"));
    tapInTop("Recharge_Button", pack(2));
    EXPECT_EQ(purchasesAsked(), std::vector<int>{30});
}

TEST_F(ChmActivityPromptTest, ItsCloseAsksForTheInterstitialThenPostsTwice) {
    // The answer has to be in place before the offer closes, since that is when the interstitial
    // is asked for.
    hostAnswers("hasInterstitial", true);
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Close_Button" : "back key");
        // Each round opens the offer anew and clears the host calls, so the single
        // showInterstitial below belongs to this round's way of closing.
        ASSERT_NO_FATAL_FAILURE(openWithBought(0));
        // Marks the end of the event list, so that only events posted from the close onwards are
        // looked at.
        const size_t mark = events().size();
        if (byButton)
            tapWidget("Close_Button");
        else
            EXPECT_TRUE(UiManager::EscCloseUI());
        stepSeconds(0.5f);
        EXPECT_EQ(hostInts("showInterstitial"), Calls{{7}});
        // Other events may be posted by the close as well. Keeping just these two names leaves
        // them out while still checking that each comes once and in this order.
        std::vector<std::string> posted;
        for (const std::string& name : eventsSince(mark))
            if (name == "Event_UICloseShowAd" || name == "Event_ShowShopMenu") posted.push_back(name);
        EXPECT_EQ(posted, (std::vector<std::string>{"Event_UICloseShowAd", "Event_ShowShopMenu"}));
    }
}

}  // namespace
