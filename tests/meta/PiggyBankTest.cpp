/*
 * Checks the piggy bank and its explanation against a table of two tiers, one free and one sold.
 * Most cases write the pig's state straight into the activity data and then open it by the map's
 * button, so that the view draws itself from those columns. Breaking the pig goes one of two ways:
 * the free tier pays at once, the paid one asks the host and pays when CpPayOkCallBack reports the
 * purchase. The saved tables are compared before and after to show which of the two counts as
 * spending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "OfferTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallbacks.h"
#include "meta/PigDesView.h"
#include "meta/PigView.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;

constexpr const char* kPig = PigView::kLayout;
constexpr const char* kExplanation = PigDesView::kLayout;

// The free first tier holds 50 diamonds; every later one 80, broken for 6.80. The day's tasks include one
// purchase (task 4).
class PiggyBankTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        setGroup("PigStorage", R"([{"diamond": 50, "money": 30}, {"diamond": 80, "money": 6.8}])");
        editTable("dailytask", [](rapidjson::Document& rows) {
            rows.Parse(R"([{"Date": {"Year": 2024, "Month": 11, "Day": 20}, "ExternPrize": {"taskNum": 3},
                "configuration": [{"Taskid": 4, "TaskType": 4, "sid": 0, "lv": 0, "TaskTarget": 2}]}])");
        });
    }
    // The piggy bank as the map's button opens it once the explanation has been seen, holding that much.
    PigView* openPig(int breaks, int stored, int lost = 0) {
        // The columns are written before the tap because the button chooses its view by them. A
        // PigShowCount of 0 would bring up the explanation instead, as the last test shows.
        // PigIndex is the number of breaks so far and picks the tier: 0 is the free one, and 1, 2
        // or 3 all mean the paid one, though the table has just two rows.
        if (!map() && !enterMap()) return nullptr;
        setColumn("activitydata", "PigShowCount", Variant(1));
        setColumn("activitydata", "PigIndex", Variant(breaks));
        setColumn("activitydata", "PigCur", Variant(stored));
        setColumn("activitydata", "PigLose", Variant(lost));
        // The counts of PigEnterEvent and hideNative are to cover this opening alone.
        m_host->clearCalls();
        tapWidget("Pig_Button");
        stepSeconds(0.25f);
        return topView<PigView>();
    }
    // The pig's own widgets, also under the prize pop-up that follows a break.
    static Node* widgetOf(PigView* pig, const char* name) {
        // The search starts from the pig's own parent because the top view is the prize pop-up
        // right after a break. The pig must still be open when this is called.
        return UiManager::GetChildByName(pig->getParent(), name);
    }
    static bool breakable(PigView* pig) {
        return dynamic_cast<Button*>(widgetOf(pig, "Charge_Button"))->isEnabled();
    }
    static std::string textOf(PigView* pig, const char* name) {
        return dynamic_cast<TextBMFont*>(widgetOf(pig, name))->getString();
    }
    // The two marks belong together. If just one of them is visible, the test fails here and goes
    // on with the state of "Lose".
    static bool marksShown(PigView* pig) {
        const bool lose = widgetOf(pig, "Lose")->isVisible();
        EXPECT_EQ(widgetOf(pig, "FullBg")->isVisible(), lose);
        return lose;
    }
    static Size tipSize(PigView* pig) { return widgetOf(pig, "tipbg1")->getContentSize(); }
};

// One pig in three stages: the free tier at 30 of 50, the free tier at 50 of 50 and broken, then
// the paid tier bought through the host.
TEST_F(PiggyBankTest, TheFreeTierBreaksOnlyWhenFullAndThenWithoutTheHostOrAPurchase) {
    startGame();
    tick();  // the task day begins
    PigView* pig = openPig(0, 30);
    ASSERT_NE(pig, nullptr);
    EXPECT_FALSE(breakable(pig));
    EXPECT_EQ(textOf(pig, "CurNum"), "30/50");
    EXPECT_EQ(textOf(pig, "Des"), "holds 50");
    EXPECT_EQ(textOf(pig, "Charge_Label"), "text1004");
    EXPECT_EQ(textOf(pig, "Title_FontLabel"), "text1000");
    EXPECT_EQ(textOf(pig, "FullDes"), "text1002");
    EXPECT_EQ(tipSize(pig), Size(160.0f, 65.0f));
    EXPECT_FALSE(marksShown(pig));
    EXPECT_EQ(hostInts("PigEnterEvent").size(), 1u);
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    // The pig hides the native advertisement but leaves the banner, unlike the one-yuan offer,
    // which hides both.
    EXPECT_TRUE(hostInts("hideBanner").empty());
    closeViews();

    // Taken before the free break and compared with the same four values after it: a free break
    // must not look like a purchase to the spending, the largest purchase, the first pay index or
    // the purchase task.
    const std::string spent = onDisk("costdollar");
    const std::string largest = onDisk("Maxrecharge");
    const std::string firstPayIndex = onDisk("FirstPayindex");
    const std::string purchases = onDisk("targetnum", "taskdata where taskid = 4");
    ASSERT_EQ(purchases, "0");
    pig = openPig(0, 50);
    ASSERT_NE(pig, nullptr);
    EXPECT_TRUE(breakable(pig));
    EXPECT_FALSE(marksShown(pig)) << "a free pig shows no marks, full or not";
    const int diamonds = player().at("diamond").asInt();
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Charge_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    // The free tier never reaches the host, so the diamonds are there right after the tap, with no
    // callback or tick in between.
    EXPECT_TRUE(purchasesAsked().empty());
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 50);
    EXPECT_EQ(activity().at("PigIndex").asInt(), 1);
    EXPECT_EQ(activity().at("PigCur").asInt(), 0);
    ASSERT_EQ(openViews().back().path, kPrizeView);
    EXPECT_EQ(openViews().back().values, (ViewArgs{PrizeEntry{PrizeEntry::kDiamonds, 50}.toVariant()}));
    // Redrawn by the grant: the paid tier, empty.
    EXPECT_EQ(textOf(pig, "CurNum"), "0/80");
    // One break has moved PigIndex from 0 to 1 and emptied PigCur, so the same open view now reads
    // 0 of 80. The paid tier needs at least one diamond, hence the disabled button.
    EXPECT_FALSE(breakable(pig));
    EXPECT_EQ(textOf(pig, "Charge_Label"), "break for 6.80");

    EXPECT_EQ(onDisk("PigIndex", "activitydata"), "1");
    EXPECT_EQ(onDisk("diamond"), std::to_string(diamonds + 50));
    EXPECT_EQ(onDisk("costdollar"), spent);
    EXPECT_EQ(onDisk("Maxrecharge"), largest);
    EXPECT_EQ(onDisk("FirstPayindex"), firstPayIndex);
    EXPECT_EQ(onDisk("targetnum", "taskdata where taskid = 4"), purchases);

    // The next break is a purchase, and counts as one once granted.
    setColumn("activitydata", "PigCur", Variant(1));
    CpPayOkCallBack(0);  // any grant redraws the pig
    tick();
    // Closed and opened again so that the tap meets the pig itself and not the prize pop-up over
    // it.
    closeViews();
    pig = openPig(1, 1);
    ASSERT_NE(pig, nullptr);
    tapInTop("Charge_Button");
    EXPECT_EQ(purchasesAsked(), std::vector<int>{48});
    CpPayOkCallBack(48);
    tick();
    EXPECT_EQ(activity().at("PigIndex").asInt(), 2);
    // The price of 6.80 is kept in hundredths: 6.8 times 100 is 680.
    EXPECT_EQ(onDisk("Maxrecharge"), "680");
    // Two grants have arrived since the count was 0, the one of index 0 and the one of index 48.
    EXPECT_EQ(onDisk("targetnum", "taskdata where taskid = 4"), "2");
}

TEST_F(PiggyBankTest, ThePaidTierBreaksFromOneDiamondAndShowsItsMarksWhenFull) {
    struct PaidCase {
        int stored;
        bool breakable;
        bool marks;
    };
    // The values sit on both sides of the two limits. Between 0 and 1 the button becomes enabled,
    // and between 79 and 80 the marks appear, so a paid pig can be broken long before it is full.
    const PaidCase cases[] = {{0, false, false}, {1, true, false}, {79, true, false}, {80, true, true}};
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // Three breaks are more than the table has rows, and the last row still applies.
        PigView* pig = openPig(3, c.stored);
        ASSERT_NE(pig, nullptr);
        EXPECT_EQ(breakable(pig), c.breakable);
        EXPECT_EQ(marksShown(pig), c.marks);
        EXPECT_EQ(tipSize(pig), Size(210.0f, 65.0f));
        EXPECT_EQ(textOf(pig, "CurNum"), std::to_string(c.stored) + "/80");
        EXPECT_EQ(textOf(pig, "Charge_Label"), "break for 6.80");
        // The next round taps the map's button again, so the pig must be out of the way.
        closeViews();
    }
}

TEST_F(PiggyBankTest, TheLostDiamondsShowUpToNinetyNine) {
    // The first element names its type, and the braced ones after it take theirs from it. 99 is
    // the largest number shown as it is; 120 is cut to 99.
    for (const auto& [lost, shown] :
         {std::pair<int, const char*>{0, "lost 0"}, {40, "lost 40"}, {99, "lost 99"}, {120, "lost 99"}}) {
        SCOPED_TRACE(lost);
        PigView* pig = openPig(1, 80, lost);
        ASSERT_NE(pig, nullptr);
        EXPECT_EQ(textOf(pig, "LoseNum"), shown);
        closeViews();
    }
}

TEST_F(PiggyBankTest, TheFirstExplanationLeadsToThePigAndLaterOnesOpenNothingMore) {
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_EQ(activity().at("PigShowCount").asInt(), 0);
    tapWidget("Pig_Button");
    stepSeconds(0.25f);
    ASSERT_EQ(openPaths(), std::vector<std::string>{kExplanation});
    EXPECT_EQ(textInTop("Title_FontLabel"), "text1000");
    EXPECT_EQ(textInTop("Des"), "text998");
    EXPECT_EQ(textInTop("Ok_Label"), "text28");
    // The count goes to 1 on opening, before the confirming tap, and is already in the save.
    EXPECT_EQ(onDisk("PigShowCount", "activitydata"), "1");

    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Ok_Button");
    tapInTop("Ok_Button");  // again while it shrinks
    stepSeconds(0.5f);
    // Two taps but one more sound: once the view is closing, its button no longer reacts, so the
    // pig is not opened twice either.
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    ASSERT_EQ(openPaths(), std::vector<std::string>{kPig});

    // From the pig: the explanation over it, the count at 2, and its close leaves the pig alone.
    stepSeconds(0.25f);
    tapInTop("Describe_Button");
    stepSeconds(0.25f);
    ASSERT_EQ(openPaths(), (std::vector<std::string>{kPig, kExplanation}));
    // What follows the close depends on this count. At 1 the explanation led on to the pig; at 2
    // it just goes away, otherwise a second pig would lie over the first.
    EXPECT_EQ(activity().at("PigShowCount").asInt(), 2);
    tapInTop("Ok_Button");
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kPig});
    EXPECT_EQ(onDisk("PigShowCount", "activitydata"), "2");

    // The map's button now opens the pig itself.
    closeViews();
    // With the count no longer 0, the explanation is skipped.
    tapWidget("Pig_Button");
    stepSeconds(0.25f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kPig});
}

}  // namespace
