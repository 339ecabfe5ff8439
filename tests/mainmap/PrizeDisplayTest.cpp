/*
 * Checks which view opens after a purchase or a redeem code, which entries it gets and whether the
 * player's balances move. The event tests post a pack or code index and read the open views back.
 * The last test enters through the payment callback instead, where the purchase is credited as
 * well as shown. Save columns, the piggy bank payout and open views outlast a single post, so the
 * case loop sets or clears them on every pass.
 */
#include <string>
#include <vector>

#include "host/HostCallbacks.h"
#include "mainmap/MainScene.h"
#include "mainmap/MapOffersTest.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

const char* const kPrizeView = "CommonPrizeView/CommonPrizeView.csb";
const char* const kRedPacketView = "NewYear/NYActivityPrizeView.csb";
// The two values of an entry's "type" used here.
constexpr int kGold = 0;
constexpr int kDiamonds = 1;

class PrizeDisplayTest : public mainmap_test::MapOffersTest {
protected:
    // Copies both amounts as numbers, so a pair taken before an event does not follow later
    // changes. The gold key is spelled "glod" in the save.
    std::pair<int, int> balances() const {
        return {player().at("glod").asInt(), player().at("diamond").asInt()};
    }
};

// One index runs through all the packs, group after group: gold packs start at 0, diamond packs at
// 7, failure packs at 14, and each group's row is the index less its start. Index 17 is thus row 3
// of the failure packs, counted from 0: 80 diamonds, paid twice, so 160 are shown.
TEST_F(PrizeDisplayTest, EachPurchaseAndRedeemCodeShowsWhatItBroughtAndCreditsNothing) {
    struct Case {
        const char* event;
        int index;
        // The rebates are 0 or 1 and count only for their own currency: index 6 shows 7700 gold
        // with the gold rebate, but 7000 with the diamond one. The payout is the number of
        // diamonds put into the store before the post.
        int goldRebate, diamondRebate, pigPayout;
        const char* path;  // null: no view
        ViewArgs values;
    };
    const auto gold = [](int n) { return prize(kGold, n); };
    const auto diamonds = [](int n) { return prize(kDiamonds, n); };
    const char* const pay = "Event_PaySuccessOver";
    const char* const code = "Event_PayRedeemCodeOkOver";
    const Case kCases[] = {
        // The charge shop's biggest packs add their extra while the shop's bonus runs.
        {pay, 6, 1, 0, 0, kPrizeView, {gold(7000 + 700)}},
        {pay, 6, 0, 1, 0, kPrizeView, {gold(7000)}},
        {pay, 5, 1, 1, 0, kPrizeView, {gold(6000)}},
        {pay, 0, 0, 0, 0, kPrizeView, {gold(1000)}},
        {pay, 13, 0, 1, 0, kPrizeView, {diamonds(70 + 7)}},
        {pay, 13, 1, 0, 0, kPrizeView, {diamonds(70)}},
        {pay, 7, 1, 1, 0, kPrizeView, {diamonds(10)}},
        // Failure packs: the last three pay their row's diamonds twice.
        {pay, 14, 0, 0, 0, kPrizeView, {diamonds(72)}},
        {pay, 16, 0, 0, 0, kPrizeView, {diamonds(360)}},
        {pay, 17, 0, 0, 0, kPrizeView, {diamonds(2 * 80)}},
        {pay, 19, 0, 0, 0, kPrizeView, {diamonds(2 * 400)}},
        // Gold before diamonds, each only when there is some.
        {pay, 20, 0, 0, 0, kPrizeView, {gold(60000), diamonds(300)}},
        {pay, 21, 0, 0, 0, kPrizeView, {diamonds(30)}},
        {pay, 22, 0, 0, 0, nullptr, {}},
        {pay, 23, 0, 0, 0, kPrizeView, {diamonds(90)}},
        {pay, 25, 0, 0, 0, kPrizeView, {diamonds(450)}},
        {pay, 26, 0, 0, 0, kPrizeView, {diamonds(10 + 2)}},
        {pay, 27, 0, 0, 0, kPrizeView, {diamonds(60 + 10)}},
        {pay, 29, 0, 0, 0, kPrizeView, {gold(30000), diamonds(300)}},
        {pay, 30, 0, 0, 0, kPrizeView, {diamonds(30)}},
        {pay, 31, 0, 0, 0, nullptr, {}},
        {pay, 32, 0, 0, 0, kPrizeView, {gold(500)}},
        {pay, 34, 0, 0, 0, kRedPacketView, {Variant(0)}},
        {pay, 35, 0, 0, 0, kPrizeView, {diamonds(30)}},
        {pay, 36, 0, 0, 0, nullptr, {}},
        // The piggy bank shows what it paid out, even nothing.
        {pay, 48, 0, 0, 0, kPrizeView, {diamonds(0)}},
        {pay, 48, 0, 0, 120, kPrizeView, {diamonds(120)}},
        {pay, 49, 0, 0, 0, kPrizeView, {diamonds(60)}},  // the row has no gold
        {pay, 33, 0, 0, 0, nullptr, {}},
        {pay, 50, 0, 0, 0, nullptr, {}},
        {pay, -1, 0, 0, 0, nullptr, {}},
        // Past the end of its group (cut to two Thanksgiving packs below): nothing, logged.
        {pay, 28, 0, 0, 0, nullptr, {}},
        {code, 0, 0, 0, 0, kPrizeView, {gold(500), diamonds(20)}},
        {code, 1, 0, 0, 0, kPrizeView, {diamonds(20)}},
        {code, -1, 0, 0, 0, nullptr, {}},
        {code, 2, 0, 0, 0, nullptr, {}},  // the group's row count
    };
    // The fixture sets no rows for this group. Index 26 reads the first row (10 + 2) and index 27
    // the second (60 + 10).
    setGroup("ThanksGivingActivity",
             R"([{"id": 1, "money": 0.99, "diamond": 10, "extra": 2, "Lottery": 1},
                 {"id": 2, "money": 6, "diamond": 60, "extra": 10, "Lottery": 3}])");
    ASSERT_NE(enterMap(), nullptr);
    setColumn("activitydata", "YiYuanRec", Variant(1));  // bought: the button goes with the display
    // Still visible although the column is already 1, so its absence at the end comes from a
    // display in the loop and not from the arrival.
    ASSERT_TRUE(findNode("OneYuan_Button")->isVisible());
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.index) + " rebates " +
                     std::to_string(c.goldRebate) + std::to_string(c.diamondRebate) + " pig " +
                     std::to_string(c.pigPayout));
        // Written on every pass, because the columns keep what the case before left in them.
        setColumn("timedata", "goldrebate", Variant(c.goldRebate));
        setColumn("timedata", "diamondrebate", Variant(c.diamondRebate));
        store()->pigPayoutDiamonds = c.pigPayout;
        const auto before = balances();

        post(c.event, c.index);
        const auto views = openViews();
        if (c.path) {
            // Has to be fatal: the next lines read the first view, which an empty list does not
            // have.
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0].path, c.path);
            EXPECT_EQ(views[0].values, c.values);
        } else {
            EXPECT_TRUE(views.empty());
        }
        // The events only display. A change here would mean that a purchase is credited a second
        // time.
        EXPECT_EQ(balances(), before);
        // Showing the piggy bank uses up the payout: 120 before the post, 0 after it. The other
        // cases start from 0 and must leave it there.
        EXPECT_EQ(store()->pigPayoutDiamonds, c.index == 48 ? 0 : c.pigPayout);
        // Compares pointers, which works because the table holds this very constant.
        if (c.path == kRedPacketView) {
            // Closed by the view manager after its delay (and its opening and closing animations).
            stepSeconds(1.9f);
            EXPECT_EQ(openViews().size(), 1u);
            // The view is still open after 1.9 seconds and must be gone after 2.9.
            stepSeconds(1.0f);
            EXPECT_TRUE(openViews().empty());
        }
        // The next case counts the open views from none.
        closeViews();
    }
    // Rows are counted from 0 in the message: index 28 less the group's start at 26 is 2, one past
    // the last row.
    EXPECT_TRUE(logged("continuousconfig group \"ThanksGivingActivity\" has no row 2"));
    EXPECT_FALSE(findNode("OneYuan_Button")->isVisible());
}

TEST_F(PrizeDisplayTest, ThePiggyBankDisplayRefreshesItsButtonAndTwoPostsShowTwice) {
    startGame();
    // Index 1 is the second bank, whose target is 120. With 120 saved it is full, so the dot shows
    // on arrival.
    setColumn("activitydata", "PigIndex", Variant(1));
    setColumn("activitydata", "PigCur", Variant(120));
    ASSERT_NE(enterMap(), nullptr);
    // The pointer is used again after the post, so the display has to refresh this button in place
    // and not replace it.
    Node* pig = findNode("Pig_Button");
    ASSERT_TRUE(findNode("TipDot", pig)->isVisible());
    // The break emptied the bank before the display.
    setColumn("activitydata", "PigCur", Variant(0));
    post("Event_PaySuccessOver", 48);
    EXPECT_FALSE(findNode("TipDot", pig)->isVisible());
    EXPECT_EQ(pig->getNumberOfRunningActions(), 0);

    post("Event_PaySuccessOver", 20);
    post("Event_PaySuccessOver", 20);
    // The piggy bank's view is still open below the two of pack 20, so there are three. Equal
    // posts are not merged.
    EXPECT_EQ(openPaths(), (std::vector<std::string>{kPrizeView, kPrizeView, kPrizeView}));
}

TEST_F(PrizeDisplayTest, ARedeemCodeOfNothingOpensNoView) {
    // An amount below zero counts as none, just as zero does. The piggy bank differs: it opens its
    // view even for 0.
    setGroup("RedeemCode", R"([{"gold": 0, "diamond": 0}, {"gold": -5, "diamond": 0}])");
    ASSERT_NE(enterMap(), nullptr);
    post("Event_PayRedeemCodeOkOver", 0);
    post("Event_PayRedeemCodeOkOver", 1);
    EXPECT_TRUE(openViews().empty());
}

TEST_F(PrizeDisplayTest, APurchaseReportedOnTheMapIsShownOnTheNextTickOnce) {
    ASSERT_NE(enterMap(), nullptr);
    const auto before = balances();
    // Index 7 is the first diamond pack, worth 10. The report waits: a step shows nothing, and the
    // next tick opens the view.
    CpPayOkCallBack(7);
    step();
    EXPECT_TRUE(openViews().empty());
    tick(1);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kPrizeView);
    EXPECT_EQ(openViews()[0].values, ViewArgs{prize(kDiamonds, 10)});
    // Exactly one credit of 10 diamonds, with the gold unchanged.
    EXPECT_EQ(balances(), std::make_pair(before.first, before.second + 10));
}

}  // namespace
