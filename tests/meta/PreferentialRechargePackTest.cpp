/*
 * Tests the view that sells three discounted packs within two time windows. The fixture gives the
 * packs plain, regular numbers, and openPacks writes the window starts and the remaining purchases
 * into the activity data before showing the view, which reads them as it opens. From there the
 * tests follow the countdowns, the goods and pictures of each pack, and the way a purchase grant
 * refreshes all three packs at once. Widgets carry the same names in each pack, so lookups go
 * through the pack's own item first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallbacks.h"
#include "meta/PackBuyButton.h"
#include "meta/PreferentialRechargePack.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;
using Calls = std::vector<std::vector<int>>;

constexpr const char* kPacks = PreferentialRechargePack::kLayout;

// Pack p (1 to 3) gives 1000 p gold and 10 p diamonds for p + 0.5, formerly 4 p, with discounts of 5, 35 and
// 70 percent, each window lasting 1000 p seconds.
class PreferentialRechargePackTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        setGroup("PreferentialRechargePack", R"([
            {"gold": 1000, "diamond": 10, "money": 1.5, "premoney": 4, "limit": 1, "percent": 5, "duration": 1000},
            {"gold": 2000, "diamond": 20, "money": 2.5, "premoney": 8, "limit": 1, "percent": 35, "duration": 2000},
            {"gold": 3000, "diamond": 30, "money": 3.5, "premoney": 12, "limit": 1, "percent": 70, "duration": 3000}])");
    }
    // The packs as their openers open them, the two windows starting that long from now (negative: ago), with
    // those purchases left.
    PreferentialRechargePack* openPacks(int64_t first, int64_t second, std::vector<int> left = {1, 1, 1},
                                        int source = 0) {
        if (!map() && !enterMap()) return nullptr;
        // The starts are stored as text holding absolute times in seconds, so an offset of -100
        // means a window that opened 100 seconds ago.
        setColumn("activitydata", "Discountopentime1", Variant(std::to_string(now() + first)));
        setColumn("activitydata", "Discountopentime2", Variant(std::to_string(now() + second)));
        // Packs are numbered from 1 in the column names but from 0 in the vector, which must
        // therefore hold three counts.
        for (int p = 1; p <= 3; ++p)
            setColumn("activitydata", "DiscountLimitCount" + std::to_string(p),
                      Variant(left[static_cast<size_t>(p - 1)]));
        m_host->clearCalls();
        // The view is shown directly instead of by a button, with the source as its one argument.
        if (!UiManager::ShowUI(kPacks, {Variant(source)}, CloseType::Code, 2.0f)) return nullptr;
        stepSeconds(0.25f);
        return topView<PreferentialRechargePack>();
    }
    static std::string item(int p) { return "ItemBg_Image" + std::to_string(p); }
    // A pack's widget, also under the prize pop-up that follows a grant.
    static Node* widgetOf(PreferentialRechargePack* packs, int p, const char* name) {
        // Two steps are needed: first the pack's item below the view's parent, then the widget
        // inside that item. A single search for "Recharge_Button" could not tell the three packs
        // apart.
        return UiManager::GetChildByName(UiManager::GetChildByName(packs->getParent(), item(p)), name);
    }
    static bool buyable(PreferentialRechargePack* packs, int p) {
        return dynamic_cast<Button*>(widgetOf(packs, p, "Recharge_Button"))->isEnabled();
    }
    static std::string limitOf(PreferentialRechargePack* packs, int p) {
        return dynamic_cast<TextBMFont*>(widgetOf(packs, p, "Limit_Label"))->getString();
    }
    static std::string priceImageOf(PreferentialRechargePack* packs, int p) {
        return dynamic_cast<ImageView*>(widgetOf(packs, p, "Dollar_Image"))->getPictureName();
    }
};

// Time left is the chosen start plus the pack's duration. The first start is chosen from its own
// moment up to, but not including, the second; before and after that span the second start counts.
TEST_F(PreferentialRechargePackTest, TheCountdownsRunFromTheFirstWindowOnlyBetweenTheTwoStarts) {
    struct StartCase {
        const char* when;
        int64_t first;
        int64_t second;
        int64_t start;  // from now
    };
    // With the first window 100 seconds old and the second 500 ahead, the start is -100 and the
    // packs have 900, 1900 and 2900 seconds left. Before the first window the second start counts
    // although it is still to come, which gives 1500, 2500 and 3500, more than the durations
    // themselves.
    const StartCase cases[] = {
        {"before the first", 100, 500, 500},    {"at the first", 0, 500, 0},
        {"between the two", -100, 500, -100},   {"at the second", -100, 0, 0},
        {"after the second", -800, -200, -200},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.when);
        PreferentialRechargePack* packs = openPacks(c.first, c.second);
        ASSERT_NE(packs, nullptr);
        std::vector<int> expected;
        for (int p = 1; p <= 3; ++p) expected.push_back(static_cast<int>(c.start + 1000 * p));
        EXPECT_EQ(packs->getLeftTimes(), expected);
        closeViews();
    }
    // Each label shows its own pack's time and counts down; one at nothing stays there and stays buyable.
    PreferentialRechargePack* packs = openPacks(-999, 5000);
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(textInTop("Time_Label", item(1)), "00:00:01");
    EXPECT_EQ(textInTop("Time_Label", item(2)), "00:16:41");
    EXPECT_EQ(textInTop("Time_Label", item(3)), "00:33:21");
    stepSeconds(3.0f);
    // Three seconds later the first would be at -2 but is held at 0, while the others have gone
    // from 1001 to 998 and from 2001 to 1998.
    EXPECT_EQ(packs->getLeftTimes(), (std::vector<int>{0, 998, 1998}));
    EXPECT_EQ(textInTop("Time_Label", item(1)), "00:00:00");
    EXPECT_EQ(textInTop("Time_Label", item(3)), "00:33:18");
    EXPECT_TRUE(buyable(packs, 1));
}

TEST_F(PreferentialRechargePackTest, EachPackShowsItsGoodsAndSellsItsPayIndex) {
    PreferentialRechargePack* packs = openPacks(-100, 5000, {1, 1, 1}, 1);
    ASSERT_NE(packs, nullptr);
    const std::string gifts = "AllRes/Picture/GiftsActivities/";
    EXPECT_EQ(pictureInTop("Title_Image"), gifts + "gift52.png");
    EXPECT_EQ(hostInts("ActivityEvent"), (Calls{{2, 0, 1}}));
    struct PackCase {
        const char* tens;
        const char* units;
        const char* gold;
        const char* diamonds;
    };
    // The discount is shown as two digit pictures, the digit being the end of the file name: 5
    // percent gives gift40 and gift45, 35 gives gift43 and gift45, 70 gives gift47 and gift40. A
    // discount below ten thus keeps its leading zero. The goods pictures count down as the packs
    // go up, S43 to S41 for gold and S36 to S34 for diamonds.
    const PackCase cases[] = {{"0", "5", "S43", "S36"}, {"3", "5", "S42", "S35"}, {"7", "0", "S41", "S34"}};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const PackCase& c = cases[p - 1];
        EXPECT_EQ(pictureInTop("Num_Image1", item(p)), gifts + "gift4" + c.tens + ".png");
        EXPECT_EQ(pictureInTop("Num_Image2", item(p)), gifts + "gift4" + c.units + ".png");
        EXPECT_EQ(pictureInTop("Coin_Image", item(p)),
                  std::string("AllRes/Picture/Common/") + c.gold + ".png");
        EXPECT_EQ(pictureInTop("Diamond_Image", item(p)),
                  std::string("AllRes/Picture/Common/") + c.diamonds + ".png");
        EXPECT_TRUE(dynamic_cast<ImageView*>(inTop("Coin_Image", item(p)))->isUnifySizeEnabled());
        EXPECT_EQ(pictureInTop("Give_Image", item(p)), gifts + "gift16.png");
        EXPECT_EQ(textInTop("Num_Label1", item(p)), std::to_string(1000 * p));
        EXPECT_EQ(textInTop("Num_Label2", item(p)), std::to_string(10 * p));
        // The number stands directly behind the text's name: "text436" with 1 purchase left. The
        // line below works alike, "text435" and then the former price, so pack 2 reads
        // "text4358.00".
        EXPECT_EQ(textInTop("Limit_Label", item(p)), "text4361");
        EXPECT_EQ(textInTop("Price_Label", item(p)), "text435" + std::to_string(4 * p) + ".00");
        EXPECT_EQ(textInTop("DollarNum_Label", item(p)), std::to_string(p) + ".50");
        tapInTop("Recharge_Button", item(p));
        // Pay indices 20, 21 and 22 for packs 1, 2 and 3. Earlier requests stay in the list, so
        // the last one is compared.
        EXPECT_EQ(purchasesAsked().back(), 19 + p);
    }
}

TEST_F(PreferentialRechargePackTest, ALanguageWithoutPicturesShowsThoseOfTheFirstAndIsLogged) {
    startGame();
    store()->setcurLanguageindex(2);
    ASSERT_NE(openPacks(-100, 5000), nullptr);
    EXPECT_EQ(pictureInTop("Title_Image"), "AllRes/Picture/GiftsActivities/gift19.png");
    EXPECT_EQ(pictureInTop("Give_Image", item(2)), "AllRes/Picture/GiftsActivities/gift17.png");
    // The view is closed before the language changes, so that the next opening chooses its
    // pictures anew.
    closeViews();
    store()->setcurLanguageindex(5);
    ASSERT_NE(openPacks(-100, 5000), nullptr);
    EXPECT_EQ(pictureInTop("Title_Image"), "AllRes/Picture/GiftsActivities/gift52.png");
    EXPECT_EQ(pictureInTop("Give_Image", item(2)), "AllRes/Picture/GiftsActivities/gift16.png");
    // One line for the whole opening, although the title and the picture in each of the packs fall
    // back.
    EXPECT_EQ(loggedLines("no pictures for language index 5"), 1);
}

// Starts with 2, 1 and 0 purchases left, so that one grant shows a pack that stays on sale, one
// that sells out and one that already was.
TEST_F(PreferentialRechargePackTest, BuyingOutTheSecondPackDisablesOnlyItAfterTheGrant) {
    // The third sold out at opening: disabled, its price picture as laid out until the next refresh.
    PreferentialRechargePack* packs = openPacks(-100, 5000, {2, 1, 0});
    ASSERT_NE(packs, nullptr);
    const std::string laidOut = priceImageOf(packs, 3);
    EXPECT_FALSE(buyable(packs, 3));
    EXPECT_NE(laidOut, PackBuyButton::kSoldOutPicture);
    EXPECT_TRUE(buyable(packs, 1));
    EXPECT_TRUE(buyable(packs, 2));

    tapInTop("Recharge_Button", item(2));
    ASSERT_EQ(purchasesAsked(), std::vector<int>{21});
    // Pay index 21 is pack 2, whose count goes from 1 to 0. The refresh covers all the packs,
    // which is why the third now gets its sold-out picture too.
    CpPayOkCallBack(21);
    tick();
    EXPECT_EQ(activity().at("DiscountLimitCount2").asInt(), 0);
    EXPECT_EQ(limitOf(packs, 2), "text4360");
    EXPECT_FALSE(buyable(packs, 2));
    EXPECT_EQ(priceImageOf(packs, 2), PackBuyButton::kSoldOutPicture);
    EXPECT_TRUE(buyable(packs, 1));
    EXPECT_EQ(priceImageOf(packs, 1), PackBuyButton::kForSalePicture);
    EXPECT_EQ(limitOf(packs, 1), "text4362");
    EXPECT_FALSE(buyable(packs, 3));
    EXPECT_EQ(priceImageOf(packs, 3), PackBuyButton::kSoldOutPicture);

    // Purchases given back by the calendar make a pack buyable again at the next refresh.
    setColumn("activitydata", "DiscountLimitCount3", Variant(1));
    // Index 0 is none of the packs' own, 20 to 22, yet its grant refreshes them. The changed count
    // shows on the button and picture after it.
    CpPayOkCallBack(0);
    tick();
    EXPECT_TRUE(buyable(packs, 3));
    EXPECT_EQ(priceImageOf(packs, 3), PackBuyButton::kForSalePicture);
}

TEST_F(PreferentialRechargePackTest, ClosingAsksForInterstitialSevenAndLetsTheArrivalChainGoOn) {
    // The opener is handed over as a function of the source, so that the shared check can open the
    // packs itself. The counts are spelled out just to reach the source parameter behind them.
    expectPackClosing(
        [this](int source) {
            return openPacks(-100, 5000, {1, 1, 1}, source) != nullptr;
        },
        CloseBy::BackKey, 7);
}

}  // namespace
