/*
 * Plays the main map's lottery through taps, keys, posted events and stepped frames, then compares
 * labels, the save on disk and the recorded host calls, events and sounds. A test sets player
 * columns, fixes the outcome with scriptKind(), taps a pay button and lets runSpin() or
 * finishDraw() carry the draw on. Payment and prize are settled inside the tap that starts the
 * reels, so balances are checked while they still turn. The helpers that look into the lottery go
 * through m_lottery, which has to be set by openLottery() or by the same steps done by hand.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OfferTest.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallQueue.h"
#include "host/HostCallbacks.h"
#include "meta/LotteryPrize.h"
#include "meta/LotteryReels.h"
#include "meta/OneArmBandit.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;
using Calls = std::vector<std::vector<int>>;

// Both prices repeat the "Tiger" row that SetUp() writes, so change them together; the expected
// balances and labels are worked out from them.
constexpr int kCouponPrice = 2;
constexpr int kGoldPrice = 500;
// The view stack's path for the lottery. Comparing openPaths() with this path alone also proves
// that nothing lies on top of it.
constexpr const char* kLotteryPath = "OneArmBandit/OneArmBandit.csb";
// Kinds whose reels need no further draw (a triple of 4s paying 5000 gold) and a pair (4, 4 and an odd 0 on
// the first reel, paying 500 gold).
constexpr int kTripleKind = 3;
constexpr int kPairKind = 8;

// The lottery on the main map, opened by the map's lottery button, with a "Tiger" row of 2 coupons or 500
// gold a draw whose rolls reach every kind from the first draw on. The free-draw marks and the countdown
// label read as their text keys.
class OneArmBanditTest : public OfferTest {
protected:
    // The game is not started here: each test calls startGame() or openTheGates() itself, which
    // leaves room for host answers, table edits or layouts that have to be in place earlier.
    void SetUp() override {
        OfferTest::SetUp();
        setGroup("Tiger", R"([{"gold": 500, "Coupon": 2, "Count": 0}])");
        editTable("Language", [](rapidjson::Document& rows) {
            for (auto& row : rows.GetArray()) {
                const std::string key = row["name"].GetString();
                if (key != "text8" && key != "text979") continue;
                // Both language columns get the key, so the labels read the same whichever of the
                // two is in use. The allocator overload of SetString() copies the characters,
                // which is needed because key dies with this pass of the loop.
                for (const char* language : {"Chinese", "English"})
                    row[language].SetString(key.c_str(), static_cast<rapidjson::SizeType>(key.size()),
                                            rows.GetAllocator());
                row["Type"].SetString("describe");
            }
        });
        hostSwitch(1, true);  // the map shows its lottery button
    }

    // The map entered when it is not yet, its lottery button tapped, the view and its buttons grown in.
    OneArmBandit* openLottery() {
        if (!map()) {
            EXPECT_NE(enterMap(), nullptr);
        }
        tapWidget("OneArmBandit_Button");
        m_lottery = topView<OneArmBandit>();
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void.
        // After a failed opening m_lottery is null and the test runs on.
        EXPECT_NE(m_lottery, nullptr);
        // 0.7 s covers the view's growth and then that of its buttons: the opening test finds the
        // buttons still at scale 0.01 after 0.35 s and at 1 after 0.7 s.
        stepSeconds(0.7f);
        return m_lottery;
    }
    // Searches start at the view's parent, so nodes beside the view in its layout are found as
    // well as those below it.
    Node* lotteryRoot() const { return m_lottery ? m_lottery->getParent() : nullptr; }
    // A node of the lottery, below the node named parent when one is given; fails the test when missing.
    Node* inLottery(const std::string& name, const std::string& parent = "") const {
        // Names repeat in this layout: Add_Button lies under both ChargeNode1 and ChargeNode2, and
        // Item_Image1 under the panel of each reel. Such nodes need the parent, or the search
        // could end at the wrong one.
        Node* within = parent.empty() ? lotteryRoot() : findNode(parent, lotteryRoot());
        Node* node = within ? findNode(name, within) : nullptr;
        EXPECT_NE(node, nullptr) << "the lottery has no " << name;
        return node;
    }
    // The tap goes to the node's centre on the screen and not to the button's listener, so
    // whatever blocks or disables a button counts in the result. A missing node has already failed
    // the test and nothing is tapped.
    void tapLottery(const std::string& name, const std::string& parent = "") {
        if (Node* node = inLottery(name, parent)) tap(worldCenterOf(node));
    }
    std::string lotteryText(const std::string& name) const {
        // The cost, level and countdown labels may be of either label class, so both are tried.
        // The fallback text equals none of the expected ones, so a node of another type fails the
        // comparison.
        Node* node = inLottery(name);
        if (auto* atlas = dynamic_cast<TextAtlas*>(node)) return atlas->getString();
        if (auto* label = dynamic_cast<TextBMFont*>(node)) return label->getString();
        return "<no label>";
    }
    // False can also mean that the node is missing, but inLottery() has failed the test by then,
    // so an EXPECT_FALSE on this does not hide a renamed node.
    bool shown(const std::string& name) const {
        Node* node = inLottery(name);
        return node && node->isVisible();
    }
    // A reel's frame showing the symbol, and the symbol picture in it.
    Node* frame(int reel, int symbol) const {
        // The arguments count from 0 and the layout's names from 1: frame(0, 4) is Item_Image5 in
        // Item_Panel1.
        return inLottery("Item_Image" + std::to_string(symbol + 1), "Item_Panel" + std::to_string(reel + 1));
    }
    // The frame travels with the reel, while the picture inside it is what the win highlight
    // scales; tests of motion use frame() and tests of the pulse use icon().
    Node* icon(int reel, int symbol) const {
        Node* holder = frame(reel, symbol);
        return holder ? findNode("Item_Image", holder) : nullptr;
    }
    Button* stopButton(int reel) const {
        return dynamic_cast<Button*>(inLottery("Stop_Button" + std::to_string(reel + 1)));
    }

    // The next draw gives the kind: its roll, and for the pair its odd reel (the first) and odd symbol (0).
    static void scriptKind(int kind) {
        // Draws are taken in the order scripted: the roll, then for the pair the odd reel (0 out
        // of 0 to 2) and the odd symbol (0 out of 0 to 3), giving the reels 0, 4, 4. Call this
        // right before the tap with no frame between, since the map's own animations draw while
        // frames run and would use the values up.
        drawNext(LotteryPrize::ofKind(kind)->lastRoll, 1, 1000);
        if (kind == kPairKind) {
            drawNext(0, 0, 2);
            drawNext(0, 0, 3);
        }
    }
    // Frames until the reels have stood (the spin ends within 311 updates).
    void runSpin() {
        // The limit of 400 frames lies above the longest spin, so a reel that never stands fails
        // the assertion instead of hanging the run. The fatal assertion leaves this helper, not
        // the test that called it.
        for (int frames = 0; frames < 400 && m_lottery->isSpinning(); ++frames) step();
        ASSERT_FALSE(m_lottery->isSpinning());
    }
    // The spin, the highlight and the plain prize pop-up closing by itself.
    void finishDraw() {
        // Waits at most 900 frames, 15 s at 60 a second. This suits the plain pop-up; the one of
        // the build with ads stays until it is tapped, so the test that uses it closes it by hand.
        for (int frames = 0; frames < 60 * 15 && m_lottery->isPrizePending(); ++frames) step();
        ASSERT_FALSE(m_lottery->isPrizePending());
        stepSeconds(0.5f);
    }
    // A light with nothing on track 0 gives an empty name, which keeps the list at one entry per
    // light and makes an idle light show up as a mismatch.
    std::vector<std::string> lights() const {
        std::vector<std::string> names;
        for (SkeletonAnimation* light : m_lottery->getLights())
            names.push_back(light->getCurrent(0) ? light->getCurrent(0)->getAnimationName() : "");
        return names;
    }
    // Comparing lights() with this list checks the number of lights as well as what they play.
    static std::vector<std::string> allSix(const char* animation) {
        return std::vector<std::string>(OneArmBandit::kLights, animation);
    }
    // The player row in memory, as opposed to onDisk(). The two part when a write is refused,
    // which the rollback test relies on.
    int column(const char* name) const { return player().at(name).asInt(); }
    // The two numbers that follow the first value in a lottery report.
    std::vector<int> place() const { return store()->getCurrentShopChapterIndexData(); }
    // The names of the host methods called from the mark on.
    std::vector<std::string> hostCallsSince(size_t mark) const {
        // The mark is an earlier calls().size(). Unlike hostInts(), which looks at one method,
        // this keeps the order between different methods, as needed to show that the interstitial
        // comes before the report.
        std::vector<std::string> names;
        for (size_t i = mark; i < m_host->calls().size(); ++i)
            names.push_back(m_host->calls()[i].method.name);
        return names;
    }
    static int tapSounds() { return soundsPlayed("voice/Tap_Button."); }
    // The events posted from the mark on, the per-second tick left out.
    std::vector<std::string> eventsSince(size_t mark) const {
        // The tick comes with the passing of time, so leaving it in would make exact lists depend
        // on how many frames a test steps.
        std::vector<std::string> posted;
        for (size_t i = mark; i < events().size(); ++i)
            if (events()[i] != "Event_TimeUpdate") posted.push_back(events()[i]);
        return posted;
    }
    // Both advertisement gates pass: one starred chapter and a minute played against the host's 1 and 1.
    void openTheGates() {
        // The host's answer is set before startGame() and the player's columns after it. Setting
        // the play time or the stars of {1, 1} back to 0 later shuts one gate again.
        hostAnswers("getServerConfig", 1);
        startGame();
        player()["playtime"] = 5;
        setColumn("chapterdata", "starlv", Variant(3), {1, 1});
    }

    // Not owned by the fixture and not cleared when the lottery closes. After a close, call
    // openLottery() before using a helper that reads it.
    OneArmBandit* m_lottery = nullptr;
};

// Opens by hand, because openLottery() would step past the moment when the buttons are still
// small. The first value of a LotteryEvent is 0 for an opening, 1 for a draw paid in gold, and 2
// for one paid in coupons or free.
TEST_F(OneArmBanditTest, OpeningReportsItselfShowsTheBannerAndBuildsTheMachine) {
    hostAnswers("hasBanner", true);
    startGame();
    // 3 coupons held against a price of 2 give the label "3/2" checked below.
    player()["Couponcount"] = 3;
    ASSERT_NE(enterMap(), nullptr);
    // Counted before the tap, since the map may have asked for its banner already; only a further
    // call shows that the lottery did so too.
    const size_t banners = hostInts("showBanner").size();
    tapWidget("OneArmBandit_Button");
    m_lottery = topView<OneArmBandit>();
    ASSERT_NE(m_lottery, nullptr);
    const std::vector<int> at = place();
    EXPECT_EQ(hostInts("LotteryEvent"), (Calls{{0, at[0], at[1]}}));
    ASSERT_GT(hostInts("showBanner").size(), banners);
    EXPECT_EQ(hostInts("showBanner").back(), std::vector<int>{1});
    EXPECT_FALSE(hostInts("hideNative").empty());

    // The table's two buttons grow in 0.2 s after the view has.
    for (const char* button : {"Close_Button", "Describe_Button"})
        EXPECT_FLOAT_EQ(inLottery(button)->getScale(), 0.01f);
    stepSeconds(0.35f);
    EXPECT_FLOAT_EQ(inLottery("Close_Button")->getScale(), 0.01f);
    stepSeconds(0.35f);
    for (const char* button : {"Close_Button", "Describe_Button"})
        EXPECT_FLOAT_EQ(inLottery(button)->getScale(), 1.0f);

    // About its centre, where it was laid out.
    Node* machine = inLottery("CoinMachine");
    EXPECT_EQ(machine->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(machine->getPosition(), Vec2(300.0f, 170.0f));

    const char* const lightNodes[] = {"LeftLight_Node",   "RightLight_Node", "TLeftLight_Node",
                                      "TRightLight_Node", "TDownLight_Node", "TUpLight_Node"};
    ASSERT_EQ(m_lottery->getLights().size(), 6u);
    for (size_t n = 0; n < 6; ++n) {
        SkeletonAnimation* light = m_lottery->getLights()[n];
        EXPECT_EQ(light->getParent()->getName(), lightNodes[n]);
        EXPECT_TRUE(light->getCurrent(0)->getLoop());
    }
    EXPECT_EQ(lights(), allSix("daiji"));
    for (int reel = 0; reel < 3; ++reel) {
        SCOPED_TRACE(reel);
        EXPECT_EQ(stopButton(reel)->getTag(), reel);
        EXPECT_FALSE(stopButton(reel)->isEnabled());
        // The five frames of a reel start 100 apart, from 200 down to -200: symbol 0 at 200,
        // symbol 2 at 0 and symbol 4 at -200.
        for (int symbol = 0; symbol < 5; ++symbol)
            EXPECT_FLOAT_EQ(frame(reel, symbol)->getPositionY(),
                            200.0f - 100.0f * static_cast<float>(symbol));
    }

    // The gates are shut for a new player: prices, no free marks, no countdown.
    EXPECT_EQ(lotteryText("CouponCost_Label"), "3/2");
    EXPECT_EQ(lotteryText("CoinCost_Label"), "500");
    // The marks carry their text even while hidden, so text and visibility are checked apart.
    for (const char* mark : {"Free_Label1", "Free_Label2"}) {
        EXPECT_EQ(lotteryText(mark), "text8");
        EXPECT_FALSE(shown(mark));
    }
    EXPECT_EQ(lotteryText("Describe_Label"), "text979");
    EXPECT_FALSE(shown("Describe_Label"));
    EXPECT_FALSE(shown("Time_Label"));
    EXPECT_TRUE(shown("CouponCost_Label"));
    EXPECT_FALSE(m_lottery->isFreeSpin());
}

TEST_F(OneArmBanditTest, CouponsPayADrawWhenTheyReachThePriceOtherwiseThePriceWobbles) {
    startGame();
    openLottery();
    struct CouponCase {
        int coupons;
        bool draws;
        const char* shownAfter;
    };
    // Exactly the price, one short of it and well above it. Winning leaves coupons alone, so 7
    // less the price of 2 shows "5/2".
    const CouponCase cases[] = {{2, true, "0/2"}, {1, false, "1/2"}, {7, true, "5/2"}};
    int draws = 0;
    for (const CouponCase& c : cases) {
        SCOPED_TRACE(c.coupons);
        player()["Couponcount"] = c.coupons;
        // The column was written directly, so the update is posted by hand. The refused case needs
        // it: no draw refreshes the label there, yet it has to read "1/2".
        post("Event_UserDataUpdate");
        const int gold = column("glod");
        const size_t reports = hostInts("LotteryEvent").size();
        // Scripted only when a draw will use it; a roll left over would go to whatever draws next.
        if (c.draws) scriptKind(kTripleKind);
        tapLottery("Coupon_Button");
        EXPECT_EQ(m_lottery->isSpinning(), c.draws);
        EXPECT_EQ(lotteryText("CouponCost_Label"), c.shownAfter);
        EXPECT_EQ(inLottery("CouponCost_Label")->getNumberOfRunningActions() > 0, !c.draws) << "the wobble";
        if (!c.draws) {
            EXPECT_EQ(column("Couponcount"), c.coupons);
            EXPECT_EQ(hostInts("LotteryEvent").size(), reports);
            // Lets the wobble run out, because the next case expects no running action on the same
            // label.
            stepSeconds(1.0f);
            continue;
        }
        // Counts the paid draws alone: the refused case in the middle adds nothing, so the
        // expected Lotterycount is 1 and then 2.
        ++draws;
        EXPECT_EQ(hostInts("LotteryEvent").back(), (std::vector<int>{2, place()[0], place()[1]}));
        EXPECT_EQ(m_lottery->getPrizeKind(), kTripleKind);
        EXPECT_EQ(m_lottery->getResult(), (std::vector<int>{4, 4, 4}));
        // Coupons spent, the prize and the counter on disk together.
        EXPECT_EQ(onDisk("Couponcount"), std::to_string(c.coupons - kCouponPrice));
        // The 5000 gold are on disk while the reels still turn, so leaving the game in mid-spin
        // does not cost the player the prize.
        EXPECT_EQ(onDisk("glod"), std::to_string(gold + 5000));
        EXPECT_EQ(onDisk("Lotterycount"), std::to_string(draws));
        finishDraw();
    }
}

TEST_F(OneArmBanditTest, GoldPaysADrawOnlyWhenThereIsEnoughAndAShortfallAsksForTheShop) {
    startGame();
    openLottery();
    std::vector<int>& tips = recordInts("Event_GoChargeTip");
    // 499 gold, one short of the price, so a comparison that is off by one would start the draw.
    player()["glod"] = kGoldPrice - 1;
    tapLottery("Coin_Button");
    EXPECT_FALSE(m_lottery->isSpinning());
    EXPECT_EQ(column("glod"), kGoldPrice - 1);
    EXPECT_EQ(tips, std::vector<int>{0});
    EXPECT_EQ(openPaths(), (std::vector<std::string>{kLotteryPath, kPrompt}));
    // The one report is that of the opening; the refused draw sent none.
    EXPECT_EQ(hostInts("LotteryEvent").size(), 1u);
    stepSeconds(0.5f);
    tapInTop("Cancel_Button");
    stepSeconds(0.5f);
    ASSERT_EQ(openPaths(), std::vector<std::string>{kLotteryPath});

    player()["glod"] = kGoldPrice;
    scriptKind(kPairKind);
    tapLottery("Coin_Button");
    EXPECT_TRUE(m_lottery->isSpinning());
    EXPECT_EQ(hostInts("LotteryEvent").back(), (std::vector<int>{1, place()[0], place()[1]}));
    EXPECT_EQ(m_lottery->getResult(), (std::vector<int>{0, 4, 4}));
    EXPECT_EQ(onDisk("glod"), "500");  // 0 left, 500 won
    EXPECT_EQ(onDisk("Lotterycount"), "1");
    // Still the one request from the shortfall: paying with exactly the price, which leaves 0
    // before the prize, asks for no shop.
    EXPECT_EQ(tips, std::vector<int>{0});
}

// The price taken through the currency change writes the player row by itself; the draw's row follows in the
// same transaction, so a statement refused there takes the price back with it.
TEST_F(OneArmBanditTest, AGoldDrawsPriceLandsWithItsPrizeAndCountersOrNotAtAll) {
    startGame();
    openLottery();
    player()["glod"] = 800;
    // The 800 must be on disk before the trigger exists, since that is the value the refused draw
    // has to leave there.
    store()->FlushUserData(true);
    drain();
    // The trigger fires only when Lotterycount grows. The price's own write (800 to 300) therefore
    // passes and the draw's row after it is refused, which is the order needed to see whether the
    // first write is taken back too.
    ASSERT_EQ(DBUtil::TestSqlData("create trigger refuse before update on userdata when new.Lotterycount > "
                                  "old.Lotterycount begin select raise(abort, 'refused by the test'); end;"),
              0);
    scriptKind(kTripleKind);
    tapLottery("Coin_Button");
    ASSERT_TRUE(m_lottery->isSpinning());
    // Memory keeps the draw although the disk refused it: 800 - 500 + 5000 = 5300 here, 800 in the
    // save.
    EXPECT_EQ(column("glod"), 300 + 5000);
    EXPECT_EQ(onDisk("glod"), "800") << "the price went back with the refused draw";
    EXPECT_EQ(onDisk("Lotterycount"), "0");
    EXPECT_TRUE(logged("rolled back"));

    ASSERT_EQ(DBUtil::TestSqlData("drop trigger refuse;"), 0);
    finishDraw();
    // Back to 800, so that the second draw ends at the same 5300 and now reaches the disk.
    player()["glod"] = 800;
    scriptKind(kTripleKind);
    tapLottery("Coin_Button");
    EXPECT_EQ(onDisk("glod"), "5300");
    // 2 and not 1: the refused draw still counted in memory, and this write carries that count
    // along.
    EXPECT_EQ(onDisk("Lotterycount"), "2");
}

TEST_F(OneArmBanditTest, TodaysFreeDrawSpendsNothingAsksForTheInterstitialFirstAndEndsWithinTwoTicks) {
    hostAnswers("hasInterstitial", true);
    openTheGates();
    ASSERT_NE(enterMap(), nullptr);
    tick();  // the calendar finds no free draw taken today
    ASSERT_TRUE(store()->freeLotteryReady);
    openLottery();
    EXPECT_TRUE(m_lottery->isFreeSpin());
    for (const char* button : {"Coupon_Button", "Coin_Button"}) {
        SCOPED_TRACE(button);
        if (std::string(button) == "Coin_Button") {
            // The first pass has used up today's draw, so the recorded time is set back and two
            // ticks let the free state return before the second button is tried.
            countdown()["FreeLotterytime"] = "0";  // a new day's draw
            tick(2);
        }
        EXPECT_TRUE(shown("Free_Label1"));
        EXPECT_TRUE(shown("Free_Label2"));
        EXPECT_FALSE(shown("CouponCost_Label"));
        EXPECT_FALSE(shown("CoinCost_Label"));
        EXPECT_FALSE(shown("Time_Label"));
        // With neither coupons nor gold a paid draw would be refused, so a spin that starts can
        // only be a free one.
        player()["Couponcount"] = 0;
        player()["glod"] = 0;
        const size_t mark = m_host->calls().size();
        scriptKind(kTripleKind);
        tapLottery(button);
        ASSERT_TRUE(m_lottery->isSpinning());
        EXPECT_EQ(column("Couponcount"), 0);
        EXPECT_EQ(column("glod"), 5000) << "nothing paid, the prize won";
        const std::vector<std::string> calls = hostCallsSince(mark);
        const auto interstitial = std::find(calls.begin(), calls.end(), "showInterstitial");
        const auto report = std::find(calls.begin(), calls.end(), "LotteryEvent");
        // If the interstitial was never asked for, its iterator is the end of the list, which is
        // not below the report's position, so this fails for a missing call as well as for a late
        // one.
        EXPECT_LT(interstitial, report);
        ASSERT_FALSE(hostInts("showInterstitial").empty());
        EXPECT_EQ(hostInts("showInterstitial").back(), std::vector<int>{5});
        // A free draw reports 2 whichever button started it; the gold button reports 1 only when
        // gold is paid.
        EXPECT_EQ(hostInts("LotteryEvent").back(), (std::vector<int>{2, place()[0], place()[1]}));
        drain();
        EXPECT_EQ(saveValue("select FreeLotterytime from timedata"), std::to_string(now()));

        // The reels are still turning here: the prices and the countdown come back with the ticks
        // and do not wait for the draw to end.
        tick(2);
        EXPECT_FALSE(m_lottery->isFreeSpin());
        EXPECT_TRUE(shown("CouponCost_Label"));
        EXPECT_TRUE(shown("CoinCost_Label"));
        EXPECT_FALSE(shown("Free_Label1"));
        EXPECT_TRUE(shown("Time_Label"));
        EXPECT_TRUE(shown("Describe_Label"));
        EXPECT_EQ(lotteryText("Time_Label"), DateUtils::getNextUpdateTimeFormat(24, 0, 0, "%02d:%02d:%02d"));
        finishDraw();
    }
}

TEST_F(OneArmBanditTest, WhileAGateIsShutNoDrawIsEverFree) {
    openTheGates();
    ASSERT_NE(enterMap(), nullptr);
    struct GateCase {
        const char* shut;
        int playtime;
        int firstStars;
    };
    // An interstitial is on offer, so that none being shown further down comes from the draw being
    // a paid one and not from the host having nothing to show.
    hostAnswers("hasInterstitial", true);
    // Each case shuts one gate and leaves the other open: no play time with 3 stars, then a play
    // time of 5 with no stars. Either alone has to be enough to end free draws.
    const GateCase cases[] = {{"minutes played", 0, 3}, {"levels won", 5, 0}};
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.shut);
        player()["playtime"] = c.playtime;
        setColumn("chapterdata", "starlv", Variant(c.firstStars), {1, 1});
        store()->freeLotteryReady = true;  // as a day with both gates open left it
        openLottery();
        tick(2);
        EXPECT_FALSE(m_lottery->isFreeSpin());
        EXPECT_FALSE(shown("Free_Label1"));
        EXPECT_FALSE(shown("Time_Label"));
        EXPECT_TRUE(shown("CouponCost_Label"));
        // Exactly one draw's price, so paying shows as 0 coupons left; a free draw would leave 2.
        player()["Couponcount"] = kCouponPrice;
        scriptKind(kTripleKind);
        tapLottery("Coupon_Button");
        EXPECT_TRUE(m_lottery->isSpinning());
        EXPECT_EQ(column("Couponcount"), 0) << "paid";
        EXPECT_TRUE(hostInts("showInterstitial").empty());
        finishDraw();
        // The next case has to open a new view, which then reads the changed gates from the start.
        tapLottery("Close_Button");
        stepSeconds(0.5f);
        ASSERT_TRUE(openPaths().empty());
    }
}

TEST_F(OneArmBanditTest, DuringADrawOnlyTheStopAndAddButtonsAnswer) {
    startGame();
    openLottery();
    // Enough for five draws, and the prize of the first adds gold for the other button. A second
    // draw that does not start was thus refused because one is running, not for lack of money.
    player()["Couponcount"] = 10;
    scriptKind(kTripleKind);
    tapLottery("Coupon_Button");
    ASSERT_TRUE(m_lottery->isSpinning());
    for (int reel = 0; reel < 3; ++reel) EXPECT_TRUE(stopButton(reel)->isEnabled());

    auto nothingAnswers = [this](const char* phase) {
        SCOPED_TRACE(phase);
        const size_t reports = hostInts("LotteryEvent").size();
        // The empty name stands for the back key, which has no node to tap and is left out of the
        // sound check.
        for (const char* button : {"Coupon_Button", "Coin_Button", "Close_Button", "Describe_Button", ""}) {
            SCOPED_TRACE(*button ? button : "the back key");
            const int sounds = tapSounds();
            if (*button) {
                tapLottery(button);
            } else {
                pressKey(KeyCode::KEY_BACK);
            }
            // Two frames give a wrongly accepted press time to open or close a view before the
            // stack is checked.
            step(2);
            if (*button) {
                EXPECT_EQ(tapSounds(), sounds + 1) << "the tap comes first";
            }
            EXPECT_EQ(openPaths(), std::vector<std::string>{kLotteryPath});
            EXPECT_TRUE(inLottery("CoinMachine")->isVisible());
        }
        // 10 less one price of 2, and one draw counted. Both phases expect the same numbers, so
        // nothing may be charged between them either.
        EXPECT_EQ(column("Couponcount"), 8);
        EXPECT_EQ(column("Lotterycount"), 1);
        EXPECT_EQ(hostInts("LotteryEvent").size(), reports);
    };
    nothingAnswers("spinning");

    // The third reel's button slows it down at once; the others keep their full speed for 1 and 2 s more.
    tapLottery("Stop_Button3");
    EXPECT_EQ(m_lottery->getReels().getStatus(2), LotteryReels::kSlowing);
    EXPECT_EQ(m_lottery->getReels().getStatus(0), LotteryReels::kSpinning);
    EXPECT_EQ(m_lottery->getReels().getStatus(1), LotteryReels::kSpinning);
    // The reel's status changes within the tap, but its button is checked as disabled after the
    // next frame.
    step();
    EXPECT_FALSE(stopButton(2)->isEnabled());
    EXPECT_TRUE(stopButton(0)->isEnabled());
    const int sounds = tapSounds();
    tapLottery("Stop_Button3");
    EXPECT_EQ(tapSounds(), sounds) << "a reel that slows takes no more presses";
    tapLottery("Stop_Button1");
    EXPECT_EQ(m_lottery->getReels().getStatus(0), LotteryReels::kSlowing);
    EXPECT_EQ(m_lottery->getReels().getStatus(1), LotteryReels::kSpinning);

    runSpin();
    EXPECT_TRUE(m_lottery->isPrizePending());
    for (int reel = 0; reel < 3; ++reel) EXPECT_FALSE(stopButton(reel)->isEnabled());
    // The reels stand now but the prize is still pending, so an idle reel is not enough for the
    // other buttons to answer again.
    nothingAnswers("highlighting");
}

TEST_F(OneArmBanditTest, TheShopAndTheRulesHideTheMachineUntilTheyCloseWhileTheReelsGoOn) {
    startGame();
    openLottery();
    player()["Couponcount"] = 2;
    scriptKind(kTripleKind);
    tapLottery("Coupon_Button");
    ASSERT_TRUE(m_lottery->isSpinning());
    tapLottery("Add_Button", "ChargeNode1");
    ASSERT_EQ(openViews().size(), 2u);
    EXPECT_EQ(openViews()[1].path, kShop);
    EXPECT_EQ(openViews()[1].values, ViewArgs{Variant(0)});
    stepSeconds(0.5f);
    // Looked up once and kept: the view stays the same while other views open and close above it.
    Node* machine = inLottery("CoinMachine");
    EXPECT_FALSE(machine->isVisible());
    // Reel 1 has had no stop press, so it should still be moving; a changed height after three
    // frames shows that hiding the machine does not pause it.
    const float y = frame(1, 0)->getPositionY();
    step(3);
    EXPECT_NE(frame(1, 0)->getPositionY(), y) << "the hidden reels turn on";
    tapInTop("Close_Button");
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kLotteryPath});
    EXPECT_TRUE(machine->isVisible());
    EXPECT_TRUE(m_lottery->isSpinning());
    // The draw must be over first, since the describe button tapped further down does not answer
    // during one.
    finishDraw();

    // The diamonds' add button, the go-to-shop prompt's confirmation and the rules, while idle.
    tapLottery("Add_Button", "ChargeNode2");
    ASSERT_EQ(openViews().size(), 2u);
    EXPECT_EQ(openViews()[1].values, ViewArgs{Variant(1)});
    stepSeconds(0.5f);
    EXPECT_FALSE(machine->isVisible());
    tapInTop("Close_Button");
    stepSeconds(0.5f);
    EXPECT_TRUE(machine->isVisible());
    // The two events hide and show the machine by themselves, with no tap on an add button.
    post("Event_GoToCharge");
    stepSeconds(0.5f);
    EXPECT_FALSE(machine->isVisible());
    post("Event_CloseCharge");
    EXPECT_TRUE(machine->isVisible());

    tapLottery("Describe_Button");
    ASSERT_EQ(openPaths(), (std::vector<std::string>{kLotteryPath, "OneArmBandit/PrizeDescribe.csb"}));
    EXPECT_EQ(openViews()[1].values, ViewArgs{});
    stepSeconds(0.5f);
    EXPECT_FALSE(machine->isVisible());
    tapInTop("Close_Button");
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kLotteryPath});
    EXPECT_TRUE(machine->isVisible());
}

// The lights and sounds from a draw to the prize pop-up of the host's build, which comes after the winning
// symbols' highlight, longer for a triple; its close lets the lottery close, once however often it is asked.
TEST_F(OneArmBanditTest, TheSpinsEndHighlightsTheWinThenOpensThePrizeViewWhoseCloseFreesTheLottery) {
    startGame();
    ASSERT_NE(enterMap(), nullptr);
    struct EndCase {
        bool withAds;
        int kind;
        std::vector<int> reels;
        const char* view;
        float highlight;
        int surprised;
    };
    const EndCase cases[] = {
        {false, kPairKind, {0, 4, 4}, "OneArmBandit/PrizeView.csb", 1.3f, 0},
        {true, kTripleKind, {4, 4, 4}, "DouPrizeView/DouPrizeView.csb", 2.8f, 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.view);
        // Set before the lottery opens, as this answer decides which of the two prize views the
        // draw ends in.
        hostAnswers("isIncludeAd", c.withAds);
        openLottery();
        player()["Couponcount"] = 2;
        // Both cases run in one game and share its sound record, so counts are compared as
        // differences from here on.
        const int stops = soundsPlayed("voice/Stop_Reward.");
        const int surprised = soundsPlayed("voice/Surprised.");
        const int rewards = soundsPlayed("voice/Reward.");
        const size_t audioMark = AudioEngine::calls().size();
        scriptKind(c.kind);
        tapLottery("Coupon_Button");
        EXPECT_EQ(lights(), allSix("kaishi"));
        // The invalid id stays if no matching play call is found, and the assertion after the loop
        // then stops the test before the state of an unknown sound is asked for.
        int spinSound = AudioEngine::INVALID_AUDIO_ID;
        for (size_t i = audioMark; i < AudioEngine::calls().size(); ++i)
            if (AudioEngine::calls()[i].operation == "play" &&
                AudioEngine::calls()[i].file.find("voice/One-arm_bandit.") != std::string::npos) {
                EXPECT_TRUE(AudioEngine::calls()[i].loop);
                spinSound = AudioEngine::calls()[i].id;
            }
        ASSERT_NE(spinSound, AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(AudioEngine::getState(spinSound), AudioEngine::AudioState::Playing);

        runSpin();
        EXPECT_EQ(m_lottery->getResult(), c.reels);
        EXPECT_EQ(lights(), allSix("zhongjiang"));
        EXPECT_NE(AudioEngine::getState(spinSound), AudioEngine::AudioState::Playing);
        EXPECT_EQ(soundsPlayed("voice/Stop_Reward.") - stops, 3);
        EXPECT_EQ(soundsPlayed("voice/Surprised.") - surprised, c.surprised);
        // Taken after the spin, so updates posted by the payment and the prize are not counted in
        // the differences below.
        const int updates = eventCount("Event_UserDataUpdate");

        // Each winning symbol pulses in turn, 0.2 s apart; the first is at its largest 0.3 s in.
        stepSeconds(0.3f);
        // The first reel's symbol is expected to pulse for the pair too, where it is the odd 0.
        // The tolerance allows for the peak falling between two frames.
        EXPECT_NEAR(icon(0, c.reels[0])->getScale(), 1.3f, 0.02f);
        EXPECT_FLOAT_EQ(icon(0, 2)->getScale(), 1.0f) << "a symbol that did not win";
        EXPECT_FLOAT_EQ(icon(2, c.reels[2])->getScale(), 1.0f) << "the third waits its turn";
        // Brackets the opening: for the pair 0.3 + 0.95 = 1.25 s, still closed, and 0.1 s later
        // 1.35 s, open, around the 1.3 s of the table. The triple is checked at 2.75 s and 2.85 s.
        stepSeconds(c.highlight - 0.3f - 0.05f);
        EXPECT_EQ(openPaths(), std::vector<std::string>{kLotteryPath});
        EXPECT_EQ(soundsPlayed("voice/Reward.") - rewards, 0);
        stepSeconds(0.1f);
        ASSERT_EQ(openViews().size(), 2u);
        EXPECT_EQ(openViews()[1].path, c.view);
        EXPECT_EQ(openViews()[1].values, ViewArgs{Variant(c.kind)});
        EXPECT_EQ(soundsPlayed("voice/Reward.") - rewards, 1);
        EXPECT_EQ(eventCount("Event_UserDataUpdate") - updates, c.withAds ? 0 : 1);
        for (int reel = 0; reel < 3; ++reel) EXPECT_FLOAT_EQ(icon(reel, c.reels[reel])->getScale(), 1.0f);
        EXPECT_EQ(lights(), allSix("zhongjiang"));
        EXPECT_FALSE(m_lottery->CloseEnable());

        if (c.withAds) {
            // Lets the pop-up grow in before its button is tapped.
            stepSeconds(0.5f);
            tapInTop("Charge_Button");  // the prize taken without a video
            stepSeconds(0.5f);
        } else {
            stepSeconds(2.5f);  // the plain pop-up closes by itself
        }
        ASSERT_EQ(openPaths(), std::vector<std::string>{kLotteryPath});
        EXPECT_FALSE(m_lottery->isPrizePending());
        EXPECT_EQ(lights(), allSix("daiji"));

        const size_t mark = events().size();
        tapLottery("Close_Button");
        step(3);
        tapLottery("Close_Button");  // while it shrinks
        pressKey(KeyCode::KEY_BACK);
        stepSeconds(0.5f);
        EXPECT_TRUE(openPaths().empty());
        EXPECT_EQ(eventsSince(mark),
                  (std::vector<std::string>{"Event_UICloseShowAd", "Event_CloseOneArmBandit"}));
        EXPECT_TRUE(findNode("TopNavigation")->isVisible());
    }
}

// The draw is paid and credited when the reels start: a prize pop-up that cannot be built is logged and
// taken as closed, so the lottery can be used and closed again.
TEST_F(OneArmBanditTest, APrizeViewThatCannotBeBuiltIsTakenAsClosed) {
    // The pop-up's path is known to the loader, but its root nests a file that does not exist, so
    // the failure comes while the view is being built.
    LayoutDocument broken;
    broken.root.type = LayoutNodeType::NestedLayout;
    broken.root.file = "No/Such.csb";
    LayoutLoader::getInstance()->registerLayout("OneArmBandit/PrizeView.csb", broken);
    startGame();
    openLottery();
    player()["Couponcount"] = 2;
    scriptKind(kTripleKind);
    tapLottery("Coupon_Button");
    runSpin();
    const int updates = eventCount("Event_UserDataUpdate");
    // Longer than the 2.8 s highlight of a triple, after which the pop-up would open.
    stepSeconds(3.0f);
    EXPECT_TRUE(logged("could not be built; taken as closed"));
    EXPECT_FALSE(m_lottery->isPrizePending());
    EXPECT_EQ(lights(), allSix("daiji"));
    // The same single update as with a plain pop-up that opens, so the labels are refreshed on
    // this path too.
    EXPECT_EQ(eventCount("Event_UserDataUpdate") - updates, 1);
    tapLottery("Close_Button");
    stepSeconds(0.5f);
    EXPECT_TRUE(openPaths().empty());
}

TEST_F(OneArmBanditTest, TheTopBarShowsTheRowWithANeedOfZeroRepairedAndRollsToChangesInASecond) {
    startGame();
    player()["level"] = 2;
    player()["curexp"] = 5;
    player()["maxexp"] = 0;
    player()["glod"] = 1000;
    player()["diamond"] = 40;
    // The experience table counts from 0: level 2 has its need in entry 1, the row that the next
    // test sets to 0.
    const int need = DataManager::shareDataManager()->getExpDataByLevel(1)->at("xp").asInt();
    // 5 points must stay below the need, so that the bar is partly filled and the label "5/need"
    // makes sense.
    ASSERT_GT(need, 5);
    openLottery();
    EXPECT_EQ(column("maxexp"), need);
    auto* bar = dynamic_cast<LoadingBar*>(inLottery("Exp_LoadingBar"));
    EXPECT_FLOAT_EQ(bar->getPercent(), static_cast<float>(5 * 100.0 / need));
    EXPECT_EQ(lotteryText("Exp_Label"), "5/" + std::to_string(need));
    EXPECT_EQ(lotteryText("LV_Label"), "2");
    EXPECT_EQ(lotteryText("Gold_Label"), "1000");
    EXPECT_EQ(lotteryText("Diamond_Label"), "40");
    for (const char* icon : {"Gold", "Diamond"})
        EXPECT_GT(inLottery(icon)->getNumberOfRunningActions(), 0u) << icon;

    // 6000 more gold in steps of 100 every 1/60 s, 30 more diamonds one every 1/30 s.
    ASSERT_TRUE(store()->updateUserData(6000, 30, 0));
    // One frame is one step of gold: 1000 + 100.
    step();
    EXPECT_EQ(lotteryText("Gold_Label"), "1100");
    // About halfway, near 4100 gold and 55 diamonds. The checks take any value strictly between
    // start and end, so they do not hang on the exact frame.
    stepSeconds(0.5f);
    const int gold = std::stoi(lotteryText("Gold_Label"));
    const int diamonds = std::stoi(lotteryText("Diamond_Label"));
    EXPECT_GT(gold, 1100);
    EXPECT_LT(gold, 7000);
    EXPECT_GT(diamonds, 40);
    EXPECT_LT(diamonds, 70);
    // Together with the frames before, about 1.07 s, just past the end of the roll; the labels
    // must stop exactly on the new amounts.
    stepSeconds(0.55f);
    EXPECT_EQ(lotteryText("Gold_Label"), "7000");
    EXPECT_EQ(lotteryText("Diamond_Label"), "70");
}

// A need of 0 in the experience table as well shows an empty bar, never the quotient of a division by zero.
TEST_F(OneArmBanditTest, ANeedOfZeroInTheTableTooShowsAnEmptyBar) {
    // Entry 1 is the need of level 2, so repairing the row's 0 from the table gives 0 again.
    editTable("confinglv", [](rapidjson::Document& rows) { rows[1]["xp"].SetInt(0); });
    startGame();
    player()["level"] = 2;
    player()["curexp"] = 5;
    player()["maxexp"] = 0;
    openLottery();
    auto* bar = dynamic_cast<LoadingBar*>(inLottery("Exp_LoadingBar"));
    EXPECT_EQ(bar->getPercent(), 0.0f);
    post("Event_UserDataUpdate");
    // 70 frames are more than a second, so the bar is checked after a full roll as well as at the
    // opening.
    step(70);
    EXPECT_EQ(bar->getPercent(), 0.0f);
    EXPECT_EQ(lotteryText("LV_Label"), "2");
}

// The host's 50 coupons (and the map's developer key) are credited by the save store once per grant, with
// the lottery open or not, and held until the first loading has finished.
TEST_F(OneArmBanditTest, GrantedCouponsAreCreditedOnceOpenOrClosedAndShownAtOnce) {
    // Recorded before the first grant, so that the count of 3 at the end takes in the held one,
    // the key's and the one with the lottery open.
    std::vector<int>& grants = recordInts("Event_addPrizeLottery");
    CpaddPrizeLottery();
    EXPECT_EQ(HostCallQueue::heldCount(), 1u);
    startGame();
    // The grant made above is still held when startGame() returns, so this is the amount without
    // it; the next frame delivers it.
    const int coupons = column("Couponcount");
    step();
    EXPECT_EQ(HostCallQueue::heldCount(), 0u);
    EXPECT_EQ(column("Couponcount"), coupons + 50);
    EXPECT_EQ(onDisk("Couponcount"), std::to_string(coupons + 50));

    ASSERT_NE(enterMap(), nullptr);
    pressKey(KeyCode::KEY_F9);
    EXPECT_EQ(onDisk("Couponcount"), std::to_string(coupons + 100));
    openLottery();
    EXPECT_EQ(lotteryText("CouponCost_Label"), std::to_string(coupons + 100) + "/2");

    // Nothing is stepped after this grant: the row, the label and the disk must all have it when
    // the call returns.
    CpaddPrizeLottery();
    EXPECT_EQ(column("Couponcount"), coupons + 150);
    EXPECT_EQ(lotteryText("CouponCost_Label"), std::to_string(coupons + 150) + "/2");
    EXPECT_EQ(onDisk("Couponcount"), std::to_string(coupons + 150));
    EXPECT_EQ(grants.size(), 3u);
}

}  // namespace
