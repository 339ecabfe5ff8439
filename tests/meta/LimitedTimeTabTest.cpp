/*
 * Checks the limited-time tab of the activity centre, with its collect and sprint panels, by
 * changing columns of a saved row and reading what the view then shows. The tests take their
 * columns from bothOpen, enter the game with them and open the centre; openTab does this and taps
 * the second tab. Table cases write a few columns with setRow and call redraw before they read
 * labels, pictures and buttons. setRow leaves the columns it is not given as they were, so cases
 * that name different columns build on one another and their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ComActViewTest.h"
#include "data/DateUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Node.h"
#include "meta/ComActDisplay.h"
#include "meta/CommonActivity.h"
#include "meta/SprintView.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::ComActViewTest;
using Calls = std::vector<std::vector<int>>;

constexpr const char* kPath = CommonActivity::kLayout;
constexpr int64_t kDay = 86400;

// Both windows open, their first occurrence begun a day ago and lasting three days: 10 levels to collect
// (none yet, the task of type 0), the sprint counting customers to 50, 120 and 250 (none yet), nothing
// received.
ComActViewTest::Columns bothOpen() {
    // The start is a time in seconds, held as text. One day back with a duration of three days
    // leaves two days to run, so neither window ends while a test steps the time by seconds.
    const std::string start = std::to_string(DateUtils::getCurrentTime() - kDay);
    return {
        {"collectopen", Variant(1)},     {"collecttype", Variant(0)},     {"collectstart", Variant(start)},
        {"collectduration", Variant(3)}, {"collectinterval", Variant(1)}, {"collectindex", Variant(0)},
        {"collectcur", Variant(0)},      {"collecttarget", Variant(10)},  {"collectrec", Variant(0)},
        {"sprintopen", Variant(1)},      {"sprinttype", Variant(0)},      {"sprintstart", Variant(start)},
        {"sprintduration", Variant(3)},  {"sprintinterval", Variant(1)},  {"sprintindex", Variant(0)},
        {"sprintcur", Variant(0)},       {"sprinttarget1", Variant(50)},  {"sprinttarget2", Variant(120)},
        {"sprinttarget3", Variant(250)}, {"sprintrec1", Variant(0)},      {"sprintrec2", Variant(0)},
        {"sprintrec3", Variant(0)}};
}

// Bg_Image1 is the collect panel and Bg_Image2 the sprint panel. The two lookups search below
// their own panel, so a test reads the node of the panel it means.
class LimitedTimeTabTest : public ComActViewTest {
protected:
    // The centre opened by the map and its second tab chosen.
    void openTab(const Columns& columns) {
        enterWith(columns);
        // A failed ASSERT returns from the function it stands in, which therefore has to return
        // void. The tap below needs the opened view.
        ASSERT_NE(openCentre(), nullptr);
        tapOn(inView("Item_Button2"));
    }
    Node* collect(const std::string& name) const { return inView(name, inView("Bg_Image1")); }
    Node* sprint(const std::string& name) const { return inView(name, inView("Bg_Image2")); }
};

TEST_F(LimitedTimeTabTest, ThePanelsStackFromTheTopWithTheCaptionBelowThem) {
    openTab(bothOpen());
    struct StackCase {
        int collectOpen, sprintOpen;
        float collectY, sprintY;  // 0: hidden
        float captionY;
    };
    // There are three heights, 374, 188 and 50, filled from the top. Each open panel takes the
    // next one and the caption the one after: with the sprint alone, the sprint is at 374 and the
    // caption at 188; with both, the caption drops to 50.
    const StackCase cases[] = {
        {0, 0, 0.0f, 0.0f, 374.0f},    {0, 1, 0.0f, 374.0f, 188.0f}, {1, 0, 374.0f, 0.0f, 188.0f},
        {1, 1, 374.0f, 188.0f, 50.0f}, {2, 2, 0.0f, 0.0f, 374.0f},  // only 1 is open
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.collectOpen) + " " + std::to_string(c.sprintOpen));
        // Both flags are written in every case, so unlike the tables further down these cases do
        // not depend on their order.
        setRow({{"collectopen", Variant(c.collectOpen)}, {"sprintopen", Variant(c.sprintOpen)}});
        redraw();
        EXPECT_EQ(inView("Bg_Image1")->isVisible(), c.collectY > 0.0f);
        // A hidden panel has no expected height, since 0 in the table stands for hidden; its
        // position is left unchecked.
        if (c.collectY > 0.0f) {
            EXPECT_EQ(inView("Bg_Image1")->getPositionY(), c.collectY);
        }
        EXPECT_EQ(inView("Bg_Image2")->isVisible(), c.sprintY > 0.0f);
        if (c.sprintY > 0.0f) {
            EXPECT_EQ(inView("Bg_Image2")->getPositionY(), c.sprintY);
        }
        EXPECT_EQ(inView("DesLab2")->getPositionY(), c.captionY);
    }
}

TEST_F(LimitedTimeTabTest, OpenedOnItsTabTheCentreReportsTheLimitedTimeActivitiesFirst) {
    enterWith(bothOpen());
    // The argument 1 opens the centre directly on its second tab, without the tap that openTab
    // makes. That is how the test can show that the daily tab reports nothing when it was not the
    // one opened.
    UiManager::ShowUI(kPath, {Variant(1)}, CloseType::Code, 2.0f);
    stepSeconds(0.25f);
    // The view was not opened through openCentre here, so the root is set by hand before the
    // lookups below use it.
    m_root = topRoot();
    EXPECT_TRUE(shown(inView("Scroll_Panel2")));
    EXPECT_FALSE(shown(inView("Scroll_Panel1")));
    EXPECT_EQ(hostInts("ComActCollectEvent"), (Calls{{0}}));
    EXPECT_EQ(hostInts("ComActChallengeEvent"), (Calls{{0, 0}}));
    EXPECT_TRUE(hostInts("ComActDailyEvent").empty());
}

TEST_F(LimitedTimeTabTest, TheCollectPanelShowsItsTitleTaskProgressAndPrize) {
    // The title comes from the user defaults and not from the row, so it is stored before the tab
    // opens and is expected unchanged in each case.
    UserDefault::getInstance()->setStringForKey("coltitle", "Spring harvest");
    openTab(bothOpen());
    struct CollectCase {
        const char* what;
        Columns columns;
        const char* describe;  // null: as it was
        const char* progress;
        int percent;
        const char* chest;    // null: as it was
        const char* caption;  // null: as it was
        bool enabled;
    };
    // Columns carry over from case to case. "received" still has the 12 collected of the case
    // before, which shows as 10/10 and 100 percent because progress stops at the target. The text
    // number is 1019 plus the type, followed by the target: type 2 gives "text1021 10". A target
    // of 0 gives 0 percent and counts as reached, since 0 of 0 are collected.
    const CollectCase cases[] = {
        {"collecting",
         {{"collectcur", Variant(3)}},
         "text1019 10",
         "3/10",
         30,
         ComActDisplay::kLargeChest,
         "text1039",
         true},
        {"more than the target",
         {{"collectcur", Variant(12)}, {"collecttype", Variant(1)}},
         "text1020 10",
         "10/10",
         100,
         ComActDisplay::kLargeChest,
         "text182",
         true},
        {"received",
         {{"collectrec", Variant(1)}, {"collecttype", Variant(2)}},
         "text1021 10",
         "10/10",
         100,
         ComActDisplay::kLargeChestReceived,
         "text907",
         false},
        {"another mark",
         {{"collectrec", Variant(2)}, {"collectcur", Variant(0)}},
         "text1021 10",
         "0/10",
         0,
         nullptr,
         nullptr,
         false},
        {"a target of 0",
         {{"collectrec", Variant(0)}, {"collecttarget", Variant(0)}, {"collecttype", Variant(3)}},
         "text1022 0",
         "0/0",
         0,
         ComActDisplay::kLargeChest,
         "text182",
         true},
        {"a type without a text",
         {{"collecttype", Variant(4)}},
         nullptr,
         "0/0",
         0,
         ComActDisplay::kLargeChest,
         "text182",
         true},
    };
    for (const CollectCase& c : cases) {
        SCOPED_TRACE(c.what);
        // What the panel shows is read before the row changes, because a null in the table means
        // that the redraw must leave that text or picture alone. A mark of 2, neither open nor
        // received, keeps the chest and caption of the case before it.
        const std::string describedBefore = textOf("des1", inView("Bg_Image1"));
        const std::string chestBefore = picture(collect("Prize_Image1"));
        const std::string captionBefore = textOf("RecLab1", inView("Bg_Image1"));
        setRow(c.columns);
        redraw();
        EXPECT_EQ(textOf("title1", inView("Bg_Image1")), "Spring harvest");
        EXPECT_EQ(textOf("des1", inView("Bg_Image1")), c.describe ? c.describe : describedBefore);
        EXPECT_EQ(textOf("ProcessLab1", inView("Bg_Image1")), c.progress);
        EXPECT_EQ(percent(collect("Process1")), static_cast<float>(c.percent));
        EXPECT_EQ(picture(collect("Prize_Image1")), c.chest ? c.chest : chestBefore);
        EXPECT_EQ(textOf("RecLab1", inView("Bg_Image1")), c.caption ? c.caption : captionBefore);
        EXPECT_EQ(enabled(collect("Rec_Button1")), c.enabled);
    }
}

TEST_F(LimitedTimeTabTest, TheCollectButtonClaimsAReachedPrizeOrGoesToTheFirstMarkedLevel) {
    struct ActionCase {
        const char* what;
        Columns columns;
        int markedChapter;  // of restaurant 1; 0: none marked
        int gold, diamonds;
        std::vector<std::string> views;  // open after the tap
        Calls reports;
    };
    // With 10 of 10 the tap pays 2000 gold and 20 diamonds and puts the prize view over the
    // centre. With 4 of 10 nothing is paid: the tap leaves the centre open if no level is marked,
    // and otherwise replaces it with the restaurant menu.
    const ActionCase cases[] = {
        {"reached",
         {{"collectcur", Variant(10)}},
         0,
         2000,
         20,
         {kPath, "CommonPrizeView/CommonPrizeView.csb"},
         {{0}, {3}}},
        {"no marked level left", {{"collectcur", Variant(4)}}, 0, 0, 0, {kPath}, {{0}}},
        // Last: the restaurant menu starts its tutorial over the map.
        {"a marked level left", {{"collectcur", Variant(4)}}, 3, 0, 0, {"ShopMenu/ShopMenu.csb"}, {{0}, {1}}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Columns columns = bothOpen();
        // The case's columns go after the defaults, so a name such as collectcur occurs twice and
        // the later value has to win.
        columns.insert(columns.end(), c.columns.begin(), c.columns.end());
        enterWith(columns);
        // A level is marked when its comact is 0, so -1 in every chapter row clears the marks; the
        // next line then marks a single chapter of restaurant 1 if the case wants one.
        for (Variant& chapter : store()->chapterRows) chapter.asMap()["comact"] = -1;
        if (c.markedChapter) setColumn("chapterdata", "comact", Variant(0), {1, c.markedChapter});
        // Cleared before the centre opens, so the expected reports begin with the 0 sent when the
        // tab is shown; a 3 for a claim or a 1 for going to a level follows from the tap.
        m_host->clearCalls();
        ASSERT_NE(openCentre(), nullptr);
        tapOn(inView("Item_Button2"));
        // Balances and sound count are read after the tab is open, so the differences below belong
        // to the tap on the collect button alone.
        const int gold = player().at("glod").asInt();
        const int diamonds = player().at("diamond").asInt();
        const int taps = soundsPlayed("voice/Tap_Button");
        tapOn(collect("Rec_Button1"));
        stepSeconds(0.5f);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(player().at("glod").asInt(), gold + c.gold);
        EXPECT_EQ(player().at("diamond").asInt(), diamonds + c.diamonds);
        EXPECT_EQ(openPaths(), c.views);
        EXPECT_EQ(hostInts("ComActCollectEvent"), c.reports);
        if (c.gold) {
            EXPECT_EQ(prizePopUp(), PrizeEntry::listOf(2000, 20)) << "both currencies at once";
            // One query joins the mark and the gold, so this checks that the claim reached the
            // database with both: the prize paid and the mark that stops a second claim.
            EXPECT_EQ(saved("select collectrec || ' ' || (select glod from userdata) from comactdata"),
                      "1 " + std::to_string(gold + 2000));
            EXPECT_EQ(textOf("RecLab1", inView("Bg_Image1")), "text907");
            EXPECT_FALSE(enabled(collect("Rec_Button1")));
        }
        if (c.markedChapter) {
            // Restaurant 1 is passed to the menu as 0.
            EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(0)});
        }
        // openPaths is compared as a whole list, so views left open here would show up in the next
        // case.
        closeViews();
    }
}

TEST_F(LimitedTimeTabTest, TheSprintPanelShowsItsTiersAndItsButtonOpensTheSprintView) {
    openTab(bothOpen());
    struct SprintCase {
        const char* what;
        Columns columns;
        const char* chests[3];
        bool marks[3];
        const char* caption;
    };
    const char* const small = ComActDisplay::kSmallChest;
    const char* const smallGot = ComActDisplay::kSmallChestReceived;
    const char* const large = ComActDisplay::kLargeChest;
    const char* const largeGot = ComActDisplay::kLargeChestReceived;
    // The caption follows the first tier not yet received. At 130 with the first received, the
    // second target of 120 is reached and the caption is text182; once the second is received too,
    // 130 is short of 250 and it turns to text1039. The count of 130 carries over into the last
    // two cases.
    const SprintCase cases[] = {
        {"under the first target",
         {{"sprintcur", Variant(10)}},
         {small, small, large},
         {false, false, false},
         "text1039"},
        {"the first reached",
         {{"sprintcur", Variant(60)}},
         {small, small, large},
         {false, false, false},
         "text182"},
        {"the first received, the second reached",
         {{"sprintcur", Variant(130)}, {"sprintrec1", Variant(1)}},
         {smallGot, small, large},
         {true, false, false},
         "text182"},
        {"two received, the third not reached",
         {{"sprintrec2", Variant(1)}},
         {smallGot, smallGot, large},
         {true, true, false},
         "text1039"},
        // The marks stay as they were.
        {"all received",
         {{"sprintrec3", Variant(1)}},
         {smallGot, smallGot, largeGot},
         {true, true, false},
         "text907"},
    };
    for (const SprintCase& c : cases) {
        SCOPED_TRACE(c.what);
        setRow(c.columns);
        redraw();
        EXPECT_EQ(textOf("title2", inView("Bg_Image2")), "text1025");
        EXPECT_EQ(textOf("des2", inView("Bg_Image2")), "text1026 250");
        for (int tier = 0; tier < 3; ++tier) {
            const std::string n = std::to_string(tier + 1);
            EXPECT_EQ(picture(sprint("Prize2_" + n)), c.chests[tier]) << n;
            EXPECT_EQ(sprint("Finish_Image2_" + n)->isVisible(), c.marks[tier]) << n;
        }
        EXPECT_EQ(textOf("RecLab2", inView("Bg_Image2")), c.caption);
        // The button is off just when all three tiers are received; an unreached target leaves it
        // on, as the tap then still opens the sprint view.
        EXPECT_EQ(enabled(sprint("Rec_Button2")), std::string(c.caption) != "text907");
    }
    EXPECT_EQ(textOf("ProcessLab2", inView("Bg_Image2")), "130/250");
    // The bar measures against the last target, whichever tier is next: 130 of 250 is 52 percent.
    EXPECT_EQ(percent(sprint("Process2")), 52.0f);

    // Taking back the third mark turns the button on again, which the tap below needs. Type 2
    // picks text1028, two after the text1026 of type 0.
    setRow({{"sprintrec3", Variant(0)}, {"sprinttype", Variant(2)}});
    redraw();
    EXPECT_EQ(textOf("des2", inView("Bg_Image2")), "text1028 250");
    const int taps = soundsPlayed("voice/Tap_Button");
    openSprint();
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    // The sprint view stands alone in the list, so the centre has been closed and not merely
    // covered.
    EXPECT_EQ(openPaths(), std::vector<std::string>{SprintView::kLayout});
}

TEST_F(LimitedTimeTabTest, TheCountdownsRunEverySecondShownOrNotAndStopAtZero) {
    enterWith({});
    const int64_t now = DateUtils::getCurrentTime();
    Columns columns = bothOpen();
    // The collect's first window began a second ago; the sprint's second window (after 2 days and a pause
    // of 3) too, and lasts two days.
    columns.push_back({"collectstart", Variant(std::to_string(now - 1))});
    // One period is the duration of 2 days plus the pause of 3, so index 1 begins 5 days after the
    // start. With the start 5 days and a second ago, the window has run for one second and
    // 47:59:59 of its 48 hours are left.
    columns.push_back({"sprintstart", Variant(std::to_string(now - 5 * kDay - 1))});
    columns.push_back({"sprintindex", Variant(1)});
    columns.push_back({"sprintduration", Variant(2)});
    columns.push_back({"sprintinterval", Variant(3)});
    openTab(columns);
    EXPECT_EQ(textOf("LeftTime1", inView("Bg_Image1")), "71:59:59");
    EXPECT_EQ(textOf("LeftTime2", inView("Bg_Image2")), "47:59:59");

    // This hides the collect panel without ending its window, so its label can show that the
    // countdown goes on while hidden.
    setRow({{"collectopen", Variant(0)}});
    redraw();
    tick();
    EXPECT_FALSE(shown(inView("Bg_Image1")));
    EXPECT_EQ(textOf("LeftTime1", inView("Bg_Image1")), "71:59:58") << "hidden, and running";
    EXPECT_EQ(textOf("LeftTime2", inView("Bg_Image2")), "47:59:58");

    // The sprint's window is over; the calendar has not closed it yet.
    setRow({{"sprintstart", Variant(std::to_string(now - 7 * kDay))}});
    // The second window now ran from two days ago up to the time read at the start, so it is over.
    // No redraw follows the change: the tick itself has to read the new start, and it shows zero
    // instead of a negative time.
    tick();
    EXPECT_EQ(textOf("LeftTime2", inView("Bg_Image2")), "00:00:00");
    EXPECT_TRUE(shown(inView("Bg_Image2")));
}

}  // namespace
