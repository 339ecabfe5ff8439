/*
 * Follows the first-purchase gift from its opening to its closing. It opens by a button on the map
 * or by the arrival chain, leads a player who has not paid to the shop, and turns to collecting
 * once a purchase is granted or if one was made earlier. The tests compare the thirteen-value
 * FirstChargeAnalysis reports, whose first value is 0 for an opening, 1 for a collect and 2 for a
 * close, with the order of the closing events and with the save. Saves are queued, so drain()
 * comes before the save is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "host/HostCallbacks.h"
#include "meta/FirstRechargePack.h"
#include "state/GlobalData.h"
#include "support/HeldWriter.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;
using Calls = std::vector<std::vector<int>>;

constexpr const char* kPack = FirstRechargePack::kLayout;
constexpr int kGiftGold = 2000;
constexpr int kGiftDiamonds = 30;

// The gift of 2000 gold and 30 diamonds, on a day with no event window (the sample's task window closed), the
// offers on and the gift still to collect.
class FirstRechargePackTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        setGroup("DailyTask", R"([{"Open": 0, "duration": 315360000}])");
        setGift(kGiftGold, kGiftDiamonds);
    }
    // Writes a group of one row. setGift(0, 50) gives a row with gold 0, diamond 50 and an
    // interval of 86400 seconds, which is one day.
    void setGift(int gold, int diamonds) {
        setGroup("FirstRechargePack", "[{\"gold\": " + std::to_string(gold) + ", \"diamond\": " +
                                          std::to_string(diamonds) + ", \"interval\": 86400}]");
    }
    void offersOn() {
        // The columns belong to a running game, so it is started first if need be. The six windows
        // are set to 0, then the two offer columns to 1; collecting the gift later sets
        // NewActivitystatus back to 0.
        if (!started()) startGame();
        for (const char* window : {"Thanksopen", "Christmasopen", "NewYearopen", "DailyTaskopen",
                                   "DiscountActivitystatus", "DailyActivitystatus"})
            setColumn("activitydata", window, Variant(0));
        setColumn("activitydata", "Activitystatus", Variant(1));
        setColumn("activitydata", "NewActivitystatus", Variant(1));
    }
    // Tapped on the map: [0, 1].
    FirstRechargePack* openByButton() {
        offersOn();
        if (!map() && !enterMap()) return nullptr;
        // Cleared before the tap and not after it, so that the reports made by the opening stay in
        // the record.
        m_host->clearCalls();
        tapWidget("NewPlayer_Button");
        stepSeconds(0.25f);
        return topView<FirstRechargePack>();
    }
    // Pushed by the arrival chain, its interval passed: [1, 0].
    FirstRechargePack* arrive() {
        offersOn();
        // A last showing at time zero lies far more than the gift's interval of one day in the
        // past.
        setColumn("activitydata", "Newshowtime", Variant("0"));
        // Entering the map is what brings the pack up here, so the record has to be emptied
        // beforehand or its opening reports would be lost.
        m_host->clearCalls();
        if (!enterMap()) return nullptr;
        stepSeconds(0.25f);
        return topView<FirstRechargePack>();
    }
    // One list of integers per report, oldest first. The table in the test of the thirteen values
    // names the positions.
    Calls reports() const { return hostInts("FirstChargeAnalysis"); }
    // Finds the button only while the pack is the top view. Beneath a pop-up the tests go through
    // the pack's parent instead.
    Button* rechargeButton() const { return dynamic_cast<Button*>(inTop("Recharge_Button")); }
    // The closing events posted since the mark, in order.
    std::vector<std::string> closingsSince(size_t mark) const {
        std::vector<std::string> closings;
        // The mark is the length of the event log before the action under test. Being an index, it
        // stays valid while the log grows.
        for (size_t k = mark; k < events().size(); ++k)
            for (const char* name :
                 {"Event_CloseCommonPrizeView", "Event_UICloseShowAd", "Event_ShowShopMenu"})
                if (events()[k] == name) closings.push_back(name);
        return closings;
    }
};

TEST_F(FirstRechargePackTest, NeverPaidItsButtonLeadsToTheShopAndAPurchaseThereArmsTheCollect) {
    startGame();
    // The count runs from 4 to 5 at the opening and to 6 at the close, and the reports carry the
    // value after the increase.
    setColumn("userdata", "newpccount", Variant(4));
    FirstRechargePack* pack = openByButton();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(openViews().back().values, (ViewArgs{Variant(0), Variant(1)}));
    EXPECT_EQ(textInTop("Recharge_Label"), "text434");
    // Without a purchase the button rests; its animation starts once there is something to
    // collect.
    EXPECT_EQ(rechargeButton()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hostInts("ActivityEvent"), (Calls{{3, 0, 0}}));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0][0], 0);
    EXPECT_EQ(reports()[0][5], 5) << "the opening counts newpccount up first";
    EXPECT_EQ(player().at("newpccount").asInt(), 5);

    // The shop opens over the pack on its diamond tab; the pack stays.
    tapInTop("Recharge_Button");
    stepSeconds(0.25f);
    ASSERT_EQ(openViews().size(), 2u);
    EXPECT_EQ(openViews()[0].path, kPack);
    EXPECT_EQ(openViews()[1].path, kShop);
    EXPECT_EQ(openViews()[1].values, ViewArgs{Variant(1)});

    tapInTop("Charge_Button", "Goods1");
    // The first goods on the diamond tab ask for pay index 7, and the same index is granted next.
    ASSERT_EQ(purchasesAsked(), std::vector<int>{7});
    CpPayOkCallBack(7);
    tick();
    ASSERT_EQ(openViews().back().path, kPrizeView);  // the map shows what was bought
    waitForThePrizeToClose();
    // The shop still covers the pack at this point, so the pack is not the top view although it is
    // open.
    ASSERT_EQ(topView<FirstRechargePack>(), nullptr);
    tapInTop("Close_Button");  // the shop
    stepSeconds(0.5f);
    ASSERT_EQ(topView<FirstRechargePack>(), pack) << "the purchase's pop-up does not close the pack";
    EXPECT_EQ(textInTop("Recharge_Label"), "text178");
    EXPECT_GT(rechargeButton()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(pack->isReceived());

    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    // The mark for the collect, which must add no report here. With a purchase made before the
    // opening, the collect is reported.
    const size_t reported = reports().size();
    tapInTop("Recharge_Button");
    EXPECT_TRUE(pack->isReceived());
    EXPECT_EQ(player().at("glod").asInt(), gold + kGiftGold);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + kGiftDiamonds);
    // The offer ends with the tap itself and does not wait for the pop-up or the pack to close.
    EXPECT_EQ(activity().at("NewActivitystatus").asInt(), 0);
    EXPECT_EQ(reports().size(), reported) << "a collect armed by a purchase is not reported";
    ASSERT_EQ(openViews().back().path, kPrizeView);
    EXPECT_EQ(openViews().back().values, PrizeEntry::listOf(kGiftGold, kGiftDiamonds));
    Button* button = dynamic_cast<Button*>(UiManager::GetChildByName(pack->getParent(), "Recharge_Button"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    // An action stopped midway leaves a node at the scale it had reached, so the button has to be
    // put back to 1.
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    // The gift's pop-up closes the pack after it; the close reports once more and counts up again.
    const size_t mark = events().size();
    waitForThePrizeToClose();
    EXPECT_TRUE(openViews().empty());
    ASSERT_EQ(reports().size(), reported + 1);
    // The closing report: kind 2, the count raised from 5 to 6, and 1 in the last place for a
    // collected gift.
    EXPECT_EQ(reports().back()[0], 2);
    EXPECT_EQ(reports().back()[5], 6);
    EXPECT_EQ(reports().back()[12], 1);
    // The pop-up's event comes before the pack's. A pack opened by the button posts no
    // Event_ShowShopMenu, unlike the one from the arrival chain.
    EXPECT_EQ(closingsSince(mark),
              (std::vector<std::string>{"Event_CloseCommonPrizeView", "Event_UICloseShowAd"}));
    drain();
    EXPECT_EQ(saveValue("select NewActivitystatus from activitydata"), "0");
    EXPECT_EQ(saveValue("select newpccount from userdata"), "6");
    EXPECT_EQ(saveValue("select glod from userdata"), std::to_string(gold + kGiftGold));
}

TEST_F(FirstRechargePackTest, AOneYuanGrantArmsTheCollectTooAndClosingUncollectedOnlyShowsTheAds) {
    ASSERT_NE(openByButton(), nullptr);
    CpPayOkCallBack(49);
    tick();
    waitForThePrizeToClose();
    // This grant leaves Maxrecharge at 0, so the collect cannot depend on that column alone.
    EXPECT_EQ(player().at("Maxrecharge").asInt(), 0);
    EXPECT_EQ(textInTop("Recharge_Label"), "text178");

    // Set after the purchase's pop-up has gone, so its own closing events are not counted.
    const size_t mark = events().size();
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
    EXPECT_EQ(closingsSince(mark), std::vector<std::string>{"Event_UICloseShowAd"});
    EXPECT_EQ(activity().at("NewActivitystatus").asInt(), 1) << "the offer stays open";
    // The close is reported even though nothing was collected.
    EXPECT_EQ(reports().back()[0], 2);
}

TEST_F(FirstRechargePackTest, PaidEarlierTheChainsPackCollectsAtOnceAndReportsItsThirteenValues) {
    startGame();
    setColumn("userdata", "glod", Variant(5000));
    setColumn("userdata", "diamond", Variant(70));
    // Kept in hundredths: 1299 is reported as 12 whole units, the rest being cut off.
    setColumn("userdata", "costdollar", Variant(1299));
    setColumn("userdata", "Maxrecharge", Variant(699));
    setColumn("userdata", "newpccount", Variant(4));
    setColumn("userdata", "FirstPayindex", Variant(3));
    // Three days and 100 seconds ago. The spare seconds keep the result at 3 whole days, away from
    // the edge of a day.
    setColumn("timedata", "Registertime", Variant(std::to_string(now() - 3 * 86400 - 100)));
    setColumn("timedata", "logincount", Variant(9));
    setColumn("chapterdata", "starlv", Variant(2), {1, 3});  // the newest level reached: 1 x 40 + 3
    store()->curShopIndex = 0;
    // The fraction is cut off in the report, which gives 125. The value is set again before the
    // collect because time has moved on by then.
    store()->secondsSinceLoad = 125.75f;
    FirstRechargePack* pack = arrive();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(openViews().back().values, (ViewArgs{Variant(1), Variant(0)}));
    EXPECT_EQ(textInTop("Recharge_Label"), "text178");
    EXPECT_GT(rechargeButton()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hostInts("ActivityEvent"), (Calls{{3, 0, 1}}));

    // The collect: the gift and the offer's end in one save task.
    drain();
    // The queue was emptied just before, so the single task counted while the writer is held comes
    // from the tap.
    testing_support::HeldWriter writer;
    store()->secondsSinceLoad = 125.75f;
    tapInTop("Recharge_Button");
    EXPECT_EQ(writer.queued(), 1u);
    writer.release();

    struct Position {
        const char* what;
        int opening;
        int collection;
    };
    // The order is that of the report's values, since the loop below uses one index for both. Only
    // the kind, the two balances and the last value differ between the opening and the collect.
    const Position positions[] = {
        {"kind", 0, 1},
        {"opened by the button", 0, 0},
        {"has paid", 1, 1},
        {"first pay index", 3, 3},
        {"whole units spent", 12, 12},
        {"newpccount", 4, 4},
        {"newest level", 43, 43},
        {"days since registering", 3, 3},
        {"logins", 9, 9},
        {"seconds since the loading", 125, 125},
        {"gold", 5000, 5000 + kGiftGold},
        {"diamonds", 70, 70 + kGiftDiamonds},
        {"collected", 0, 1},
    };
    // The opening comes first and the collect second; the close adds a third report further down.
    const Calls sent = reports();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].size(), 13u);
    ASSERT_EQ(sent[1].size(), 13u);
    for (size_t k = 0; k < 13; ++k) {
        SCOPED_TRACE(positions[k].what);
        EXPECT_EQ(sent[0][k], positions[k].opening);
        // The collect is reported after the gift has been credited: 5000 + 2000 = 7000 gold and 70
        // + 30 = 100 diamonds.
        EXPECT_EQ(sent[1][k], positions[k].collection);
    }

    const size_t mark = events().size();
    waitForThePrizeToClose();
    ASSERT_EQ(reports().size(), 3u);
    EXPECT_EQ(reports()[2][0], 2);
    // A pack from the arrival chain ends with Event_ShowShopMenu, and the shop menu is then the
    // one view open.
    EXPECT_EQ(closingsSince(mark), (std::vector<std::string>{"Event_CloseCommonPrizeView",
                                                             "Event_UICloseShowAd", "Event_ShowShopMenu"}));
    EXPECT_EQ(openPaths(), std::vector<std::string>{"ShopMenu/ShopMenu.csb"});
    drain();
    // The count is still 4 after the opening, the collect and the close, while the button-opened
    // pack of the first test raised it twice.
    EXPECT_EQ(saveValue("select newpccount from userdata"), "4");
    EXPECT_EQ(saveValue("select NewActivitystatus from activitydata"), "0");
    EXPECT_EQ(saveValue("select diamond from userdata"), std::to_string(70 + kGiftDiamonds));
}

TEST_F(FirstRechargePackTest, AGiftWithoutGoldShowsOnlyItsDiamonds) {
    // With no gold in the row the pop-up must leave that entry out and not show a zero.
    setGift(0, 50);
    startGame();
    // An earlier purchase makes the first tap collect at once, without the way through the shop.
    setColumn("userdata", "Maxrecharge", Variant(100));
    ASSERT_NE(openByButton(), nullptr);
    const int gold = player().at("glod").asInt();
    tapInTop("Recharge_Button");
    EXPECT_EQ(player().at("glod").asInt(), gold);
    ASSERT_EQ(openViews().back().path, kPrizeView);
    EXPECT_EQ(openViews().back().values, (ViewArgs{PrizeEntry{PrizeEntry::kDiamonds, 50}.toVariant()}));
    EXPECT_EQ(textInTop("Num_Label"), "+50") << "the pop-up's one entry";
}

TEST_F(FirstRechargePackTest, ItsPicturesFollowTheLanguageAndAnIndexWithoutPicturesShowsTheFirstOnes) {
    struct LanguageCase {
        int index;
        const char* title;
        const char* description;
        const char* give;
    };
    // Indexes 0 to 4 have pictures of their own. 7 and -1 lie outside on either side and must show
    // those of index 0.
    const LanguageCase cases[] = {
        {0, "gift50", "gift51", "gift16"},  {1, "gift4", "gift8", "gift16"},
        {2, "gift5", "gift9", "gift17"},    {3, "gift7", "gift11", "gift14"},
        {4, "gift6", "gift10", "gift15"},   {7, "gift50", "gift51", "gift16"},
        {-1, "gift50", "gift51", "gift16"},
    };
    const std::string folder = "AllRes/Picture/GiftsActivities/";
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.index);
        if (!started()) startGame();
        // Set before the pack opens, since the pictures are expected to follow the language at
        // that moment.
        store()->setcurLanguageindex(c.index);
        ASSERT_NE(openByButton(), nullptr);
        for (const auto& [name, picture] : {std::pair<const char*, const char*>{"Title_Image", c.title},
                                            {"Des_Image", c.description},
                                            {"Give_Image", c.give}})
            EXPECT_EQ(dynamic_cast<ImageView*>(inTop(name))->getPictureName(), folder + picture + ".png")
                << name;
        EXPECT_EQ(textInTop("Num_Label1"), std::to_string(kGiftGold));
        EXPECT_EQ(textInTop("Num_Label2"), std::to_string(kGiftDiamonds));
        const bool known = c.index >= 0 && c.index <= 4;
        // The message must appear for an unknown index and stay away for a known one. It contains
        // the index, so a message from an earlier case cannot satisfy a later one.
        EXPECT_EQ(logged("no pictures for language index " + std::to_string(c.index)), !known);
        // The next case taps the button on the map, so the pack has to be gone by then.
        tapInTop("Close_Button");
        stepSeconds(0.5f);
    }
}

}  // namespace
