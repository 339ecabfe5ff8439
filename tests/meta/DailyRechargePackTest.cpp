/*
 * Runs the daily recharge pack on the map through opening, countdown, purchase, grant and closing,
 * against three pack rows made up for the cases. openPack writes the tier, the purchases left and
 * the opening time into the activity record before it shows the view, because the view takes its
 * state from there and gets only the source as an argument. Payments are answered by calling the
 * host's pay callback by hand, followed by a tick, after which the labels are read. Widgets are
 * read through the pack's own parent wherever a grant may have put another view on top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallbacks.h"
#include "meta/DailyRechargePack.h"
#include "meta/PackBuyButton.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;
using Calls = std::vector<std::vector<int>>;

constexpr const char* kPack = DailyRechargePack::kLayout;

// Three tiers: tier t gives 90 (t + 1) diamonds for t + 6.5, formerly 3 t + 18, for a day; their discounts
// are 35, 5 and 70 percent.
class DailyRechargePackTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        setGroup("DailyRechargePack", R"([
            {"diamond": 90, "money": 6.5, "premoney": 18, "percent": 35, "duration": 86400, "limit": 2},
            {"diamond": 180, "money": 7.5, "premoney": 21, "percent": 5, "duration": 86400, "limit": 2},
            {"diamond": 270, "money": 8.5, "premoney": 24, "percent": 70, "duration": 172800, "limit": 2}])");
    }
    // The pack as its openers open it, its window opened that long ago with that many purchases left.
    DailyRechargePack* openPack(int tier, int left, int64_t openedAgo, int source = 0) {
        // The map is entered once and then reused, so a case can open the pack several times; a
        // failed entry gives null like a refused pack.
        if (!map() && !enterMap()) return nullptr;
        setColumn("activitydata", "Dailyindex", Variant(tier));
        setColumn("activitydata", "DailyLimitCount", Variant(left));
        // The opening time is stored as text and counted back from the current time, so the time
        // left is the row's duration minus openedAgo.
        setColumn("activitydata", "Dailyopentime", Variant(std::to_string(now() - openedAgo)));
        // Drops the host calls of the map's entry and of earlier openings, so that the counts
        // checked later belong to this opening alone.
        m_host->clearCalls();
        if (!UiManager::ShowUI(kPack, {Variant(source)}, CloseType::Code, 2.0f)) return nullptr;
        // Stays under a second on purpose: a pack opened with 90061 s left still shows all of them
        // when the case reads its label.
        stepSeconds(0.25f);
        return topView<DailyRechargePack>();
    }
    // The pack's own widgets, also under the prize pop-up that follows a grant.
    static Node* widgetOf(DailyRechargePack* pack, const char* name) {
        // The InTop helpers would search the pop-up once it covers the pack; starting from the
        // pack's parent keeps the search in its own layout.
        return UiManager::GetChildByName(pack->getParent(), name);
    }
    static bool buyable(DailyRechargePack* pack) {
        return dynamic_cast<Button*>(widgetOf(pack, "Recharge_Button"))->isEnabled();
    }
    static std::string priceImageOf(DailyRechargePack* pack) {
        return dynamic_cast<ImageView*>(widgetOf(pack, "Dollar_Image"))->getPictureName();
    }
    static std::string limitOf(DailyRechargePack* pack) {
        return dynamic_cast<TextBMFont*>(widgetOf(pack, "Limit_Label"))->getString();
    }
};

// The discount is drawn as two digit pictures: 35 percent gives gift43.png and gift45.png, while 5
// percent keeps a leading zero, gift40.png and gift45.png. Prices have two decimals, and the
// former price follows its text directly, so "text43518.00" is text435 and 18.00; likewise
// "text4362" is text436 and 2 purchases left.
TEST_F(DailyRechargePackTest, EachTierShowsItsPackAndSellsItsPayIndex) {
    struct TierCase {
        int tier;
        const char* tens;
        const char* units;
        const char* picture;
        const char* diamonds;
        const char* price;
        const char* formerPrice;
    };
    const std::string digits = "AllRes/Picture/GiftsActivities/gift4";
    const TierCase cases[] = {
        {0, "3", "5", "AllRes/Picture/Common/S34.png", "90", "6.50", "text43518.00"},
        {1, "0", "5", "AllRes/Picture/Common/S35.png", "180", "7.50", "text43521.00"},
        {2, "7", "0", "AllRes/Picture/Common/S36.png", "270", "8.50", "text43524.00"},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.tier);
        DailyRechargePack* pack = openPack(c.tier, 2, 0, 1);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->getIndex(), c.tier);
        EXPECT_EQ(pictureInTop("Num_Image1"), digits + c.tens + ".png");
        EXPECT_EQ(pictureInTop("Num_Image2"), digits + c.units + ".png");
        EXPECT_EQ(pictureInTop("Diamond_Image", "Show_Image"), c.picture);
        EXPECT_EQ(textInTop("Num_Label", "Show_Image"), c.diamonds);
        EXPECT_EQ(textInTop("Limit_Label"), "text4362");
        EXPECT_EQ(textInTop("Price_Label"), c.formerPrice);
        EXPECT_EQ(textInTop("DollarNum_Label"), c.price);
        // The event carries the tier in the middle and ends in 1, the source given to openPack
        // above.
        EXPECT_EQ(hostInts("ActivityEvent"), (Calls{{0, c.tier, 1}}));
        EXPECT_EQ(hostInts("hideBanner").size(), 1u);
        const int taps = soundsPlayed("voice/Tap_Button");
        tapInTop("Recharge_Button");
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        // The pay index is 23 plus the tier, so tier 2 asks for 25.
        EXPECT_EQ(purchasesAsked(), std::vector<int>{23 + c.tier});
        // The next tier needs a fresh opening, as the view reads its row and count when it is
        // opened.
        closeViews();
    }
}

// 90061 s are 25 times 3600 plus 61, so the hours run past 24 instead of turning into a day. After
// 1 and then 60 more seconds 90000 are left, which is 25:00:00.
TEST_F(DailyRechargePackTest, ItsCountdownShowsHoursPastADayAndStopsAtNothing) {
    // Tier 2's window lasts two days: opened 82339 s ago, 25:01:01 are left.
    DailyRechargePack* pack = openPack(2, 2, 172800 - 90061);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(textInTop("Time_Label"), "25:01:01");
    stepSeconds(1.0f);
    EXPECT_EQ(textInTop("Time_Label"), "25:01:00");
    stepSeconds(60.0f);
    EXPECT_EQ(textInTop("Time_Label"), "25:00:00");
    closeViews();

    // Two seconds left: the label stops at nothing, the button keeps its state.
    pack = openPack(0, 2, 86400 - 2);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(textInTop("Time_Label"), "00:00:02");
    stepSeconds(1.0f);
    EXPECT_EQ(textInTop("Time_Label"), "00:00:01");
    stepSeconds(1.0f);
    EXPECT_EQ(textInTop("Time_Label"), "00:00:00");
    // Three seconds past the end would give -3 if the count went on; it has to stay at 0.
    stepSeconds(3.0f);
    EXPECT_EQ(pack->getLeftTime(), 0);
    EXPECT_EQ(textInTop("Time_Label"), "00:00:00");
    EXPECT_TRUE(buyable(pack));
    closeViews();

    // A window over before the opening runs no countdown.
    pack = openPack(0, 2, 86400 + 10);
    ASSERT_NE(pack, nullptr);
    // 86400 - 86410 is -10. The raw value stays negative and unchanged through the wait below,
    // which shows that no countdown runs, while the label shows zeros instead of a negative time.
    EXPECT_EQ(pack->getLeftTime(), -10);
    EXPECT_EQ(textInTop("Time_Label"), "00:00:00");
    stepSeconds(3.0f);
    EXPECT_EQ(pack->getLeftTime(), -10);
    EXPECT_EQ(textInTop("Time_Label"), "00:00:00");
}

TEST_F(DailyRechargePackTest, EveryGrantRefreshesThePurchasesLeftAndTheLastOneDisablesTheButton) {
    // None left at opening: the grey price picture at once.
    DailyRechargePack* pack = openPack(0, 0, 0);
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(buyable(pack));
    EXPECT_EQ(priceImageOf(pack), PackBuyButton::kSoldOutPicture);
    EXPECT_EQ(limitOf(pack), "text4360");
    closeViews();

    pack = openPack(0, 2, 0);
    ASSERT_NE(pack, nullptr);
    // Kept for comparison: a grant that leaves a purchase must not change the price picture.
    const std::string price = priceImageOf(pack);
    tapInTop("Recharge_Button");
    // 23 is tier 0's pay index, so this grant takes the count from 2 to 1.
    CpPayOkCallBack(23);
    tick();
    EXPECT_EQ(limitOf(pack), "text4361");
    EXPECT_TRUE(buyable(pack));
    EXPECT_EQ(priceImageOf(pack), price);
    // Another pack's grant refreshes it as well: the count the calendar holds now.
    setColumn("activitydata", "DailyLimitCount", Variant(1));
    CpPayOkCallBack(0);
    tick();
    // Index 0 takes none of this pack's purchases, so the count is still the 1 set above; the next
    // grant of 23 brings it to 0.
    EXPECT_EQ(limitOf(pack), "text4361");

    CpPayOkCallBack(23);
    tick();
    EXPECT_EQ(activity().at("DailyLimitCount").asInt(), 0);
    EXPECT_EQ(limitOf(pack), "text4360");
    EXPECT_FALSE(buyable(pack));
    EXPECT_EQ(priceImageOf(pack), PackBuyButton::kSoldOutPicture);
}

TEST_F(DailyRechargePackTest, ATierWithoutItsRowBuildsNoViewAndIsLogged) {
    // Entered here so that a null from openPack below means a refused pack and not a map that
    // failed to load.
    ASSERT_NE(enterMap(), nullptr);
    for (int tier : {3, -1}) {
        SCOPED_TRACE(tier);
        EXPECT_EQ(openPack(tier, 2, 0), nullptr);
        EXPECT_TRUE(openViews().empty());
        EXPECT_TRUE(logged("\"Dailyindex\" " + std::to_string(tier) +
                           " names no row of \"DailyRechargePack\"; the pack is not shown"));
        // openPack cleared the calls before showing, so an empty list means the refused pack
        // reported no showing.
        EXPECT_TRUE(hostInts("ActivityEvent").empty());
    }
}

TEST_F(DailyRechargePackTest, ClosingAsksForNoInterstitialAndLetsTheArrivalChainGoOn) {
    // The shared check opens the pack itself through this callback, with the sources it chooses;
    // two purchases left and a window just opened keep the pack on sale.
    expectPackClosing([this](int source) { return openPack(0, 2, 0, source) != nullptr; }, CloseBy::Button,
                      -1);
}

}  // namespace
