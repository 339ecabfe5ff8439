// What a reported purchase grants on the tick after it arrived, by its pay index.
#include "HostTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"
#include "host/HostCallbacks.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

namespace host_test {
namespace {

using namespace engine;

class PurchaseGrantTest : public HostTest {
protected:
    // The order matters: the base SetUp makes the table copy that setGroup edits, and the groups
    // must be in place before loadGame reads them. Recording starts last, so events posted during
    // loading are not in the log.
    void SetUp() override {
        HostTest::SetUp();
        // Prices with cents, and every pack twice as big as the last.
        setGroup("dorbuygold", R"([{"money": 0.99, "give": 100, "extra": 10}, {"money": 1.99, "give": 200},
            {"money": 2.99, "give": 300}, {"money": 3.99, "give": 400}, {"money": 4.99, "give": 500},
            {"money": 5.99, "give": 600, "extra": 60}, {"money": 9.99, "give": 1000, "extra": 100}])");
        setGroup("dorbuydiamond",
                 R"([{"money": 1, "give": 10}, {"money": 2, "give": 20}, {"money": 3, "give": 30},
            {"money": 4, "give": 40}, {"money": 5, "give": 50}, {"money": 6, "give": 60},
            {"money": 7, "give": 70, "extra": 7}])");
        setGroup("FailRechargePack", R"([{"money": 6, "diamond": 72}, {"money": 12, "diamond": 144},
            {"money": 18, "diamond": 216}, {"money": 24, "diamond": 11}, {"money": 30, "diamond": 12},
            {"money": 36, "diamond": 13}])");
        setGroup("PreferentialRechargePack", R"([{"money": 30, "gold": 600, "diamond": 3},
            {"money": 68, "gold": 1360, "diamond": 6}, {"money": 98, "gold": 1960, "diamond": 9}])");
        setGroup("ChristmasActivity", R"([{"money": 30, "gold": 3000, "diamond": 30},
            {"money": 40, "gold": 4000, "diamond": 40}])");
        setGroup("NewYearActivity", R"([{"money": 30, "gold": 100, "diamond": 5, "RedPackageNum": 10},
            {"money": 40, "gold": 200, "diamond": 6, "RedPackageNum": 10}])");
        setGroup("PigStorage", R"([{"money": 30}, {"money": 68}])");
        setGroup("yiyuan", R"([{"gold": 10000, "diamond": 60}])");
        m_store = loadGame();
        // The free spin's gates ask the host for their server values once; only the reports are looked at.
        SDKManager::getServerConfig(0);
        SDKManager::getServerConfig(1);
        // Drops the two server questions, so that tests which compare the whole call list see only
        // what their purchases caused.
        m_host->clearCalls();
        record({"Event_PaySuccessOver"});
    }
    // As the host reports it, granted on the next tick.
    void buy(int payIndex) {
        // The callback only reports the purchase. Nothing is credited until the step, so several
        // reports can be made before one step to test them together.
        CpPayOkCallBack(payIndex);
        stepSeconds(1.0f);
    }
    int player(const char* column) { return m_store->getPlayerData().at(column).asInt(); }
    int activity(const char* column) { return m_store->getActivityData().at(column).asInt(); }
    GlobalData* m_store = nullptr;
};

TEST_F(PurchaseGrantTest, EachPackCreditsItsRowAndBooksItsPriceInCents) {
    struct Case {
        int payIndex, gold, diamonds, cents;
    };
    // Neighbouring indexes walk the rows of a group: 14 is row 0 of FailRechargePack (6 becomes
    // 600 cents, 72 diamonds) and 16 is row 2. Index 17 is row 3, which holds 11 diamonds but is
    // expected to pay 22, twice its row. Indexes 0 and 6 have an "extra" in their rows, yet 100
    // and 1000 gold are expected without it, because no rebate was started here.
    const Case cases[] = {
        {0, 100, 0, 99},   {6, 1000, 0, 999},  {7, 0, 10, 100},      {14, 0, 72, 600},     {16, 0, 216, 1800},
        {17, 0, 22, 2400}, {20, 600, 3, 3000}, {29, 3000, 30, 3000}, {30, 4000, 40, 4000}, {35, 200, 6, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payIndex);
        // All cases run on one store and their amounts add up, so each is measured as a difference
        // from the values just before it.
        const int goldBefore = gold(), diamondsBefore = diamonds(), spentBefore = player("costdollar");
        buy(c.payIndex);
        EXPECT_EQ(gold() - goldBefore, c.gold);
        EXPECT_EQ(diamonds() - diamondsBefore, c.diamonds);
        EXPECT_EQ(player("costdollar") - spentBefore, c.cents);
        EXPECT_EQ(events().back(), "Event_PaySuccessOver=" + std::to_string(c.payIndex));
    }
    // The largest single price, not the sum: the ten prices add up to 19998 cents, while the
    // dearest packs cost 4000.
    EXPECT_EQ(player("Maxrecharge"), 4000);
    EXPECT_EQ(player("FirstPayindex"), 0) << "the first purchase stays the first";
    drainWrites();
    EXPECT_EQ(saveValue("select costdollar from userdata where id = 1"),
              std::to_string(player("costdollar")));
}

// Index 6 is the last gold pack and 13 the last diamond pack. With its flag at 1 the gold pack
// pays 1000 + 100; the diamond pack pays 70 while its flag is 0 and 70 + 7 once it is 1.
TEST_F(PurchaseGrantTest, TheLastChargeShopPacksAddTheirBonusOnlyWhileTheirRebateRuns) {
    m_store->getCountDownData()["goldrebate"] = 1;
    m_store->getCountDownData()["diamondrebate"] = 0;
    int before = gold();
    buy(6);
    EXPECT_EQ(gold() - before, 1100);
    before = gold();
    // Row 5 has an extra of 60 as well and the gold flag is still 1, so the plain 600 shows that
    // the index decides and not the presence of the column.
    buy(5);
    EXPECT_EQ(gold() - before, 600) << "only the last pack has the rebate";
    before = diamonds();
    buy(13);
    EXPECT_EQ(diamonds() - before, 70);
    m_store->getCountDownData()["diamondrebate"] = 1;
    before = diamonds();
    buy(13);
    EXPECT_EQ(diamonds() - before, 77);
}

TEST_F(PurchaseGrantTest, LimitedPacksCountDownTheirOwnLimit) {
    // All three counters start at 1, so a purchase that lowered the wrong one, or more than one,
    // would show up as a 0 in the wrong place.
    m_store->getActivityData()["DiscountLimitCount1"] = 1;
    m_store->getActivityData()["DiscountLimitCount2"] = 1;
    m_store->getActivityData()["DiscountLimitCount3"] = 1;
    buy(21);
    EXPECT_EQ(activity("DiscountLimitCount1"), 1);
    EXPECT_EQ(activity("DiscountLimitCount2"), 0);
    EXPECT_EQ(activity("DiscountLimitCount3"), 1);
    // The daily limit keeps the value it was loaded with, so the check compares with that instead
    // of a fixed number.
    const int daily = activity("DailyLimitCount");
    buy(24);
    EXPECT_EQ(activity("DailyLimitCount"), daily - 1);
    drainWrites();
    EXPECT_EQ(saveValue("select DiscountLimitCount2 from activitydata where id = 1"), "0");
}

// The host is told the row of the pack within its event, not the pay index: 29 and 30 become 0 and
// 1, as do 34 and 35. The second pack is bought first each time, to see the counters untouched
// before the first pack moves them.
TEST_F(PurchaseGrantTest, EventPacksReportToTheHostAndCountWhatTheyMust) {
    const int christmasBefore = activity("ChristmasBuyTime");
    const int packetsBefore = player("RedPackets3");
    buy(30);
    EXPECT_EQ(activity("ChristmasBuyTime"), christmasBefore) << "only the first Christmas pack is limited";
    buy(29);
    EXPECT_EQ(activity("ChristmasBuyTime"), christmasBefore + 1);
    // Both New Year rows hold a RedPackageNum of 10, so the unchanged count after 35 comes from
    // the index and not from the table.
    buy(35);
    EXPECT_EQ(player("RedPackets3"), packetsBefore);
    buy(34);
    EXPECT_EQ(player("RedPackets3"), packetsBefore + 10);
    const int couponsBefore = player("CornCouponcount");
    buy(26);
    // SetUp does not replace this group, so the expected number is read from the game's own table.
    EXPECT_EQ(player("CornCouponcount"), couponsBefore + groupInt("ThanksGivingActivity", 0, "Lottery"));

    std::vector<std::string> reports;
    // Every logged call is taken, in order, and must have an int as its first argument. An
    // unexpected extra report would therefore fail the comparison too.
    for (const auto& call : m_host->calls())
        reports.push_back(call.method.name + "(" + std::to_string(call.args.at(0).i) + ")");
    EXPECT_EQ(reports, (std::vector<std::string>{"ChristmasActivityEvent(1)", "ChristmasActivityEvent(0)",
                                                 "PurchaseNewYearActivityEvent(1)",
                                                 "PurchaseNewYearActivityEvent(0)", "ThsActivityEvent(0)"}));
}

// PigIndex picks the price row. The first break costs 30 and moves the index to 1, so the next
// costs 68, and the total is 3000 + 6800 = 9800 cents. The savings are paid out in full and set to
// 0, which is why the test fills PigCur again before the second break.
TEST_F(PurchaseGrantTest, ThePiggyBankPaysOutWhatItSavedAndStartsAgain) {
    m_store->getActivityData()["PigCur"] = 120;
    const int before = diamonds();
    buy(48);
    EXPECT_EQ(m_store->pigPayoutDiamonds, 120);
    EXPECT_EQ(diamonds() - before, 120);
    EXPECT_EQ(player("costdollar"), 3000) << "the price of the first tier";
    EXPECT_EQ(activity("PigIndex"), 1);
    EXPECT_EQ(activity("PigCur"), 0);
    EXPECT_EQ(activity("PigLose"), 0);
    ASSERT_EQ(m_host->countOf("PigBuyEvent"), 0u) << "nothing registered, so nothing found";
    // calls() holds the request even though the host has no such method, while countOf() does not
    // count it. The size is asserted first because the next lines index into the list.
    ASSERT_EQ(m_host->calls().size(), 1u);
    EXPECT_EQ(m_host->calls()[0].method.name, "PigBuyEvent");
    EXPECT_EQ(m_host->calls()[0].args.at(0).i, 1);
    EXPECT_EQ(m_host->calls()[0].args.at(6).i, 120);

    m_store->getActivityData()["PigCur"] = 50;
    buy(48);
    EXPECT_EQ(player("costdollar"), 3000 + 6800) << "every later break is of the second tier";
}

// Calls the store directly with the free flag, so the diamonds are there without a step. Spending,
// the largest charge and the first pay index (-1 before any purchase) stay as they were, but
// PigIndex still moves on to the second tier.
TEST_F(PurchaseGrantTest, TheFreeFirstBreakCreditsButIsNoPurchase) {
    m_store->getActivityData()["PigCur"] = 80;
    const int before = diamonds();
    m_store->PayOkCallBack(48, true);
    EXPECT_EQ(diamonds() - before, 80);
    EXPECT_EQ(player("costdollar"), 0);
    EXPECT_EQ(player("Maxrecharge"), 0);
    EXPECT_EQ(player("FirstPayindex"), -1);
    EXPECT_EQ(activity("PigIndex"), 1);
}

// Index 49 leaves the spending at 0 but is still remembered as the first purchase, unlike the free
// break of the piggy bank, which leaves -1 there.
TEST_F(PurchaseGrantTest, TheSmallOfferIsNoSpendingAndIndexesWithoutGoodsOnlyCount) {
    buy(49);
    EXPECT_EQ(activity("YiYuanRec"), 1);
    EXPECT_EQ(player("costdollar"), 0);
    EXPECT_EQ(player("FirstPayindex"), 49);

    // The number of events is compared because the last entry would still be the one of 49 whether
    // or not 33 posted anything. The gold and diamonds noted here cover both 33 and 40.
    const size_t announced = events().size();
    const int goldBefore = gold(), diamondsBefore = diamonds();
    buy(33);
    EXPECT_EQ(events().size(), announced) << "33 is not announced";
    buy(40);
    EXPECT_EQ(events().back(), "Event_PaySuccessOver=40");
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(diamonds(), diamondsBefore);
}

// Both reports wait for the same step and are not merged although their index is equal: 2 x 72 =
// 144 diamonds, two events and two sounds. Anything that dropped repeated reports would break
// this.
TEST_F(PurchaseGrantTest, TwoReportsOfOnePurchaseAreGrantedTwiceEachWithItsSound) {
    const int before = diamonds();
    AudioEngine::clearCalls();
    CpPayOkCallBack(14);
    CpPayOkCallBack(14);
    stepSeconds(1.0f);
    EXPECT_EQ(diamonds() - before, 144);
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_PaySuccessOver=14", "Event_PaySuccessOver=14"}));
    int sounds = 0;
    // rfind with position 0 finds the text only at the start of the file name, so whatever follows
    // the prefix is accepted.
    for (const auto& call : AudioEngine::calls())
        if (call.operation == "play" && call.file.rfind("voice/Diamends_Buy", 0) == 0) ++sounds;
    EXPECT_EQ(sounds, 2);
}

}  // namespace
}  // namespace host_test
