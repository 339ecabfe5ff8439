/*
 * Takes the offer view from the tap on its map button, through the host's purchase callback, to
 * the saved tables. The fixture sets the offer's amounts, openOffer brings the view up, and the
 * tests then play the host by calling CpPayOkCallBack with a pay index. A grant is followed in
 * three places: the player and activity data in memory, the views left open, and the save, which
 * is read after drain. The offer and the prize pop-up share the view stack, so the order in which
 * they close is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/HostCallbacks.h"
#include "meta/OneYuan.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;

constexpr const char* kOffer = OneYuan::kLayout;

// The offer of 10000 gold and 60 diamonds, opened by its button on the map.
class OneYuanTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        setGroup("yiyuan", R"([{"gold": 10000, "diamond": 60}])");
    }
    // Gives null when the map cannot be entered or the offer is not the top view. Calls recorded
    // so far are cleared just before the tap, so the single hideNative and hideBanner belong to
    // this opening.
    OneYuan* openOffer() {
        if (!map() && !enterMap()) return nullptr;
        m_host->clearCalls();
        tapWidget("OneYuan_Button");
        stepSeconds(0.25f);
        return topView<OneYuan>();
    }
};

TEST_F(OneYuanTest, ItClosesAfterThePrizeOfItsOwnGrantAndTheGrantMakesNoSpending) {
    OneYuan* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    EXPECT_EQ(hostInts("hideBanner").size(), 1u);
    EXPECT_EQ(textInTop("GoldNum"), "10000") << "the layout's own amounts";

    // Another purchase granted before its own tap is not its own: its pop-up leaves the offer open.
    CpPayOkCallBack(0);
    tick();
    ASSERT_EQ(openViews().back().path, kPrizeView);
    waitForThePrizeToClose();
    ASSERT_EQ(topView<OneYuan>(), offer);
    EXPECT_FALSE(offer->isBought());

    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Charge_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    // Comparing the whole list also rules out a second request from the one tap.
    EXPECT_EQ(purchasesAsked(), std::vector<int>{49});
    EXPECT_EQ(offer->getPayIndex(), 49);
    ASSERT_EQ(topView<OneYuan>(), offer) << "it waits for the grant";

    // Read after the grant of index 0, so whatever that one changed is not counted as part of the
    // offer's own grant.
    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    const int spent = player().at("costdollar").asInt();
    CpPayOkCallBack(49);
    tick();
    EXPECT_TRUE(offer->isBought());
    EXPECT_EQ(player().at("glod").asInt(), gold + 10000);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 60);
    ASSERT_EQ(openViews().back().path, kPrizeView);
    EXPECT_EQ(openViews().back().values, PrizeEntry::listOf(10000, 60));
    // Events before this mark include those of the first pop-up. Two views close after it, the
    // prize and then the offer, yet the event comes once.
    const size_t mark = events().size();
    waitForThePrizeToClose();
    EXPECT_TRUE(openViews().empty());
    EXPECT_EQ(std::count(events().begin() + static_cast<long>(mark), events().end(), "Event_UICloseShowAd"),
              1);
    EXPECT_FALSE(findNode("OneYuan_Button")->isVisible());

    drain();
    EXPECT_EQ(saveValue("select YiYuanRec from activitydata"), "1");
    EXPECT_EQ(saveValue("select FirstPayindex from userdata"), "0") << "the gold pack came first";
    EXPECT_EQ(saveValue("select costdollar from userdata"), std::to_string(spent));
}

// No other grant comes first here, so 49 is recorded as the first pay index, where the test above
// finds 0.
TEST_F(OneYuanTest, AsTheFirstPurchaseItIsTheFirstPayIndexButRaisesNoLargestPurchase) {
    ASSERT_NE(openOffer(), nullptr);
    tapInTop("Charge_Button");
    CpPayOkCallBack(49);
    tick();
    drain();
    EXPECT_EQ(saveValue("select FirstPayindex from userdata"), "49");
    EXPECT_EQ(saveValue("select Maxrecharge from userdata"), "0");
    EXPECT_EQ(saveValue("select costdollar from userdata"), "0");
}

TEST_F(OneYuanTest, OfflineNothingIsAskedAndClosedEarlyTheGrantStillArrives) {
    hostAnswers("isNetworkAvalible", false);
    OneYuan* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    tapInTop("Charge_Button");
    EXPECT_TRUE(purchasesAsked().empty());
    // The index is 49 although nothing was asked, so it does not tell whether a request went out.
    EXPECT_EQ(offer->getPayIndex(), 49);

    hostAnswers("isNetworkAvalible", true);
    tapInTop("Charge_Button");
    // One request after two taps: the offline one was dropped, not kept for later.
    ASSERT_EQ(purchasesAsked(), std::vector<int>{49});
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Close_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    stepSeconds(0.5f);
    ASSERT_TRUE(openViews().empty());

    // The offer is gone by now, so recording the purchase and showing the prize cannot depend on
    // its view.
    CpPayOkCallBack(49);
    tick();
    EXPECT_EQ(activity().at("YiYuanRec").asInt(), 1);
    ASSERT_EQ(openPaths(), std::vector<std::string>{kPrizeView});
    waitForThePrizeToClose();
    EXPECT_TRUE(openViews().empty());
}

}  // namespace
